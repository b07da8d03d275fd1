#!/usr/bin/env bash
# A person opens the rule options with button 3 of the bar, switches to two dice and to the
# six rule that counts twelve, and leaves the window and then the program; at the next start
# the settings file is read back with both rules and written again with them. Runs itself
# under a virtual X server of 800 by 600.
#   bash normas.sh <path-to-zuden>
set -euo pipefail

zuden=$(realpath "${1:?usage: normas.sh <path-to-zuden>}")
source "$(dirname "$0")/lib/xvfb.sh"
corre_en_xvfb 800x600 "$0" "$zuden"

FALLA_ESTADO=3
source "$(dirname "$0")/lib/comun.sh"

prepara_carpetas "$zuden"
ini="$tmp/programa/ZUDEN33.INI"

VENTANAS_PROPIAS="Normas de juego"

# One-digit settings of the state record: the number of dice and the six rule.
reglas() { sed -n 1p "$ini" | tr -d '\r' | cut -c 844,846; }

arranca_zuden
[ -s "$ini" ] || falla "no ZUDEN33.INI after the first start"
[ "$(reglas)" = "11" ] || falla "the first start's rules are $(reglas), not one die and 7"

# Button 3 opens the rules window.
normas=""
for _ in $(seq 1 20); do
    xdotool mousemove 729 100 sleep 0.1 mousemove 731 102 sleep 0.1 click 1
    for _ in $(seq 1 20); do
        normas=$(xdotool search --onlyvisible --name '^Normas de juego$' 2>/dev/null | head -n 1) || true
        [ -n "$normas" ] && break 2
        sleep 0.1
    done
done
[ -n "$normas" ] || falla "button 3 opened no rules window"
eval "$(xdotool getwindowgeometry --shell "$normas")"
[ "$WIDTH" -eq 735 ] && [ "$HEIGHT" -eq 440 ] || falla "the rules window is ${WIDTH}x$HEIGHT"
x0=$X y0=$Y

# A click in the middle of a switch of positions steps it on: two dice, then the six rule's
# second position (12).
xdotool mousemove $((x0 + 275 + 92)) $((y0 + 30 + 19)) click 1
sleep 0.3
xdotool mousemove $((x0 + 385 + 162)) $((y0 + 210 + 19)) click 1
sleep 0.3
import -window root "$tmp/normas.png"
# The exit button of the window: no game is in progress, so nothing is asked.
xdotool mousemove $((x0 + 670 + 24)) $((y0 + 375 + 24)) click 1
for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name '^Normas de juego$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Normas de juego$' >/dev/null 2>&1 &&
    falla "the rules window is still open after its exit button"
dialogo >/dev/null && falla "a message came at the exit of the rules window"

sale_de_partida
[ "$(reglas)" = "22" ] || falla "the exit wrote rules $(reglas), not two dice and 12"

# The next start reads them back; its exit writes what it read.
arranca_zuden
sale_de_partida
[ "$(reglas)" = "22" ] || falla "after the next start the rules are $(reglas)"
if grep -Eiq 'QPainter|segmentation|abort|QXcbConnection' "$tmp/salida.txt"; then
    falla "zuden reported errors"
fi
echo "PASS: two dice and the six rule 12, set with button 3, kept in ZUDEN33.INI at the next start"
