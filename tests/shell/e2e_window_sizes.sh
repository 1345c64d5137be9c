#!/usr/bin/env bash
# The window on a 1920 x 1080 desktop with a window manager: No opens it at
# 1280 x 960, twice the game's frame. Alt+Enter switches to full screen and
# back in the title without starting play, and again in play with the game
# going on. Resized to 1000 x 500 it shows the picture pillarboxed at 667 x 500.
# Escape still ends the game with 0.
set -u
game=$1 XSHOT=$2
. "$(dirname "$0")/xlib.sh"
shots=$(mktemp -d)
trap stop_x EXIT
start_x 1920x1080 || exit 1
start_wm || exit 1
cd "$(dirname "$0")/../.."
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
"$game" & GAME_PID=$!

answer "Start FullScreen?" Escape || fail "no start question taking No"
win=$(wait_window "Pelegeso Vesldurian") || fail "no game window after No"
# sized W H: waits until the window's client area is W x H.
sized() {
    for _ in $(seq 100); do
        [ "$(client_size "$win")" = "$1x$2" ] && return 0
        sleep 0.1
    done
    fail "the window is $(client_size "$win"), not $1x$2"
}
seen() {
    local what=$1 tries=$2 check=$3
    shift 3
    wait_look "$win" "$tries" "$check" "$@" "$shots/last.ppm" ||
        fail "$what not seen: lit=$LIT colours=$COLOURS mean=$R $G $B (last look: $shots/last.ppm)"
}
# still CHECK X Y W H: CHECK holds in ten looks over two seconds.
still() {
    local check=$1
    shift
    for _ in $(seq 10); do
        look "$win" "$@" "$shots/last.ppm" && eval "$check" || return 1
        sleep 0.2
    done
}
pink='[ "$LIT" -gt 900 ] && [ "$R" -gt $((G + 40)) ] && [ "$R" -gt $((B + 20)) ]'
dark='[ "$LIT" -eq 0 ]'
# The weight panel (2, 452, 180 x 26 of the frame) in each picture.
panel_window=(4 904 360 52)
panel_full=(245 1018 400 56)
panel_small=(170 472 180 24)

sized 1280 960
seen "the title's letter blocks" 300 '[ "$LIT" -gt 150 ] && [ "$COLOURS" -gt 200 ]' 320 240 640 480

# Alt+Enter in the title: full screen and back, and the title goes on.
xdotool key --window "$win" alt+Return
sized 1920 1080
still "$dark" "${panel_full[@]}" || fail "Alt+Enter started play (full screen)"
xdotool key --window "$win" alt+Return
sized 1280 960
still "$dark" "${panel_window[@]}" || fail "Alt+Enter started play (window)"

# Enter starts play, drawn twice the size.
for _ in $(seq 20); do
    xdotool key --window "$win" Return
    look "$win" "${panel_window[@]}" && eval "$pink" && break
    sleep 0.5
done
seen "the weight panel in play" 1 "$pink" "${panel_window[@]}"

# Resized: the picture 667 x 500 in the middle, black bars beside it.
xdotool windowsize "$win" 1000 500
sized 1000 500
seen "the left bar" 50 "$dark" 0 0 165 500
seen "the right bar" 50 "$dark" 834 0 166 500
seen "the town at the picture's left edge" 50 '[ "$LIT" -gt 900 ]' 167 20 2 200
seen "the town at the picture's right edge" 50 '[ "$LIT" -gt 900 ]' 831 20 2 200
seen "the weight panel in the small picture" 50 "$pink" "${panel_small[@]}"

# Alt+Enter in play: full screen with the game going on, then the window again.
xdotool key --window "$win" alt+Return
sized 1920 1080
seen "the weight panel in full screen" 50 "$pink" "${panel_full[@]}"
xdotool keydown --window "$win" w
sleep 1
xdotool keyup --window "$win" w
xdotool key --window "$win" alt+Return
sized 1000 500
seen "the weight panel back in the window" 50 "$pink" "${panel_small[@]}"

xdotool key --window "$win" Escape
wait_exit "$GAME_PID" 10 || fail "Escape did not end the game"
GAME_PID=
[ "$EXIT_CODE" = 0 ] || fail "exit value $EXIT_CODE"
rm -rf "$shots"
echo "1280x960 window, Alt+Enter in the title and in play, pillarboxed at 1000x500: ok"
