#!/usr/bin/env bash
# Network benchmark: whole two-machine games over loopback, an administrator and one client,
# each a process of its own in its own folder, every seat but the client's own player played
# by the computer at speed 100 (the client's player takes the suggested move at once).
# Prints the moves per second of each game and, over every move sent, the median and the
# worst time from its send on one machine to its receipt on the other (the move message cut
# out of the data and queued), from that receipt to its recording there, and from the send to
# the recording (the two processes share the system's monotonic clock). Between receipt and
# recording the receiver may still be animating the throw the message belongs to and then
# points at the piece: the game's own pauses, which end at each clock tick even at speed
# 100. Figures only; nothing is judged.
#   bench/red.sh [games]        default 3
set -euo pipefail
cd "$(dirname "$0")/.."
partidas=${1:-3}
dir=build-release
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" -j8 --target zuden_nodo_red >/dev/null
nodo="$PWD/$dir/tests/zuden_nodo_red"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export HOME="$tmp/casa" XDG_RUNTIME_DIR="$tmp/run" QT_QPA_PLATFORM=offscreen \
    ZUDEN_ESCUCHA_RED=127.0.0.1
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# For each move one machine sent of its own seats, in milliseconds: send to the other
# machine's receipt, receipt to its recording, send to recording.
latencias() {
    awk 'NR == FNR { if ($1 == "ENVIA" && $4 == "propia=1") { sub("t=", "", $3); envio[$2] = $3 } next }
         $1 == "RECIBE" && ($2 in envio) && !($2 in recibo) { sub("t=", "", $3); recibo[$2] = $3 }
         $1 == "JUGADA" && ($2 in recibo) && !($2 in visto) {
             sub("t=", "", $3); visto[$2] = 1
             printf "%.3f %.3f %.3f\n", (recibo[$2] - envio[$2]) / 1e6, ($3 - recibo[$2]) / 1e6,
                    ($3 - envio[$2]) / 1e6 }' "$1" "$2"
}

# Median and worst of column $1 of the timed moves, with its label.
resume() {
    cut -d' ' -f"$1" "$tmp/todas.txt" | sort -n | awk -v que="$2" '{ v[NR] = $1 }
        END { if (NR == 0) { print "no move timed"; exit }
              m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf "%s: median %.3f ms, worst %.3f ms (%d moves)\n", que, m, v[NR], NR }'
}

: >"$tmp/todas.txt"
for p in $(seq 1 "$partidas"); do
    d="$tmp/partida$p"
    mkdir -p "$d/a" "$d/c"
    puerto=$("$nodo" --elige-puerto)
    ZUDEN_PUERTO_RED=$puerto "$nodo" --carpeta "$d/a" --rol admin --remotos 1:127.0.0.1 \
        >"$d/a.log" 2>/dev/null &
    admin=$!
    ZUDEN_PUERTO_RED=$puerto "$nodo" --carpeta "$d/c" --rol cliente >"$d/c.log" 2>/dev/null &
    cliente=$!
    wait "$admin" "$cliente" || true
    jugadas=$(grep -c '^JUGADA' "$d/a.log" || true)
    segundos=$(grep '^JUGADA' "$d/a.log" | awk '{ sub("t=", "", $3); if (NR == 1) f = $3; l = $3 }
        END { printf "%.2f", (l - f) / 1e9 }')
    latencias "$d/a.log" "$d/c.log" >"$d/lat.txt"
    latencias "$d/c.log" "$d/a.log" >>"$d/lat.txt"
    cat "$d/lat.txt" >>"$tmp/todas.txt"
    echo "game $p: $jugadas moves in $segundos s, $(awk -v j="$jugadas" -v s="$segundos" \
        'BEGIN { printf "%.1f", (s > 0 ? j / s : 0) }') moves/s, $(wc -l <"$d/lat.txt") sends timed"
done
resume 1 "send to receipt on the other machine"
resume 2 "receipt to recording there"
resume 3 "send to recording on the other machine"
