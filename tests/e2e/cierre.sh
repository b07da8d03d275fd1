#!/usr/bin/env bash
# Four computer seats and no pause between moves, so the exit button is refused all game long:
# the window's close box still ends the program within a few seconds, with status 0, its
# question answered, and ZUDEN33.INI holding the unfinished game. Then a person's game with
# the move recorder on and the board stepped back: the close box ends it too, keeping the
# game's real position. Runs itself under a virtual X server of 800 by 600.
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

# The close box of the table window; the question of a postponed game comes and Return
# answers Aceptar. The program must end with status 0 and ZUDEN33.INI must hold the game in
# progress; the moves it keeps are left in $movimientos. The generous limit only keeps a
# hang from stalling the run.
cierra_y_comprueba() {
    local ventana preguntas=0 estado=0 w en_curso
    ventana=$(espera_ventana '^Zuden$')
    [ -n "$ventana" ] || falla "the table window is gone"
    "$tmp/cierra" "$ventana" || falla "could not send the close request"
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
}

cierra_y_comprueba
echo "PASS: the close box ended an all-computer game in progress and kept it"

# A person against three computer seats from the default settings, the pause on: a new game
# and two throws by clicks, so that it rests in the pause before a throw. The seeded dice
# make the same game each time.
dos_tiradas() {
    rm -f "$ini"
    arranca_zuden
    xdotool mousemove 668 44 click 1
    contesta 30
    for _ in 1 2; do
        espera_quietud || falla "the game never came to rest"
        tira || true
    done
    espera_quietud || falla "the game never came to rest after the throws"
}

# The game as the close box keeps it with the recorder off: what it must keep with it on.
dos_tiradas
cierra_y_comprueba
esperados=$movimientos

# A press on the recorder's panel at ($1, $2); true once the move list has changed (a line
# selected, another one), within 10 s: undoing a move that moved no piece blinks its sign.
pulsa_grabadora() {
    local antes
    antes=$(lista)
    xdotool mousemove "$1" "$2" sleep 0.2 mousemove $(($1 + 1)) "$2" sleep 0.2 click 1
    for _ in $(seq 1 50); do
        sleep 0.2
        [ "$(lista)" != "$antes" ] && return 0
    done
    return 1
}

# The recorder's power button, then its back-one button, on the panel under the bar.
dos_tiradas
pulsa_grabadora 690 279 || falla "the recorder did not switch on"
pulsa_grabadora 688 297 || falla "the recorder did not step back"
cierra_y_comprueba
[ "$movimientos" -eq "$esperados" ] ||
    falla "with the recorder on ZUDEN33.INI keeps $movimientos moves, not the game's $esperados"
echo "PASS: the close box with the recorder on ended the program and kept the real game"
