# Sourced first by the end-to-end scripts that run under one virtual X server (no side effect
# of its own). `en_xvfb SIZE SCRIPT ARGS...` runs the script again under a server of SIZE
# (such as 800x600) and ends with its status; inside that run it returns at once. A test that
# fails ends with status 3: any other failure is the server's (two servers started at once
# may pick the same display), and that run is tried again, three times at most.
en_xvfb() {
    [ -n "${ZUDEN_E2E_EN_XVFB:-}" ] && return 0
    export ZUDEN_E2E_EN_XVFB=1
    local tamano=$1 estado=0
    shift
    for _ in 1 2 3; do
        estado=0
        xvfb-run -a -s "-screen 0 ${tamano}x24" bash "$@" || estado=$?
        [ "$estado" -eq 0 ] || [ "$estado" -eq 3 ] && exit "$estado"
        sleep 1
    done
    exit "$estado"
}
