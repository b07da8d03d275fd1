# Sourced first by an end-to-end script that plays under one virtual X server: it runs the
# calling script again under a server of its own and exits with its status. The server picks
# a free display itself (-displayfd), so scripts started at once never share one, and it does
# not reset when its last client leaves (a program connecting just then would be refused). A
# test that fails ends with status 3; any other failure is the server's, and that start is
# tried again.
#   corre_en_xvfb ANCHOxALTO "$0" "$zuden"   (returns at once when already inside)
corre_en_xvfb() {
    if [ -n "${ZUDEN_E2E_EN_XVFB:-}" ]; then
        xdotool getdisplaygeometry >/dev/null 2>&1 || exit 4
        return 0
    fi
    export ZUDEN_E2E_EN_XVFB=1
    local estado=0 pantalla servidor numero
    for _ in 1 2 3; do
        pantalla=$(mktemp)
        Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$pantalla" 2>/dev/null &
        servidor=$!
        for _ in $(seq 1 200); do
            [ -s "$pantalla" ] && break
            kill -0 "$servidor" 2>/dev/null || break
            sleep 0.05
        done
        numero=$(head -n 1 "$pantalla")
        rm -f "$pantalla"
        estado=4
        if [ -n "$numero" ]; then
            estado=0
            DISPLAY=":$numero" bash "$2" "$3" || estado=$?
        fi
        kill "$servidor" 2>/dev/null || true
        wait "$servidor" 2>/dev/null || true
        [ "$estado" -eq 0 ] || [ "$estado" -eq 3 ] && exit "$estado"
        sleep 1
    done
    exit "$estado"
}
