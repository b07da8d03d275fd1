#!/usr/bin/env bash
# Rule changes made on the administrator in the middle of a network game, through the
# rule-options window (button 3, one control stepped, the exit button), each case a game of
# its own on its own port, side by side:
#   - the pieces (four to eight, one client), the dice (one to two, two clients) and the mode
#     (individual to pairs, three clients) end the game: the administrator asks, sends the
#     settings and one new game (08), then the new game's own settings with its new code; every
#     client ends its game there, never plays a move on a board its settings do not describe,
#     and starts exactly one new game under the new settings, which every machine plays to its
#     end agreeing move by move;
#   - the barrier on safe squares is changed without ending the game: one settings message and
#     no new game, and the game goes on under the new rule on every machine alike.
#   bash red_normas.sh <path-to-zuden>
set -euo pipefail
source "$(dirname "$0")/lib/comun.sh"
source "$(dirname "$0")/lib/red.sh"

# case: the control operated, the clients, the question the administrator is asked (empty
# when the change does not end the game), the option's line as the new game must show it.
casos=(
    "fichas|1|Fichas por jugador|fichas=8"
    "dados|2|Número de dados|dados=2"
    "modo|3|Modo de juego|modo=2"
    "barrera|1||barrera=0"
)
desde=12

for caso in "${casos[@]}"; do
    IFS='|' read -r que n pregunta nueva <<<"$caso"
    partidas=()
    [ -n "$pregunta" ] && partidas=(--partidas 2)
    puerto=$(puerto_libre)
    remotos=""
    for s in $(seq 1 "$n"); do remotos="$remotos${remotos:+,}$s:127.0.0.1"; done
    maquina "$que" "$puerto" --rol admin --remotos "$remotos" --cambia "$desde:$que" "${partidas[@]}"
    # One after the other, so that the seats are given in order.
    for c in $(seq 1 "$n"); do
        maquina "${que}_c$c" "$puerto" --rol cliente "${partidas[@]}"
        espera_linea "${que}_c$c" '^ACEPTADO' 20
    done
done

for caso in "${casos[@]}"; do
    IFS='|' read -r que n _ _ <<<"$caso"
    termina "$que" 150
    for c in $(seq 1 "$n"); do termina "${que}_c$c" 30; done
done

# partida NAME K: the moves of the K-th game started on the machine (without the times).
partida() {
    awk -v k="$2" '/^MENSAJE Comienza la Partida\|/ { n++ } /^JUGADA/ && n == k' "$tmp/$1.log" |
        sed 's/ t=[0-9]*//'
}
# The option lines in force when the K-th game started on the machine.
reglas_al_comenzar() {
    awk -v k="$2" '/^REGLAS/ { r = $0 } /^MENSAJE Comienza la Partida\|/ && ++n == k { getline s
        if (s ~ /^REGLAS/) r = s; print r; exit }' "$tmp/$1.log"
}
# The pieces a seat has in a move line: its squares after "j1=".
piezas() { sed 's/.* j1=[0-9]*\/[0-9]*:\([0-9,]*\).*/\1/' | awk -F, '{ print NF }' | sort -u; }

for caso in "${casos[@]}"; do
    IFS='|' read -r que n pregunta nueva <<<"$caso"
    grep -aq "^CAMBIO $que en " "$tmp/$que.log" || falla_red "$que: the change was never made"
    # What the administrator sent to all from the change on, before the next game's draw.
    enviado=$(awk '/^CAMBIO/ { f = 1 } f && /^SALE/ { printf "%s ", $2 }
        f && /^MENSAJE Comienza la Partida\|/ { exit }' "$tmp/$que.log")
    maquinas="$que"
    for c in $(seq 1 "$n"); do maquinas="$maquinas ${que}_c$c"; done
    for m in $maquinas; do
        [ -n "$(mensaje "$m" 'Final de la Partida')" ] || falla_red "$m: the game did not end"
        grep -aq '^INCOHERENTE' "$tmp/$m.log" &&
            falla_red "$m played on a board its settings do not describe: $(grep -a -m 1 '^INCOHERENTE' "$tmp/$m.log")"
        # What a client sent for the game that ended may still come once the new one is set up:
        # only that may be dropped.
        otros=$(grep -a '^DESCARTE' "$tmp/$m.log" | grep -av ' de la partida anterior$' || true)
        [ -z "$otros" ] || falla_red "$m dropped a message: $(echo "$otros" | head -n 1)"
    done

    if [ -z "$pregunta" ]; then
        [ "$enviado" = "11 " ] || falla_red "$que: sent '$enviado' for a change that keeps the game"
        for m in $maquinas; do
            comienzos=$(grep -ac '^MENSAJE Comienza la Partida|' "$tmp/$m.log")
            [ "$comienzos" -eq 1 ] || falla_red "$m started $comienzos games"
            grep -aq "^REGLAS .*$nueva" "$tmp/$m.log" || falla_red "$m never took $nueva"
        done
        for c in $(seq 1 "$n"); do igual_que "$que" "${que}_c$c"; done
        echo "$que: one settings message, no new game, $(wc -l <"$tmp/$que.j") moves agree"
        continue
    fi

    [ -n "$(mensaje "$que" "$pregunta")" ] || falla_red "$que: the administrator was not asked '$pregunta'"
    [ "$enviado" = "11 08 11 " ] ||
        falla_red "$que: sent '$enviado' (the settings, one new game, the new game's settings expected)"
    partida "$que" 2 >"$tmp/$que.2"
    [ -s "$tmp/$que.2" ] || falla_red "$que: the new game has no moves"
    partida "$que" 1 >"$tmp/$que.1"
    for m in $maquinas; do
        comienzos=$(grep -ac '^MENSAJE Comienza la Partida|' "$tmp/$m.log")
        [ "$comienzos" -eq 2 ] || falla_red "$m started $comienzos games, not the first and one new"
        partida "$m" 1 >"$tmp/$m.1"
        partida "$m" 2 >"$tmp/$m.2"
        reglas=$(reglas_al_comenzar "$m" 2)
        case " $reglas " in *" $nueva "*) ;; *) falla_red "$m began the new game with $reglas" ;; esac
        case $que in
            fichas)
                [ "$(piezas <"$tmp/$m.1")" = 4 ] || falla_red "$m: the first game is not of 4 pieces"
                [ "$(piezas <"$tmp/$m.2")" = 8 ] || falla_red "$m: the new game is not of 8 pieces"
                ;;
            dados)
                # (a captured piece's move is recorded without dice)
                grep -aq ' dados=[0-9],[1-9] ' "$tmp/$m.1" && falla_red "$m: a second die in the first game"
                grep -aq ' dados=[1-9],0 ' "$tmp/$m.2" && falla_red "$m: one die in the new game"
                grep -aq ' dados=[1-6],[1-6] ' "$tmp/$m.2" || falla_red "$m: no throw of two dice in the new game"
                ;;
        esac
        [ "$m" = "$que" ] && continue
        # The first game ends where each machine stood: one may have played a move more.
        corto=$(wc -l <"$tmp/$m.1")
        largo=$(wc -l <"$tmp/$que.1")
        [ "$corto" -gt "$largo" ] && { t=$corto; corto=$largo; largo=$t; }
        [ $((largo - corto)) -le 2 ] && cmp -s <(head -n "$corto" "$tmp/$m.1") <(head -n "$corto" "$tmp/$que.1") ||
            falla_red "$m: the first game does not agree with $que's"
        if ! cmp -s "$tmp/$que.2" "$tmp/$m.2"; then
            diff "$tmp/$que.2" "$tmp/$m.2" | head -n 6 | cut -c1-160 >&2
            falla_red "$m: the new game does not agree with $que's move by move"
        fi
        [ "$(id_partida_red "$m")" = "$(id_partida_red "$que")" ] ||
            falla_red "$m: ZUDEN33.DRE is of another game or step than $que's"
    done
    echo "$que: with $n client(s) one new game under $nueva, $(wc -l <"$tmp/$que.2") moves agree"
done
echo "PASS: rule changes in network play reach every client once and the new game agrees"
