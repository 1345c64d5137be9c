# A private X server for scripts: source this file, set `trap stop_x EXIT`,
# then start_x. Every wait is bounded.

# start_x WIDTHxHEIGHT: starts Xvfb on a free display (it picks the number
# itself) and exports DISPLAY once the server answers. -noreset: a server that
# resets whenever its last client leaves refuses the next one for a moment.
start_x() {
    local size=$1 fdfile n
    fdfile=$(mktemp)
    Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
        n=$(head -1 "$fdfile" 2>/dev/null)
        if [ -n "$n" ] && xdpyinfo -display ":$n" >/dev/null 2>&1; then
            rm -f "$fdfile"
            export DISPLAY=:$n
            return 0
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$fdfile"
    echo "could not start Xvfb" >&2
    return 1
}

# start_wm: runs a window manager (openbox) on the X server, as a desktop has:
# full screen, minimising, maximising and resizing by the player need one.
start_wm() {
    openbox >/dev/null 2>&1 &
    WM_PID=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
        sleep 0.1
    done
    echo "the window manager did not start" >&2
    return 1
}

# stop_x: stops the game (GAME_PID, when a script started one), the window
# manager and the X server, so that start_x can start a new one.
stop_x() {
    [ -n "${GAME_PID:-}" ] && kill "$GAME_PID" 2>/dev/null
    [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
    GAME_PID= WM_PID= XVFB_PID=
    return 0
}
