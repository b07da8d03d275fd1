#!/usr/bin/env bash
# The program starts on a screen of 800 by 600 and on one of 1024 by 768: the table window
# covers the screen, the start message comes up, and the board shows its colours at known
# points, before and after the message is answered. Each run is under its own virtual X
# server, with the program copied into a fresh folder so that it works there.
#   bash tablero.sh <path-to-zuden>
set -euo pipefail

zuden=$(realpath "${1:?usage: tablero.sh <path-to-zuden>}")
if [ -z "${ZUDEN_E2E_TAMANO:-}" ]; then
    source "$(dirname "$0")/lib/xvfb.sh"
    for tamano in 800x600 1024x768; do
        (
            export ZUDEN_E2E_TAMANO=$tamano
            corre_en_xvfb "$tamano" "$0" "$zuden"
        )
    done
    exit 0
fi

FALLA_ETIQUETA=$ZUDEN_E2E_TAMANO
FALLA_ESTADO=3
source "$(dirname "$0")/lib/comun.sh"

# The colour of a screen pixel as RRGGBB.
color() { convert "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | tr -d '#'; }
# Every "x y RRGGBB what" line of stdin must hold on the screenshot $1.
comprueba() {
    local foto=$1 x y esperado que visto
    while read -r x y esperado que; do
        visto=$(color "$foto" "$x" "$y")
        [ "$visto" = "$esperado" ] || falla "$que at ($x, $y) is #$visto, not #$esperado"
    done
}

prepara_carpetas "$zuden"

"$tmp/programa/zuden" >"$tmp/salida.txt" 2>&1 &
pid=$!

# A first start finds no settings file: the load says so and writes the defaults.
aviso=$(espera_ventana '^Error en la carga de datos iniciales$')
[ -n "$aviso" ] || falla "no notice of the missing settings file within 30 s"
pulsa() {
    # A real key press and release through the server, to the window given the focus.
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key Return
}
pulsa "$aviso"

ventana=$(espera_ventana '^Zuden$')
[ -n "$ventana" ] || falla "no visible table window within 30 s"
mensaje=$(espera_ventana '^Zuden 3\.3$')
[ -n "$mensaje" ] || falla "no start message within 30 s"

eval "$(xdotool getwindowgeometry --shell "$ventana")"
ancho=${ZUDEN_E2E_TAMANO%x*}
alto=${ZUDEN_E2E_TAMANO#*x}
[ "$X" -le 0 ] && [ "$Y" -le 0 ] && [ $((X + WIDTH)) -ge "$ancho" ] && [ $((Y + HEIGHT)) -ge "$alto" ] ||
    falla "the window ($X,$Y ${WIDTH}x$HEIGHT) does not cover the screen"
[ -f "$tmp/programa/ZUDEN33.INI" ] || falla "no settings file written in the program's folder"
[ -e "$tmp/programa/CSCD.WRK" ] && falla "the write probe was left behind"

sleep 0.5
import -window root "$tmp/con-mensaje.png"
if [ "$ZUDEN_E2E_TAMANO" = 800x600 ]; then
    # u 27, w 63, M 16, L 599; the message covers (200, 212)-(600, 388).
    comprueba "$tmp/con-mensaje.png" <<'P'
8 300 C06040 plate-of-the-frame
599 150 771A12 outer-edge-of-the-frame
83 300 008000 seat-1-home-band
300 85 FF0000 seat-2-home-band
300 540 FFFF00 seat-4-home-band
29 300 FFFFFF entry-square-51
145 385 008000 start-square-56
21 399 008000 seat-1-corner-box
21 21 FF0000 seat-2-corner-box
578 21 0000FF seat-3-corner-box
578 578 FFFF00 seat-4-corner-box
95 592 A0C3A0 status-panel
P
else
    # u 33, w 77, M 37, L 767; the message covers (312, 296)-(712, 472).
    comprueba "$tmp/con-mensaje.png" <<'P'
18 380 C06040 plate-of-the-frame
767 380 771A12 outer-edge-of-the-frame
100 380 008000 seat-1-home-band
383 100 FF0000 seat-2-home-band
383 650 FFFF00 seat-4-home-band
45 45 FF0000 seat-2-corner-box
720 45 0000FF seat-3-corner-box
45 720 008000 seat-1-corner-box
720 720 FFFF00 seat-4-corner-box
180 750 A0C3A0 status-panel
P
fi

# Any key answers the start message; then the centre of the board shows.
pulsa "$mensaje"
for _ in $(seq 1 50); do
    [ -z "$(xdotool search --onlyvisible --name '^Zuden 3\.3$' 2>/dev/null)" ] && break
    sleep 0.1
done
[ -n "$(xdotool search --onlyvisible --name '^Zuden 3\.3$' 2>/dev/null)" ] &&
    falla "the start message stayed open"
sleep 0.5
import -window root "$tmp/tablero.png"
if [ "$ZUDEN_E2E_TAMANO" = 800x600 ]; then
    comprueba "$tmp/tablero.png" <<'P'
250 300 008000 left-triangle
300 250 FF0000 top-triangle
350 300 0000FF right-triangle
300 350 FFFF00 bottom-triangle
540 300 0000FF seat-3-home-band
P
else
    comprueba "$tmp/tablero.png" <<'P'
340 384 008000 left-triangle
383 330 FF0000 top-triangle
430 384 0000FF right-triangle
383 430 FFFF00 bottom-triangle
P
fi
kill -0 "$pid" 2>/dev/null || falla "zuden ended on its own"
echo "ok $ZUDEN_E2E_TAMANO"
