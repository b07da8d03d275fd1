#!/usr/bin/env bash
# The results history from the button bar of the real program: the window opens with its
# title over a history of nine games, its right page corner turns to the oldest game, Esc
# and the exit button close it, and the history file is left exactly as it was. Runs itself
# under a virtual X server of 800 by 600.
#   bash historico.sh <path-to-zuden>
set -euo pipefail

zuden=$(realpath "${1:?usage: historico.sh <path-to-zuden>}")
source "$(dirname "$0")/lib/xvfb.sh"
corre_en_xvfb 800x600 "$0" "$zuden"

FALLA_ESTADO=3
source "$(dirname "$0")/lib/comun.sh"

prepara_carpetas "$zuden"
titulo="Fichero Histórico de resultados"
VENTANAS_PROPIAS="$titulo"

# Nine games of 5 January 2005, one a minute from 17:01, with their points.
historial="$tmp/programa/ZUDEN33.HIS"
for k in 1 2 3 4 5 6 7 8 9; do
    printf '2005010517%02dAna      Luis     Eva               %03d      ' "$k" "$((k * 10))"
done >"$historial"
[ "$(stat -c %s "$historial")" -eq $((9 * 57)) ] || falla "the test's history is not 9 records"
cp "$historial" "$tmp/historial.original"

ventana_historial() { xdotool search --onlyvisible --name "^$titulo\$" 2>/dev/null | head -n 1; }
# A block of the screen (x y width height) as a checksum, and one pixel as "#RRGGBB".
foto() { import -window root -crop "$3x$4+$1+$2" png:- 2>/dev/null | md5sum; }
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        grep -o '#[0-9A-F]\{6\}' | head -n 1
}
# Opens the history from its button (button 6 of the bar); hx, hy: the window's top left,
# hw: the window.
abre() {
    local w=""
    xdotool mousemove 668 218 click 1
    for _ in $(seq 1 50); do
        w=$(ventana_historial) && [ -n "$w" ] && break
        sleep 0.1
    done
    [ -n "$w" ] || falla "no window \"$titulo\" after the history button"
    eval "$(xdotool getwindowgeometry --shell "$w")"
    hx=$X hy=$Y hw=$w
    sleep 0.3
}
cerrada() {
    for _ in $(seq 1 30); do
        [ -z "$(ventana_historial)" ] && return 0
        sleep 0.1
    done
    falla "the history window is still open after $1"
}

arranca_zuden

abre
# The page stands at (15, 14) of the window, ruled in green every 32 pixels from y 50.
[ "$(pixel $((hx + 15 + 200)) $((hy + 14 + 50)))" = "#00FF00" ] || falla "no green ruling on the page"
pagina=$(foto $((hx + 15)) $((hy + 14)) 384 289)
xdotool mousemove $((hx + 15 + 370)) $((hy + 14 + 280)) click 1
sleep 1
[ "$(foto $((hx + 15)) $((hy + 14)) 384 289)" != "$pagina" ] || falla "the right corner did not turn the page"
xdotool windowfocus "$hw" 2>/dev/null || true
xdotool key Escape
cerrada "Esc"
kill -0 "$pid" 2>/dev/null || falla "zuden ended with the history window"

abre
[ "$(foto $((hx + 15)) $((hy + 14)) 384 289)" = "$pagina" ] || falla "the history did not open at its newest page again"
xdotool mousemove $((hx + 350 + 24)) $((hy + 317 + 24)) click 1
cerrada "its exit button"

cmp -s "$historial" "$tmp/historial.original" || falla "the history file was changed"
if grep -Eiq 'QPainter|segmentation|abort|QXcbConnection' "$tmp/salida.txt"; then
    falla "zuden reported errors"
fi
echo "PASS: the history opened, turned a page, closed by Esc and by its button, and stayed unwritten"
