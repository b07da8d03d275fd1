#!/usr/bin/env bash
# Four computer seats and no pause between moves, so the exit button is refused all game long:
# the window's close box still ends the program within a few seconds, with status 0, its
# question answered, and ZUDEN33.INI holding the unfinished game. Runs itself under a virtual
# X server of 800 by 600.
#   bash cierre.sh <path-to-zuden>
set -euo pipefail

zuden=$(realpath "${1:?usage: cierre.sh <path-to-zuden>}")
source "$(dirname "$0")/lib/xvfb.sh"
corre_en_xvfb 800x600 "$0" "$zuden"

FALLA_ESTADO=3
source "$(dirname "$0")/lib/comun.sh"

prepara_cierre
prepara_carpetas "$zuden"
ini="$tmp/programa/ZUDEN33.INI"

# The default settings with every seat handed to the computer (column 15 of each 57-byte seat
# block) and the pause between moves off (the flag at 832).
awk 'NR == 1 {
         for (p = 0; p < 4; p++) $0 = substr($0, 1, p * 57 + 14) "2" substr($0, p * 57 + 16)
         $0 = substr($0, 1, 831) "0 " substr($0, 834)
     } { print }' "$(dirname "$0")/../data/estado_defecto.ini" >"$ini"

arranca_zuden

# New game: button 1 of the bar, the draw and its messages; then the computer plays on.
xdotool mousemove 668 44 click 1
contesta 30
jugadas=0
antes=$(lista)
for _ in $(seq 1 300); do
    sleep 0.1
    # The draw may still tell who starts.
    dialogo >/dev/null && contesta 5
    ahora=$(lista)
    if [ "$ahora" != "$antes" ]; then
        jugadas=$((jugadas + 1))
        antes=$ahora
    fi
    [ "$jugadas" -ge 4 ] && break
done
[ "$jugadas" -ge 4 ] || falla "the computer seats did not play within 30 s"
kill -0 "$pid" 2>/dev/null || falla "zuden ended during the game"

ventana=$(espera_ventana '^Zuden$')
[ -n "$ventana" ] || falla "the table window is gone"
"$tmp/cierra" "$ventana" || falla "could not send the close request"
# The question of a postponed game comes; Return answers Aceptar. The generous limit only
# keeps a hang from stalling the run.
preguntas=0
for _ in $(seq 1 150); do
    kill -0 "$pid" 2>/dev/null || break
    if w=$(dialogo); then
        preguntas=$((preguntas + 1))
        xdotool windowfocus "$w" 2>/dev/null || true
        xdotool key Return
    fi
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && falla "zuden still runs 15 s after its window was closed"
estado=0
wait "$pid" || estado=$?
pid=""
[ "$estado" -eq 0 ] || falla "zuden ended with status $estado"
[ "$preguntas" -ge 1 ] || falla "the close box asked nothing before leaving the game"

[ -s "$ini" ] || falla "no ZUDEN33.INI after the close"
en_curso=$(sed -n 1p "$ini" | tr -d '\r' | cut -c 871-872)
[ "$en_curso" = "-1" ] || falla "ZUDEN33.INI holds no game in progress (flag '$en_curso')"
movimientos=$(sed -n 2p "$ini" | tr -d '\r"' | awk '{ print int(length($0) / 20) }')
echo "moves kept in ZUDEN33.INI: $movimientos"
[ "$movimientos" -ge 1 ] || falla "ZUDEN33.INI keeps no move of the game"
[ -e "$tmp/programa/ZUDEN33.ARE" ] && falla "ZUDEN33.ARE left behind"
sin_errores
echo "PASS: the close box ended an all-computer game in progress and kept it"
