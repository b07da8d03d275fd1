# Shared by the network end-to-end scripts (sourced after comun.sh): machines of a network
# game as separate processes on 127.0.0.1, each with its own working folder and a scripted
# user (tests/e2e/nodo), and what their logs and files are checked with.
#   $1 of the script: the path of zuden; the machine program is built beside the tests.
zuden=$(realpath "${1:?usage: $0 <path-to-zuden>}")
nodo=${ZUDEN_NODO_RED:-$(dirname "$zuden")/../tests/zuden_nodo_red}
[ -x "$nodo" ] || { echo "FAIL: no machine program at $nodo" >&2; exit 1; }

export HOME="$tmp/casa" XDG_DATA_HOME="$tmp/casa/datos" XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen ZUDEN_ESCUCHA_RED=127.0.0.1

nodos=()
mata_nodos() {
    local p
    for p in "${nodos[@]}"; do kill -9 "$p" 2>/dev/null || true; done
    { wait; } 2>/dev/null || true
}
trap 'mata_nodos; cleanup' EXIT

# A free port of 127.0.0.1 for one game.
puerto_libre() { "$nodo" --elige-puerto; }

# maquina NAME PORT [options...]: starts one machine in $tmp/NAME, its log $tmp/NAME.log; its
# process id is left in the variable pid_NAME. NAME may hold letters, digits and '_'. The
# machines of one port are one game's: each keeps its connections until the others' games
# are over too.
maquina() {
    local nombre=$1 puerto=$2
    shift 2
    mkdir -p "$tmp/$nombre"
    ZUDEN_PUERTO_RED=$puerto "$nodo" --carpeta "$tmp/$nombre" --grupo "$tmp/grupo_$puerto" "$@" \
        >>"$tmp/$nombre.log" 2>>"$tmp/$nombre.err" &
    nodos+=($!)
    printf -v "pid_$nombre" '%s' "$!"
}

# mata NAME...: the machines end at once, as a machine that loses its power.
mata() {
    local nombre variable
    for nombre in "$@"; do
        variable="pid_$nombre"
        kill -9 "${!variable}" 2>/dev/null || true
    done
    for nombre in "$@"; do
        variable="pid_$nombre"
        { wait "${!variable}"; } 2>/dev/null || true
    done
}

# Fails with the logs of the machines shown.
falla_red() {
    local f
    echo "FAIL: $*" >&2
    for f in "$tmp"/*.log; do
        [ -e "$f" ] || continue
        echo "  --- $(basename "$f") (end)" >&2
        grep -av '^JUGADA\|^ENVIA' "$f" | tail -n 12 | cut -c1-160 | sed 's/^/  /' >&2
    done
    exit 3
}

# espera_linea NAME REGEX SECONDS: until the machine's log has a line matching REGEX.
espera_linea() {
    local i
    for i in $(seq 1 $(($3 * 20))); do
        grep -aEq "$2" "$tmp/$1.log" 2>/dev/null && return 0
        sleep 0.05
    done
    falla_red "$1: no line /$2/ within $3 s"
}

# espera_jugadas NAME N SECONDS: until the machine has recorded N moves.
espera_jugadas() {
    local i
    for i in $(seq 1 $(($3 * 20))); do
        [ "$(grep -ac '^JUGADA' "$tmp/$1.log" 2>/dev/null)" -ge "$2" ] && return 0
        sleep 0.05
    done
    falla_red "$1: fewer than $2 moves within $3 s"
}

# termina NAME SECONDS: the machine ends by itself, with status 0, within SECONDS.
termina() {
    local variable="pid_$1" i
    local p=${!variable}
    for i in $(seq 1 $(($2 * 10))); do
        kill -0 "$p" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$p" 2>/dev/null && falla_red "$1 still runs after $2 s"
    local estado=0
    wait "$p" || estado=$?
    [ "$estado" -eq 0 ] || falla_red "$1 ended with status $estado"
}

# The moves a machine recorded, each with the position after it, in the administrator's
# numbering and without the times.
jugadas() { grep -a '^JUGADA' "$tmp/$1.log" | sed 's/ t=[0-9]*//'; }

# igual_que ADMIN CLIENT: both machines recorded the same moves and saw the same positions.
igual_que() {
    jugadas "$1" >"$tmp/$1.j"
    jugadas "$2" >"$tmp/$2.j"
    [ -s "$tmp/$1.j" ] || falla_red "$1 recorded no move"
    if ! cmp -s "$tmp/$1.j" "$tmp/$2.j"; then
        diff "$tmp/$1.j" "$tmp/$2.j" | head -n 6 | cut -c1-160 >&2
        falla_red "$2 does not agree with $1 move by move"
    fi
}

# The id of the unfinished network game in a machine's "ZUDEN33.DRE": CodigoPartida and
# NumJugadas (the first line is a double quote and the state record).
id_partida_red() {
    local f="$tmp/$1/ZUDEN33.DRE"
    [ -s "$f" ] || falla_red "$1 wrote no ZUDEN33.DRE"
    head -n 1 "$f" | cut -c873-876,882-885
}

# mensaje NAME TITLE: the machine showed a message of that title (its text is printed).
mensaje() { grep -a -m 1 "^MENSAJE $2|" "$tmp/$1.log" || true; }
