#!/usr/bin/env bash
# The statistics window from the button bar of the real program: in a new game against three
# computer seats, the button opens the page for the person in turn (seat 4), sized to the
# page, and a key closes it; the game then goes on. Runs itself under a virtual X server of
# 800 by 600.
#   bash estadisticas.sh <path-to-zuden>
set -euo pipefail

zuden=$(realpath "${1:?usage: estadisticas.sh <path-to-zuden>}")
source "$(dirname "$0")/lib/xvfb.sh"
corre_en_xvfb 800x600 "$0" "$zuden"

FALLA_ESTADO=3
source "$(dirname "$0")/lib/comun.sh"

prepara_carpetas "$zuden"
titulo="Estadísticas"
VENTANAS_PROPIAS="$titulo"

ventana_estadisticas() { xdotool search --onlyvisible --name "^$titulo\$" 2>/dev/null | head -n 1; }

arranca_zuden
# New game: button 1 of the bar, the start question, the draw and its messages.
xdotool mousemove 668 44 click 1
contesta 30

# The button (5 of the bar) is usable only while the person has the turn: it is pressed until
# the window comes, clicking the board between presses so that the person throws.
w=""
for vez in $(seq 1 120); do
    dialogo >/dev/null && contesta 5
    xdotool mousemove 731 160 sleep 0.1 mousemove 733 162 click 1
    for _ in $(seq 1 5); do
        w=$(ventana_estadisticas) && [ -n "$w" ] && break 2
        sleep 0.1
    done
    [ $((vez % 4)) -eq 0 ] && xdotool mousemove 299 130 click 1
    sleep 0.3
done
[ -n "$w" ] || falla "no window \"$titulo\" after pressing its button for a while"
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$w")"
# Four seats of four pieces: 313 printed pixels before the throw, 276 while choosing a move,
# and 88 more for the window.
[ "$WIDTH" -eq 800 ] || falla "the window is $WIDTH wide"
[ "$HEIGHT" -eq 401 ] || [ "$HEIGHT" -eq 364 ] || falla "the window is $HEIGHT high"
# Centred: a half pixel goes to the even neighbour.
[ $((2 * Y - (600 - HEIGHT))) -ge -1 ] && [ $((2 * Y - (600 - HEIGHT))) -le 1 ] ||
    falla "the window is not centred ($Y)"
# The piece table's outline on the page, which stands at (10, 10) of the window.
[ "$(pixel $((X + 10 + 7)) $((Y + 10 + 100)))" = "#000000" ] || falla "no piece table on the page"

xdotool windowfocus "$w" 2>/dev/null || true
xdotool key x
for _ in $(seq 1 30); do
    [ -z "$(ventana_estadisticas)" ] && break
    sleep 0.1
done
[ -z "$(ventana_estadisticas)" ] || falla "a key did not close the statistics"
kill -0 "$pid" 2>/dev/null || falla "zuden ended with the statistics window"
sin_errores
echo "PASS: the statistics opened for the person in turn, sized to the page, and a key closed it"
