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
    # The same dice in every run, so a script can count on each throw.
    export ZUDEN_SEMILLA="${ZUDEN_SEMILLA:-2026}"
    cp "$1" "$tmp/programa/zuden"
}

# Builds $tmp/cierra, the close box of a window manager (lib/cierra.cpp says how to call it).
prepara_cierre() {
    c++ -x c++ -o "$tmp/cierra" "$(dirname "${BASH_SOURCE[0]}")/cierra.cpp" -lX11 ||
        falla "could not build the close-box helper"
}

# The program's windows while it runs (pid in $pid). A message window open now: any titled
# window but the table and the windows named in VENTANAS_PROPIAS (a |-separated list of the
# script's own side windows, which are not messages).
dialogo() {
    local w n
    for w in $(xdotool search --onlyvisible --name '.+' 2>/dev/null); do
        n=$(xdotool getwindowname "$w" 2>/dev/null) || continue
        case "$n" in "" | Zuden | "Zuden - inicio") continue ;; esac
        case "|${VENTANAS_PROPIAS:-}|" in *"|$n|"*) continue ;; esac
        echo "$w"
        return 0
    done
    return 1
}
# Answers every message with Return (Aceptar) until none has come for `$1` tenths of a second.
contesta() {
    local quietud=0 w
    while [ "$quietud" -lt "$1" ]; do
        kill -0 "$pid" 2>/dev/null || falla "zuden ended while answering its messages"
        if w=$(dialogo); then
            xdotool windowfocus "$w" 2>/dev/null || true
            xdotool key Return
            quietud=0
        else
            quietud=$((quietud + 1))
        fi
        sleep 0.1
    done
}
# Starts the program copied by prepara_carpetas (its output added to $tmp/salida.txt), waits
# for the table window, answering the messages of the start, and leaves its pid in $pid.
arranca_zuden() {
    "$tmp/programa/zuden" >>"$tmp/salida.txt" 2>&1 &
    pid=$!
    local ventana=""
    for _ in $(seq 1 300); do
        if ! kill -0 "$pid" 2>/dev/null; then
            # Two virtual servers started at once may pick the same display: not a failure of
            # the program, so the start is tried again (see lib/xvfb.sh).
            grep -q "could not connect to display" "$tmp/salida.txt" && FALLA_ESTADO=4
            falla "zuden ended during start-up"
        fi
        ventana=$(xdotool search --onlyvisible --name '^Zuden$' 2>/dev/null | head -n 1) || true
        [ -n "$ventana" ] && break
        # A first start tells of the missing settings file before the table shows.
        dialogo >/dev/null && contesta 3
        sleep 0.1
    done
    [ -n "$ventana" ] || falla "no table window within 30 s"
    contesta 15
}
# The first visible window whose name matches, waiting up to `$2` tenths of a second (30 s);
# a search that trips over a window closing meanwhile is simply tried again.
espera_ventana() {
    local w=""
    for _ in $(seq 1 "${2:-300}"); do
        w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        [ -n "$w" ] && break
        sleep 0.1
    done
    echo "$w"
}
# A picture of the move list: it changes with every move recorded.
lista() { import -window root -crop 190x240+604+349 png:- 2>/dev/null | md5sum; }
# One click on the board in the pause before a throw; true when it moved the game on (the
# move list changed). When it did not, the person has a choice and a key takes the
# suggested move. Messages that come are answered.
tira() {
    local antes cambio=""
    antes=$(lista)
    xdotool mousemove 299 130 click 1
    for _ in $(seq 1 40); do
        sleep 0.15
        dialogo >/dev/null && contesta 5
        [ "$(lista)" != "$antes" ] && { cambio=1; break; }
    done
    [ -n "$cambio" ] || xdotool key x
    sleep 1.5
    dialogo >/dev/null && contesta 5
    [ -n "$cambio" ]
}
# Waits until the move list has not changed for two seconds (at most `$1` seconds, 30): the game
# waits for the person then, at a point the dice decide.
espera_quietud() {
    local antes ahora quietas=0
    antes=$(lista)
    for _ in $(seq 1 $((${1:-30} * 2))); do
        sleep 0.5
        dialogo >/dev/null && contesta 5
        ahora=$(lista)
        if [ "$ahora" = "$antes" ]; then
            quietas=$((quietas + 1))
            [ "$quietas" -ge 4 ] && return 0
        else
            quietas=0
            antes=$ahora
        fi
    done
    return 1
}
# The exit button during a game, its question answered: pressed again until the program ends
# (a press during a computer's move is ignored); it must end within 20 s with status 0.
sale_de_partida() {
    local vez w estado=0
    for vez in $(seq 1 200); do
        kill -0 "$pid" 2>/dev/null || break
        if w=$(dialogo); then
            xdotool windowfocus "$w" 2>/dev/null || true
            xdotool key Return
        elif [ $((vez % 10)) -eq 1 ]; then
            xdotool mousemove 731 218 sleep 0.1 mousemove 733 220 sleep 0.1 click 1
        fi
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && falla "zuden still runs 20 s after the first press of the exit button"
    wait "$pid" || estado=$?
    pid=""
    [ "$estado" -eq 0 ] || falla "zuden ended with status $estado"
}
# The program's own output tells of no fault.
sin_errores() {
    if grep -Eiq 'QPainter|segmentation|abort|QXcbConnection' "$tmp/salida.txt"; then
        falla "zuden reported errors"
    fi
}
# The colour of one pixel of the screen, as "#RRGGBB".
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        grep -o '#[0-9A-F]\{6\}' | head -n 1
}
