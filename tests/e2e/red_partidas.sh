#!/usr/bin/env bash
# Whole network games on 127.0.0.1: an administrator with one, with two and with three
# clients, each machine a process of its own in its own folder, every seat but the clients'
# own players played by the computer at speed 100. Every machine records the same moves and
# sees the same position after each of them (in the administrator's numbering), the game ends
# on every machine, and every "ZUDEN33.DRE" holds the same game code and move number.
#   bash red_partidas.sh <path-to-zuden>
set -euo pipefail
source "$(dirname "$0")/lib/comun.sh"
source "$(dirname "$0")/lib/red.sh"

# The three games run side by side, each on its own port.
for n in 1 2 3; do
    puerto=$(puerto_libre)
    remotos=""
    for s in $(seq 1 "$n"); do remotos="$remotos${remotos:+,}$s:127.0.0.1"; done
    maquina "a$n" "$puerto" --rol admin --remotos "$remotos"
    for c in $(seq 1 "$n"); do maquina "a${n}_c$c" "$puerto" --rol cliente; done
done

for n in 1 2 3; do
    termina "a$n" 150
    for c in $(seq 1 "$n"); do termina "a${n}_c$c" 30; done
done

for n in 1 2 3; do
    grep -aq '^FASE conectado' "$tmp/a$n.log" || falla_red "a$n never connected"
    [ -n "$(mensaje "a$n" 'Final de la Partida')" ] || falla_red "a$n: the game did not end"
    asientos=""
    for c in $(seq 1 "$n"); do
        cliente="a${n}_c$c"
        asiento=$(grep -a '^ACEPTADO ' "$tmp/$cliente.log" | cut -d' ' -f2)
        [ -n "$asiento" ] || falla_red "$cliente was not given a seat"
        asientos="$asientos $asiento"
        [ -n "$(mensaje "$cliente" 'Final de la Partida')" ] || falla_red "$cliente: no end"
        igual_que "a$n" "$cliente"
        [ "$(id_partida_red "$cliente")" = "$(id_partida_red "a$n")" ] ||
            falla_red "$cliente: ZUDEN33.DRE is of another game or step than a$n's"
    done
    distintos=$(echo "$asientos" | tr ' ' '\n' | sed '/^$/d' | sort -u | wc -l)
    [ "$distintos" -eq "$n" ] || falla_red "a$n: seats given twice:$asientos"
    if grep -aq '^DESCARTE' "$tmp"/a$n*.log; then falla_red "a$n: a machine dropped a message"; fi
    echo "administrator with $n client(s): $(wc -l <"$tmp/a$n.j") moves agree on every machine"
done
echo "PASS: whole games with one, two and three clients agree move by move"
