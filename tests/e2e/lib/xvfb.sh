# Sourced first by an end-to-end script that plays under one virtual X server: it runs the
# calling script again inside `xvfb-run` and exits with its status. A test that fails ends with
# status 3; any other failure is the virtual server's (two servers started at once may pick
# the same display, and the program then finds none, or loses it), and that start is tried
# again. Each try begins its search for a free display at a random number, so that scripts
# started together seldom reach for the same one.
#   corre_en_xvfb ANCHOxALTO "$0" "$zuden"   (returns at once when already inside)

# Where a search for a free display begins (xvfb-run -a -n ...).
primer_servidor() { echo $((100 + RANDOM % 3000)); }

corre_en_xvfb() {
    [ -n "${ZUDEN_E2E_EN_XVFB:-}" ] && return 0
    export ZUDEN_E2E_EN_XVFB=1
    local estado=0
    for _ in 1 2 3; do
        estado=0
        xvfb-run -a -n "$(primer_servidor)" -s "-screen 0 $1x24" bash "$2" "$3" ||
            estado=$?
        [ "$estado" -eq 0 ] || [ "$estado" -eq 3 ] && exit "$estado"
        sleep 1
    done
    exit "$estado"
}
