# Shared by the end-to-end scripts (sourced, not a test of its own): a private temporary
# folder, a home and data folder inside it so the real user's files are never touched, the
# program copied into it, and the clean-up and failure report.
#   FALLA_ESTADO  exit status of a failed check (default 1)
#   FALLA_ETIQUETA  text put after "FAIL" (for example the screen size)
tmp=$(mktemp -d)
pid=""
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT
falla() {
    echo "FAIL${FALLA_ETIQUETA:+ ($FALLA_ETIQUETA)}: $*" >&2
    [ -s "$tmp/salida.txt" ] && sed 's/^/  zuden: /' "$tmp/salida.txt" >&2
    exit "${FALLA_ESTADO:-1}"
}
# The program works in its own folder: $tmp/programa/zuden is a copy of it.
prepara_carpetas() {
    export HOME="$tmp/casa" XDG_DATA_HOME="$tmp/casa/datos" XDG_RUNTIME_DIR="$tmp/run"
    mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$tmp/programa"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM
    cp "$1" "$tmp/programa/zuden"
}
