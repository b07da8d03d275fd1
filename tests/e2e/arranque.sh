#!/usr/bin/env bash
# The program starts, opens its table window over the whole screen, paints it, and ends
# cleanly (status 0) when the window is closed from outside, as a window manager's close box
# does it. Runs itself under a virtual X server of 1024 by 768.
#   bash arranque.sh <path-to-zuden>
set -euo pipefail

zuden=$(realpath "${1:?usage: arranque.sh <path-to-zuden>}")
# A virtual server that fails to start (two started at once may pick the same display) is
# tried again; only the test's own failures end with status 3.
source "$(dirname "$0")/lib/xvfb.sh"
corre_en_xvfb 1024x768 "$0" "$zuden"

FALLA_ESTADO=3
source "$(dirname "$0")/lib/comun.sh"

# The close box of a window manager (there is none under Xvfb).
prepara_cierre

# A working folder of its own, so the run touches nothing of the user's.
prepara_carpetas "$zuden"

"$tmp/programa/zuden" >"$tmp/salida.txt" 2>&1 &
pid=$!

# Start-up may ask or tell something in message windows before and after the table
# window shows; each is answered with its close box.
ventana=""
for _ in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || falla "zuden ended during start-up"
    ventana=$(xdotool search --onlyvisible --name '^Zuden$' 2>/dev/null | head -n 1) || true
    [ -n "$ventana" ] && break
    "$tmp/cierra" dialogos >/dev/null
    sleep 0.1
done
[ -n "$ventana" ] || falla "no visible window named Zuden within 30 s"
kill -0 "$pid" 2>/dev/null || falla "zuden ended before its window could be closed"

eval "$(xdotool getwindowgeometry --shell "$ventana")"
echo "window $ventana at $X,$Y size ${WIDTH}x$HEIGHT"
[ "$X" -le 0 ] && [ "$Y" -le 0 ] && [ $((X + WIDTH)) -ge 1024 ] && [ $((Y + HEIGHT)) -ge 768 ] ||
    falla "the window ($X,$Y ${WIDTH}x$HEIGHT) does not cover the 1024x768 screen"

# The window is painted: the screen is no longer the server's empty black.
sleep 1
import -window root "$tmp/pantalla.png"
media=$(convert "$tmp/pantalla.png" -colorspace Gray -format '%[fx:mean]' info:)
awk -v m="$media" 'BEGIN { exit !(m > 0.05) }' || falla "the screen stayed black (mean $media)"

# Messages still open over the table go first (a window under a modal one takes no close).
silencio=0
for _ in $(seq 1 100); do
    if [ "$("$tmp/cierra" dialogos)" = 0 ]; then silencio=$((silencio + 1)); else silencio=0; fi
    [ "$silencio" -ge 10 ] && break
    sleep 0.1
done
"$tmp/cierra" "$ventana" || falla "could not send the close request"
for _ in $(seq 1 150); do
    kill -0 "$pid" 2>/dev/null || break
    "$tmp/cierra" dialogos >/dev/null 2>&1 || true
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then falla "zuden still runs 15 s after its window was closed"; fi
estado=0
wait "$pid" || estado=$?
pid=""
[ "$estado" -eq 0 ] || falla "zuden ended with status $estado"
sin_errores
echo "PASS: window covered the screen and zuden ended cleanly"
