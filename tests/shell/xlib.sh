# Helpers for end-to-end tests that drive the real game under a private Xvfb.
# Every wait is bounded.

# start_x, start_wm and stop_x.
. "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb.sh"

# wait_window TITLE [SECONDS]: prints the id of the top-level window with that
# title (message boxes included) once it exists.
wait_window() {
    local title=$1 limit=${2:-30} id
    for _ in $(seq $((limit * 10))); do
        id=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$title\"" | head -1 | awk '{print $1}')
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    echo "no window titled '$title' appeared; windows now:" >&2
    xwininfo -root -tree 2>/dev/null | grep '"' >&2
    [ -n "${GAME_PID:-}" ] && ! kill -0 "$GAME_PID" 2>/dev/null && echo "(the game has exited)" >&2
    return 1
}

# answer TITLE KEY [SECONDS]: waits for the box with that title and presses
# KEY in it until it is gone (a key sent before the box takes input is lost).
answer() {
    local title=$1 key=$2 limit=${3:-30} id
    id=$(wait_window "$title" "$limit") || return 1
    for _ in $(seq $((limit * 2))); do
        xdotool key --window "$id" "$key" 2>/dev/null
        sleep 0.5
        # Gone, or its id already reused by the next box (a new connection
        # may get the same ids): either way this box has taken the key.
        xwininfo -id "$id" 2>/dev/null | grep -qF "\"$title\"" || return 0
    done
    echo "the box '$title' did not take $key" >&2
    return 1
}

# wait_gone TITLE [SECONDS]
wait_gone() {
    local title=$1 limit=${2:-10}
    for _ in $(seq $((limit * 10))); do
        xwininfo -root -tree 2>/dev/null | grep -qF "\"$title\"" || return 0
        sleep 0.1
    done
    echo "window '$title' is still there" >&2
    return 1
}

# wait_exit PID [SECONDS]: waits for the game to end; its exit value goes to EXIT_CODE.
wait_exit() {
    local pid=$1 limit=${2:-30}
    for _ in $(seq $((limit * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            EXIT_CODE=$?
            return 0
        fi
        sleep 0.1
    done
    echo "the game did not exit" >&2
    return 1
}

# client_size ID: prints WIDTHxHEIGHT of the window's client area.
client_size() {
    xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# look WINDOW X Y W H: what the player sees in that rectangle of the window's
# client area; sets LIT (per mille of pixels that are not black), COLOURS
# (distinct colours) and R G B (mean colour). Needs XSHOT, the xshot program.
look() {
    local out
    out=$(timeout 10 "$XSHOT" "$@") || return 1
    LIT=$(sed -n 's/^lit=\([0-9]*\) .*/\1/p' <<<"$out")
    COLOURS=$(sed -n 's/.*colours=\([0-9]*\)/\1/p' <<<"$out")
    read -r R G B < <(sed -n 's/^mean=//p' <<<"$out")
}

# wait_look WINDOW TRIES CHECK X Y W H [OUT.ppm]: looks up to TRIES times, a
# tenth of a second apart, until CHECK (a shell test on LIT, COLOURS, R, G, B)
# holds; false when it never does, with the last look's values left set.
wait_look() {
    local window=$1 tries=$2 check=$3
    shift 3
    for _ in $(seq "$tries"); do
        look "$window" "$@" && eval "$check" && return 0
        sleep 0.1
    done
    return 1
}

# fail MESSAGE: ends the test; a game still running prints its threads' stacks
# first, so that a stall leaves evidence in the log.
fail() {
    echo "FAIL: $*" >&2
    if [ -n "${GAME_PID:-}" ] && kill -0 "$GAME_PID" 2>/dev/null && command -v gdb >/dev/null; then
        echo "the game's threads:" >&2
        timeout -k 5 60 gdb -q -batch -p "$GAME_PID" -ex "thread apply all bt" </dev/null >&2 2>/dev/null
    fi
    exit 1
}
