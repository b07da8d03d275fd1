#!/usr/bin/env bash
# The players-and-settings window from the button bar: a person opens it with button 2, hands
# seat 4 to the computer, leaves it with its exit button and ends the program. The settings
# file keeps the change, and the next start opens the window with it. Runs itself under a
# virtual X server of 800 by 600.
#   bash ajustes.sh <path-to-zuden>
set -euo pipefail

zuden=$(realpath "${1:?usage: ajustes.sh <path-to-zuden>}")
source "$(dirname "$0")/lib/xvfb.sh"
corre_en_xvfb 800x600 "$0" "$zuden"

FALLA_ESTADO=3
source "$(dirname "$0")/lib/comun.sh"

prepara_carpetas "$zuden"
carpeta="$tmp/programa"
VENTANAS_PROPIAS="Jugadores y ajustes"
ventana_ajustes='^Jugadores y ajustes$'

ajustes_abierta() { xdotool search --onlyvisible --name "$ventana_ajustes" >/dev/null 2>&1; }

# Button 2 of the bar (players and settings); the window shows centred on the screen.
abre_ajustes() {
    for _ in $(seq 1 5); do
        xdotool mousemove 666 100 sleep 0.1 mousemove 668 102 sleep 0.1 click 1
        for _ in $(seq 1 30); do
            ajustes_abierta && return 0
            sleep 0.1
        done
    done
    falla "button 2 opened no window titled 'Jugadores y ajustes'"
}
# The settings window's exit button, bottom right; no question is expected with no game.
cierra_ajustes() {
    xdotool mousemove 760 516 sleep 0.1 click 1
    for _ in $(seq 1 50); do
        ajustes_abierta || return 0
        dialogo >/dev/null && falla "the exit of the settings window asked something"
        sleep 0.1
    done
    falla "the settings window is still open after its exit button"
}
# The control of seat p in a state file (1 a person here, 2 the computer, 3 remote): position 14
# of the seat's block of 57 characters, after the line's opening quote.
control_asiento() { sed -n 1p "$1" | cut -c$((1 + ($2 - 1) * 57 + 14)); }

arranca_zuden
abre_ajustes
# Seat 4's "Control del juego" switch, its right end: one step on, Manual to Automático.
xdotool mousemove 352 451 sleep 0.1 click 1
sleep 0.5
import -window root "$tmp/ajustes.png"
cierra_ajustes
sale_de_partida

ini="$carpeta/ZUDEN33.INI"
[ -s "$ini" ] || falla "no ZUDEN33.INI written at the exit"
[ "$(control_asiento "$ini" 4)" = 2 ] ||
    falla "seat 4 is kept as control '$(control_asiento "$ini" 4)', not 2 (the computer)"
[ "$(control_asiento "$ini" 1)" = 2 ] || falla "seat 1 changed without being touched"
[ -e "$carpeta/ZUDEN33.ARE" ] && falla "ZUDEN33.ARE left behind"

# The next start loads it: the window opened again writes the situation it found.
arranca_zuden
abre_ajustes
are="$carpeta/ZUDEN33.ARE"
for _ in $(seq 1 20); do [ -s "$are" ] && break; sleep 0.1; done
[ -s "$are" ] || falla "opening the window outside network play wrote no ZUDEN33.ARE"
[ "$(control_asiento "$are" 4)" = 2 ] || falla "the next start lost seat 4's computer control"
cierra_ajustes
sale_de_partida
[ "$(control_asiento "$ini" 4)" = 2 ] || falla "the second run did not keep seat 4's control"

sin_errores
echo "PASS: seat 4 handed to the computer in the window and kept in ZUDEN33.INI across a restart"
