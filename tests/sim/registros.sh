#!/usr/bin/env bash
# Whole headless games against their stored records: the same seed under the same settings must
# play the same games, move for move, so a change that was meant to keep behaviour shows here
# first. One case per line of tests/data/sim/casos.txt: a settings file and the runner's options.
# A change of behaviour that is meant writes the new records with --actualiza (then review them).
#   bash registros.sh <path-to-zuden-sim> [--actualiza]
set -euo pipefail

sim=$(realpath "${1:?usage: registros.sh <path-to-zuden-sim> [--actualiza]}")
datos=$(cd "$(dirname "$0")/../data/sim" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fallos=0
while read -r ajustes opciones; do
    [ -z "$ajustes" ] || [ "${ajustes:0:1}" = "#" ] && continue
    caso=${ajustes%.ini}
    mkdir -p "$tmp/$caso"
    # shellcheck disable=SC2086  # the options are words of their own
    "$sim" $opciones --settings "$datos/$ajustes" --record "$tmp/$caso" --folder "$tmp/carpeta" \
        | grep '^partida' >"$tmp/$caso/partidas.txt" || true
    if [ "${2:-}" = --actualiza ]; then
        rm -rf "${datos:?}/$caso"
        cp -r "$tmp/$caso" "$datos/$caso"
    elif diff -r "$datos/$caso" "$tmp/$caso" >"$tmp/diferencias.txt"; then
        echo "$caso: $(ls "$tmp/$caso" | wc -l) files as stored"
    else
        echo "FAIL: $caso differs from its stored records" >&2
        head -n 20 "$tmp/diferencias.txt" >&2
        fallos=$((fallos + 1))
    fi
done <"$datos/casos.txt"
[ "$fallos" -eq 0 ]
