#!/usr/bin/env bash
# Network benchmark: whole two-machine games over loopback, an administrator and one client,
# each a process of its own in its own folder, every seat but the client's own player played
# by the computer at speed 100 (the client's player takes the suggested move at once).
# Prints the moves per second of each game and, over every move sent, the median and the
# worst time from its send on one machine to its recording on the other (the two processes
# share the system's monotonic clock). Figures only; nothing is judged.
#   bench/red.sh [games]        default 3
set -euo pipefail
cd "$(dirname "$0")/.."
partidas=${1:-3}
dir=build-release
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" -j "$(nproc)" --target zuden_nodo_red >/dev/null
nodo="$PWD/$dir/tests/zuden_nodo_red"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export HOME="$tmp/casa" XDG_RUNTIME_DIR="$tmp/run" QT_QPA_PLATFORM=offscreen \
    ZUDEN_ESCUCHA_RED=127.0.0.1
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Milliseconds from each move one machine sent of its own seats to the other machine's
# recording of that move number.
latencias() {
    awk 'NR == FNR { if ($1 == "ENVIA" && $4 == "propia=1") { sub("t=", "", $3); envio[$2] = $3 } next }
         $1 == "JUGADA" && ($2 in envio) && !($2 in visto) {
             sub("t=", "", $3); visto[$2] = 1; printf "%.3f\n", ($3 - envio[$2]) / 1e6 }' "$1" "$2"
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
sort -n "$tmp/todas.txt" | awk '{ v[NR] = $1 }
    END { if (NR == 0) { print "no move timed"; exit }
          m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "send to recording on the other machine: median %.3f ms, worst %.3f ms (%d moves)\n", m, v[NR], NR }'
