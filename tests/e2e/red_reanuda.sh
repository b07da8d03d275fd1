#!/usr/bin/env bash
# An unfinished network game resumed: an administrator and two clients are all killed in the
# middle of a game (while a client's player chooses a move, so that every machine has written
# the same step); every "ZUDEN33.DRE" then holds the same game and step. Started again with
# the same folders, the administrator asks "Continuar partida anterior", is answered Aceptar,
# and every machine restores its own file and plays the game on from that step to its end,
# all agreeing move by move; the step interrupted is played under its own move number.
#   bash red_reanuda.sh <path-to-zuden>
set -euo pipefail
source "$(dirname "$0")/lib/comun.sh"
source "$(dirname "$0")/lib/red.sh"

puerto=$(puerto_libre)
# The clients connect one after the other, so each gets the same seat both times: a client
# keeps the game saved for its own seat only.
# $@: what the clients' players do besides taking the suggested move.
arranca() {
    maquina a "$puerto" --rol admin --remotos 1:127.0.0.1,2:127.0.0.1
    maquina c1 "$puerto" --rol cliente "$@"
    espera_linea c1 '^ACEPTADO 1' 20
    maquina c2 "$puerto" --rol cliente "$@"
}

# From move 20 on a client's player thinks for ever: every machine comes to wait for that
# move, having written the same step, and all are killed then.
arranca --piensa-desde 20
# A loaded machine can take long to get there; killing them before would test nothing.
quietas=""
for _ in $(seq 1 2400); do
    grep -ah '^ELIGE' "$tmp/c1.log" "$tmp/c2.log" | awk '$2 >= 20 { f = 1 } END { exit !f }' &&
        [ -s "$tmp/a/ZUDEN33.DRE" ] && [ -s "$tmp/c1/ZUDEN33.DRE" ] && [ -s "$tmp/c2/ZUDEN33.DRE" ] &&
        [ "$(id_partida_red a)" = "$(id_partida_red c1)" ] &&
        [ "$(id_partida_red a)" = "$(id_partida_red c2)" ] && { quietas=1; break; }
    sleep 0.05
done
[ -n "$quietas" ] || falla_red "the machines never came to wait at one step from move 20"
mata a c1 c2
id=$(id_partida_red a)
for m in c1 c2; do
    [ "$(id_partida_red "$m")" = "$id" ] || falla_red "$m saved another step: $(id_partida_red "$m") vs $id"
done
paso=$(echo "$id" | cut -c1-4 | sed 's/^0*//')
echo "killed at step $((paso + 0)) of game $(echo "$id" | cut -c5-8)"
for m in a c1 c2; do mv "$tmp/$m.log" "$tmp/$m-antes.log"; done

arranca
termina a 150
termina c1 30
termina c2 30

[ -n "$(mensaje a 'Continuar partida anterior')" ] || falla_red "the administrator did not offer the unfinished game"
for m in c1 c2; do igual_que a "$m"; done
[ -n "$(mensaje a 'Final de la Partida')" ] || falla_red "the resumed game did not end"
primera=$(grep -a -m 1 '^ENVIA' "$tmp/a.log" | cut -d' ' -f2)
[ "$primera" = "$paso" ] || falla_red "the resumed game went on with move $primera, not $paso"
grep -aq '^MENSAJE Comienza la Partida' "$tmp/a.log" && falla_red "a new game was started instead"
echo "PASS: the game of step $paso resumed on every machine and agreed to its end"
