#!/usr/bin/env bash
# The chat between machines during a network game: an administrator and two clients, each a
# process of its own. In the middle of the game the first client opens the chat window with
# button 9 and sends 55 messages, one after another, and later the administrator sends three;
# the second client sends none. Every message reaches every machine (the administrator passes
# the client's on to both clients, the sender included, which lists its own only then), an
# arriving message opens the chat window where it is not open, the list grows past its first
# 50 slots by 50 without losing any, every machine keeps them in the same order, the window
# shows them as typed (markup included), and the game goes on to its end on every machine,
# agreeing move by move.
#   bash red_chat.sh <path-to-zuden>
set -euo pipefail
source "$(dirname "$0")/lib/comun.sh"
source "$(dirname "$0")/lib/red.sh"

del_cliente=55
del_admin=3
total=$((del_cliente + del_admin))

puerto=$(puerto_libre)
maquina a "$puerto" --rol admin --remotos 1:127.0.0.1,2:127.0.0.1 --chat "20:$del_admin"
maquina c1 "$puerto" --rol cliente --chat "10:$del_cliente"
espera_linea c1 '^ACEPTADO' 20
maquina c2 "$puerto" --rol cliente
termina a 150
termina c1 30
termina c2 30

nombres=(Admin Ana Berta)
cliente=${nombres[$(grep -a '^ACEPTADO ' "$tmp/c1.log" | cut -d' ' -f2)]}

# The texts a machine's chat list holds, slot by slot: "sender|text".
lista() { grep -a '^CHATMSG ' "$tmp/$1.log" | cut -d' ' -f3-; }
lista a >"$tmp/a.chat"
# The messages sent, in the order each machine sent them.
esperados() {
    local i
    for i in $(seq 1 "$2"); do printf '%s|mensaje %02d de %s <b>&amp;</b>\n' "$1" "$i" "$1"; done
}
cmp -s <(grep -a "^$cliente|" "$tmp/a.chat") <(esperados "$cliente" "$del_cliente") ||
    falla_red "the administrator does not hold the client's $del_cliente messages in order"
cmp -s <(grep -a '^Admin|' "$tmp/a.chat") <(esperados Admin "$del_admin") ||
    falla_red "the administrator does not hold its own $del_admin messages in order"

for m in a c1 c2; do
    grep -aq "^CHAT guardados=$total huecos=100$" "$tmp/$m.log" ||
        falla_red "$m: $(grep -a '^CHAT guardados' "$tmp/$m.log") (all $total in a list grown to 100 slots expected)"
    lista "$m" >"$tmp/$m.chat"
    cmp -s "$tmp/a.chat" "$tmp/$m.chat" || falla_red "$m does not list the messages as the administrator does"
    # The window it last showed had every message, as typed.
    ultima=$(grep -a '^VENTANA mensajes=' "$tmp/$m.log" | tail -n 1)
    textos=$(cut -d'|' -f2- "$tmp/a.chat" | paste -sd'|')
    [ "$ultima" = "VENTANA mensajes=$total textos|$textos" ] ||
        falla_red "$m: the chat window last showed: $(echo "$ultima" | cut -c1-120)"
    [ -n "$(mensaje "$m" 'Final de la Partida')" ] || falla_red "$m: the game did not end"
    grep -aq '^DESCARTE' "$tmp/$m.log" && falla_red "$m dropped a message"
done
grep -aq "^CHAT enviados=$del_cliente antes=0 despues=0$" "$tmp/c1.log" ||
    falla_red "the client listed its own messages before they came back: $(grep -a '^CHAT enviados' "$tmp/c1.log")"
grep -aEq "^CHAT enviados=$del_admin antes=([0-9]+) despues=" "$tmp/a.log" || falla_red "the administrator sent nothing"
read -r antes despues < <(grep -a '^CHAT enviados' "$tmp/a.log" | sed 's/.*antes=\([0-9]*\) despues=\([0-9]*\)/\1 \2/')
[ "$despues" -eq $((antes + del_admin)) ] || falla_red "the administrator did not list its own messages at once"
grep -aq '^VENTANA abierta' "$tmp/c2.log" || falla_red "no message opened the chat window on the silent client"
for c in c1 c2; do igual_que a "$c"; done
echo "PASS: $total chat messages on every machine in one order, the list grown to 100 slots; the game agreed ($(wc -l <"$tmp/a.j") moves)"
