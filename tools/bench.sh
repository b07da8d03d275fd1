#!/usr/bin/env bash
# Builds an optimised tree and runs the benchmarks; figures are printed, nothing is judged.
#   tools/bench.sh            every benchmark, short
#   tools/bench.sh fuerza     also the strength matches (minutes)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build-release
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZUDEN_TESTS=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)" --target bench_reglas bench_partidas eleccion_suite \
      eleccion_fuerza zuden-sim
"$dir/bench/bench_reglas"
"$dir/bench/bench_partidas"
"$dir/bench/eleccion_suite"
"$dir/bench/zuden-sim" --games 20 --seed 1 | tail -n 3
if [ "${1:-}" = fuerza ]; then
    "$dir/bench/eleccion_fuerza"
fi
