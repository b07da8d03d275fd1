#!/usr/bin/env bash
# Network play when a machine goes away or is turned away, each case a set of processes on
# 127.0.0.1 with its own folders, side by side:
#   - a client killed in the middle of a game: the administrator asks "Jugador desconectado",
#     is answered Cancelar, and the game goes on with the computer for that seat on the
#     administrator and on the other client, which is told of the change;
#   - the administrator killed: the client asks, leaves network play and, answered so,
#     gets back the situation from before network play ("ZUDEN33.ARE");
#   - a client whose address is none of the remote seats': the administrator shows the
#     address and the client is told that it was refused and leaves network play;
#   - an administrator whose port is taken says so and goes on outside network play.
#   bash red_desconexion.sh <path-to-zuden>
set -euo pipefail
source "$(dirname "$0")/lib/comun.sh"
source "$(dirname "$0")/lib/red.sh"

nombres=(- Ana Berta Carlos)
# The local seat of the administrator's seat $1 on a client whose seat is $2.
asiento_local() {
    local l=$(($1 + 4 - $2))
    [ "$l" -gt 4 ] && l=$((l - 4))
    echo "$l"
}

puerto_perdido=$(puerto_libre)
maquina perdido "$puerto_perdido" --rol admin --remotos 1:127.0.0.1,2:127.0.0.1 \
    --responde "Jugador desconectado=0"
maquina perdido_c1 "$puerto_perdido" --rol cliente
espera_linea perdido_c1 '^ACEPTADO' 20
maquina perdido_c2 "$puerto_perdido" --rol cliente

puerto_sinadmin=$(puerto_libre)
maquina sinadmin "$puerto_sinadmin" --rol admin --remotos 1:127.0.0.1
maquina sinadmin_c "$puerto_sinadmin" --rol cliente --responde "Juego en red=0"

puerto_rechazo=$(puerto_libre)
maquina rechazo "$puerto_rechazo" --rol admin --remotos 1:127.0.0.9
sleep 1
maquina rechazo_c "$puerto_rechazo" --rol cliente

# A client lost in the middle of the game.
espera_jugadas perdido_c1 30 60
mata perdido_c1
# The administrator lost in the middle of the game.
espera_jugadas sinadmin_c 30 60
mata sinadmin

# The refused client; then a second administrator on the port the first one holds.
termina rechazo_c 30
maquina ocupado "$puerto_rechazo" --rol admin --remotos 1:127.0.0.1
termina ocupado 30
mata rechazo

termina sinadmin_c 30
termina perdido 150
termina perdido_c2 30

# -- the lost client
perdida=$(grep -a '^ACEPTADO ' "$tmp/perdido_c1.log" | cut -d' ' -f2)
pregunta=$(mensaje perdido "Jugador desconectado")
[ -n "$pregunta" ] || falla_red "the administrator did not ask about the lost client"
case "$pregunta" in
    *"con el jugador ${nombres[$perdida]}."*) ;;
    *) falla_red "the question names another player: $pregunta" ;;
esac
jugadas perdido >"$tmp/perdido.j"
antes=$(jugadas perdido_c1 | wc -l)
[ "$(wc -l <"$tmp/perdido.j")" -gt $((antes + 10)) ] ||
    falla_red "the game did not go on after the client was lost"
[ -n "$(mensaje perdido 'Final de la Partida')" ] || falla_red "the administrator's game did not end"
grep -aq "^FIN .*control$perdida=2" "$tmp/perdido.log" ||
    falla_red "the lost seat is not played by the computer: $(grep -a '^FIN' "$tmp/perdido.log")"
igual_que perdido perdido_c2
giro=$(grep -a '^ACEPTADO ' "$tmp/perdido_c2.log" | cut -d' ' -f2)
grep -aq "^FIN .*control$(asiento_local "$perdida" "$giro")=2" "$tmp/perdido_c2.log" ||
    falla_red "the other client was not told that the seat is the computer's"
echo "lost client: seat $perdida went to the computer and $(wc -l <"$tmp/perdido.j") moves agree"

# -- the lost administrator
[ -n "$(mensaje sinadmin_c 'Juego en red' | grep 'Se ha cortado la comunicación con el  Administrador')" ] ||
    falla_red "the client did not ask about the lost administrator"
[ -n "$(mensaje sinadmin_c 'Restaurar situación anterior')" ] ||
    falla_red "the client did not offer the situation before network play"
antes=$(grep -a -m 1 '^ANTES ' "$tmp/sinadmin_c.log" | cut -d' ' -f2)
grep -aq "^FIN red=0 .*$antes " "$tmp/sinadmin_c.log" ||
    falla_red "the client did not leave network play with $antes back: $(grep -a '^FIN' "$tmp/sinadmin_c.log")"
echo "lost administrator: the client left network play and has $antes back"

# -- the refused address
[ -n "$(mensaje rechazo 'Juego en red' | grep -F '(127.0.0.1)')" ] ||
    falla_red "the administrator did not show the refused address"
[ -n "$(mensaje rechazo_c 'Juego en red' | grep 'ha rechazado su solicitud')" ] ||
    falla_red "the client was not told that it was refused"
grep -aq '^ACEPTADO' "$tmp/rechazo_c.log" && falla_red "the refused client was given a seat"
grep -aq '^FIN red=0 ' "$tmp/rechazo_c.log" || falla_red "the refused client stayed in network play"
echo "refused address: shown on the administrator, the client left network play"

# -- the port in use
[ -n "$(mensaje ocupado 'Error en Administrador de una partida en red' | grep 'error 10048')" ] ||
    falla_red "the port in use was not reported"
grep -aq '^FIN red=0 ' "$tmp/ocupado.log" || falla_red "the administrator stayed in network play"
echo "port in use: reported, network play left"
echo "PASS: lost client, lost administrator, refused address and port in use"
