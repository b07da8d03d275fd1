#!/usr/bin/env bash
# Set-up, build and run in one place.
#   ./build.sh play   install what is missing, build, start the game
#   ./build.sh test   install what is missing, build, run every test
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-multimedia-dev
          libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation
          xvfb xauth xdotool imagemagick locales)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build DIR [cmake options...] [--target T]...
build() {
    local dir=$1; shift
    local options=() target=()
    while [ $# -gt 0 ]; do
        if [ "$1" = --target ]; then target+=(--target "$2"); shift 2; else options+=("$1"); shift; fi
    done
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
    cmake --build "$dir" -j "$(nproc)" "${target[@]}"
}

case "${1:-}" in
    play)
        install_missing
        build build
        exec ./build/src/zuden
        ;;
    test)
        install_missing
        export QT_QPA_PLATFORM=offscreen QT_ENABLE_HIGHDPI_SCALING=0
        export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
        chmod 700 "$XDG_RUNTIME_DIR"
        # The unit tests of the base and the engine under AddressSanitizer and
        # UndefinedBehaviorSanitizer first, so that ctest's summary of the full run is the last
        # thing printed.
        build build-asan -DCMAKE_BUILD_TYPE=Debug -DZUDEN_SANITIZE=ON -DZUDEN_BENCH=OFF \
              --target test_base --target test_engine
        # A decimal-comma locale of our own, so the number reading is also tested under one.
        mkdir -p build-locale
        localedef -i es_ES -f UTF-8 build-locale/es_ES.UTF-8 2>/dev/null || true
        export LOCPATH="$PWD/build-locale"
        ./build-asan/tests/test_base --gtest_brief=1
        ./build-asan/tests/test_engine --gtest_brief=1
        build build
        ctest --test-dir build --output-on-failure -j "$(nproc)"
        ;;
    *)
        echo "usage: $0 play|test" >&2
        exit 2
        ;;
esac
