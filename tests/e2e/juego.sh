#!/usr/bin/env bash
# A person at the table against three computer seats: a new game from the button bar, several
# throws made by clicks on the board (a key takes the suggestion when the person has a choice),
# then the exit button keeps the game: the program ends cleanly and its settings file holds
# the moves played. Runs itself under a virtual X server of 800 by 600.
#   bash juego.sh <path-to-zuden>
set -euo pipefail

zuden=$(realpath "${1:?usage: juego.sh <path-to-zuden>}")
source "$(dirname "$0")/lib/xvfb.sh"
corre_en_xvfb 800x600 "$0" "$zuden"

FALLA_ESTADO=3
source "$(dirname "$0")/lib/comun.sh"

prepara_carpetas "$zuden"

arranca_zuden

# New game: button 1 of the bar, the start question, the draw and its messages.
xdotool mousemove 668 44 click 1
contesta 30

# Throws by clicks on the board, in the pause before each throw.
avanzadas=0
# Each click waits for the game to rest, so it falls in the pause before a throw or in the
# person's choice, where the seeded dice (ZUDEN_SEMILLA) put it: every run plays the same game.
for _ in $(seq 1 14); do
    espera_quietud || falla "the game never came to rest"
    if tira; then avanzadas=$((avanzadas + 1)); fi
done
espera_quietud || falla "the game never came to rest after the last throw"
echo "throws that moved the game on: $avanzadas"
[ "$avanzadas" -eq 14 ] || falla "$avanzadas of 14 clicks moved the game on, not every one"

import -window root "$tmp/pantalla.png"

# The exit button keeps the game for the next start and ends the program. It can be pressed
# only while the game waits (a throw, a choice): a press during a computer's move is ignored,
# so it is pressed again until the question comes.
sale_de_partida

ini="$tmp/programa/ZUDEN33.INI"
[ -s "$ini" ] || falla "no ZUDEN33.INI written at the exit"
movimientos=$(sed -n 2p "$ini" | tr -d '\r"' | awk '{ print int(length($0) / 20) }')
echo "moves kept in ZUDEN33.INI: $movimientos"
[ "$movimientos" -eq 16 ] || falla "ZUDEN33.INI keeps $movimientos moves, not the 16 these dice make"
[ -e "$tmp/programa/ZUDEN33.ARE" ] && falla "ZUDEN33.ARE left behind"
sin_errores
echo "PASS: a person played $avanzadas throws by clicks and the exit kept the game"
