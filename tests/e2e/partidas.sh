#!/usr/bin/env bash
# Saved games from the options popup of a game in progress: the game is saved under a name,
# another saved game is deleted, the game goes on, the first one is loaded back (typed in
# other letter case) and the game goes on from it; the exit keeps the continued game. Runs
# itself under a virtual X server of 800 by 600.
#   bash partidas.sh <path-to-zuden>
set -euo pipefail

zuden=$(realpath "${1:?usage: partidas.sh <path-to-zuden>}")
datos=$(realpath "$(dirname "$0")/../data")
source "$(dirname "$0")/lib/xvfb.sh"
corre_en_xvfb 800x600 "$0" "$zuden"

FALLA_ESTADO=3
source "$(dirname "$0")/lib/comun.sh"

prepara_carpetas "$zuden"
programa="$tmp/programa"
cp "$datos/partida_en_curso.den" "$programa/Otra.den"
# The moves record (line 2) of a state file.
jugadas() { sed -n 2p "$1" | tr -d '\r"'; }

# The saved-games window of each mode, by its title; the script drives them itself.
guardar='^Archivar la partida actual$'
cargar='^Cargar una partida archivada$'
borrar='^Borrar una partida archivada$'
VENTANAS_PROPIAS='Archivar la partida actual|Cargar una partida archivada|Borrar una partida archivada'

# The window of that title, gone within 10 s.
cerrada() {
    for _ in $(seq 1 50); do
        [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ] && return 0
        sleep 0.2
    done
    return 1
}
# Makes `$1` throws by clicks on the board, each after the game has come to rest (in the
# pause before a throw or the person's choice, where the seeded dice put it): every click
# must move the game on.
juega() {
    local vez
    for vez in $(seq 1 "$1"); do
        espera_quietud || falla "the game never came to rest before throw $vez"
        tira || falla "throw $vez of $1 did not move the game on"
    done
    espera_quietud || falla "the game never came to rest after $1 throws"
}
# Opens the popup with a right click on the board and chooses row `$1`; the saved-games
# window of title `$2` must come up (a press while a computer's move still runs is ignored,
# so it is tried again).
elige() {
    local w=""
    for _ in $(seq 1 10); do
        xdotool mousemove 299 130 click 3
        sleep 0.3
        xdotool mousemove 339 $((130 + 18 * ($1 - 1) + 10)) sleep 0.2 mousemove 340 \
            $((130 + 18 * ($1 - 1) + 11)) sleep 0.2 click 1
        w=$(espera_ventana "$2" 100)
        [ -n "$w" ] && break
        dialogo >/dev/null && contesta 5
    done
    [ -n "$w" ] || falla "no window '$2' from row $1 of the popup"
    xdotool windowfocus --sync "$w" 2>/dev/null || true
    sleep 0.3
    echo "$w"
}

arranca_zuden

# A new game from the button bar, a few throws.
xdotool mousemove 668 44 click 1
contesta 30
juega 3

# Saves the game under the name `$1`: row 1, the name typed, Enter.
guarda() {
    elige 1 "$guardar" >/dev/null
    xdotool type --delay 50 "$1"
    xdotool key Return
    cerrada "$guardar" || falla "the save window stayed open for $1"
    [ -s "$programa/$1.den" ] || falla "no $1.den written"
}
guarda Primera
[ "$(sed -n 1p "$programa/Primera.den" | tr -d '\r"' | wc -c)" -eq 912 ] ||
    falla "Primera.den does not hold a state record"

# Delete: row 3, the name typed, the delete button; the window stays, Esc leaves it.
w=$(elige 3 "$borrar")
xdotool type --delay 50 "Otra"
eval "$(xdotool getwindowgeometry --shell "$w")"
xdotool mousemove $((X + 274)) $((Y + 188)) sleep 0.2 click 1
for _ in $(seq 1 25); do [ -e "$programa/Otra.den" ] || break; sleep 0.2; done
[ -e "$programa/Otra.den" ] && falla "Otra.den was not deleted"
[ -s "$programa/Primera.den" ] || falla "deleting Otra touched Primera.den"
[ -n "$(xdotool search --onlyvisible --name "$borrar" 2>/dev/null)" ] ||
    falla "the delete window closed after deleting"
xdotool windowfocus --sync "$w" 2>/dev/null || true
xdotool key Escape
cerrada "$borrar" || falla "Esc did not close the delete window"

# The game goes on past the saved position.
juega 2
guarda Segunda
[ "$(jugadas "$programa/Segunda.den" | wc -c)" -gt "$(jugadas "$programa/Primera.den" | wc -c)" ] ||
    falla "the game did not go on after the save"

# Load: row 2, the name in other letter case, Enter. The game is back where it was saved:
# saved again at once, it gives the same moves.
w=$(elige 2 "$cargar")
xdotool type --delay 50 "PRIMERA"
xdotool key Return
cerrada "$cargar" || falla "the load window stayed open"
contesta 10
guarda Tercera
[ "$(jugadas "$programa/Tercera.den")" = "$(jugadas "$programa/Primera.den")" ] ||
    falla "the loaded game is not the saved one"

# And it goes on from there.
juega 2

# The exit keeps the continued game: the saved moves and more.
sale_de_partida

guardadas=$(jugadas "$programa/Primera.den")
finales=$(jugadas "$programa/ZUDEN33.INI")
[ "${finales#"$guardadas"}" != "$finales" ] && [ ${#finales} -gt ${#guardadas} ] ||
    falla "the game kept at the exit does not go on from the loaded one"
sin_errores
echo "PASS: saved, deleted, loaded and played on ($(( ${#guardadas} / 20 )) moves saved," \
    "$(( ${#finales} / 20 )) at the exit)"
