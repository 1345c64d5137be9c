#!/usr/bin/env bash
# Full screen (Yes) on a 1920 x 1080 desktop: a window of the display's own
# size whose centred 1440 x 1080 rectangle shows the title's final frame as a
# window shows it (compared after scaling down), with black bars beside it.
# A 640 x 480 window shows that picture too. On a 640 x 480 display the
# full-screen window is 640 x 480, and its close box ends the game with 0.
set -u
game=$1 XSHOT=$2 xclose=$3
. "$(dirname "$0")/xlib.sh"
shots=$(mktemp -d)
trap stop_x EXIT
cd "$(dirname "$0")/../.."
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# final_title WINDOW W H OUT: waits for the title's last frame, the picture
# that stays once the script has run (the opening pause is shorter than the
# wait), and writes it to OUT.
final_title() {
    local win=$1 w=$2 h=$3 out=$4
    look "$win" 0 0 "$w" "$h" "$out" || return 1
    for _ in $(seq 40); do
        sleep 5
        look "$win" 0 0 "$w" "$h" "$out.new" || return 1
        cmp -s "$out" "$out.new" && [ "$LIT" -gt 20 ] && return 0
        mv "$out.new" "$out"
    done
    return 1
}

# The window's picture, first at 1280 x 960 on a 1920 x 1080 desktop: drawn
# offscreen as full screen draws it, and shown at a whole multiple, so taking
# one pixel of each 2 x 2 block gives the frame itself. Then at 640 x 480,
# drawn straight into the window, which samples a few texels otherwise but
# shows the same picture.
start_x 1920x1080 || exit 1
"$game" & GAME_PID=$!
answer "Start FullScreen?" Escape || fail "no start question taking No"
win=$(wait_window "Pelegeso Vesldurian") || fail "no game window after No"
[ "$(client_size "$win")" = 1280x960 ] || fail "the window is $(client_size "$win")"
final_title "$win" 1280 960 "$shots/twice.ppm" || fail "the title never settled in the window"
convert "$shots/twice.ppm" -sample '640x480!' "$shots/window.ppm"
xdotool windowsize "$win" 640 480
for _ in $(seq 100); do
    [ "$(client_size "$win")" = 640x480 ] && break
    sleep 0.1
done
[ "$(client_size "$win")" = 640x480 ] || fail "the window is $(client_size "$win"), not 640x480"
final_title "$win" 640 480 "$shots/direct.ppm" || fail "the title never settled at 640x480"
error=$(compare -metric RMSE "$shots/direct.ppm" "$shots/window.ppm" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
echo "the window at 640 x 480 against twice that size: RMSE $error"
awk -v e="$error" 'BEGIN { exit !(e + 0 < 0.03) }' ||
    fail "the 640x480 window's picture differs from the larger window's (RMSE $error; pictures in $shots)"
"$xclose" "$win"
wait_exit "$GAME_PID" || fail "the close box did not end the game"
GAME_PID=
stop_x; XVFB_PID= WM_PID=

# Full screen on a 1920 x 1080 desktop.
start_x 1920x1080 || exit 1
start_wm || exit 1
"$game" & GAME_PID=$!
answer "Start FullScreen?" Return || fail "no start question taking Yes"
win=$(wait_window "Pelegeso Vesldurian") || fail "no full-screen window"
xwininfo -root -tree | grep -qF '"OpenGL"' && fail "full screen was refused"
sleep 1
size=$(client_size "$win")
[ "$size" = 1920x1080 ] || fail "the full-screen window is $size"
final_title "$win" 1920 1080 "$shots/full.ppm" || fail "the title never settled in full screen"
look "$win" 0 0 240 1080 || fail "no look at the left bar"
[ "$LIT" = 0 ] || fail "the left bar is not black (lit=$LIT)"
look "$win" 1680 0 240 1080 || fail "no look at the right bar"
[ "$LIT" = 0 ] || fail "the right bar is not black (lit=$LIT)"
look "$win" 240 0 1440 1080 || fail "no look at the picture"
[ "$LIT" -gt 20 ] || fail "the picture is black"
convert "$shots/full.ppm" -crop 1440x1080+240+0 +repage -resize '640x480!' "$shots/scaled.ppm"
# Root mean square difference, 0 to 1; the scaling's soft edges stay far below it.
error=$(compare -metric RMSE "$shots/scaled.ppm" "$shots/window.ppm" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
echo "full screen scaled down against the window: RMSE $error"
awk -v e="$error" 'BEGIN { exit !(e + 0 < 0.03) }' ||
    fail "the full-screen picture differs from the window's (RMSE $error; pictures in $shots)"
"$xclose" "$win"
wait_exit "$GAME_PID" || fail "the close box did not end the game"
GAME_PID=
[ "$EXIT_CODE" = 0 ] || fail "exit value $EXIT_CODE"
stop_x; XVFB_PID= WM_PID=

# A 640 x 480 display: full screen is 640 x 480.
start_x 640x480 || exit 1
"$game" & GAME_PID=$!
answer "Start FullScreen?" Return || fail "no start question taking Yes"
win=$(wait_window "Pelegeso Vesldurian") || fail "no full-screen window"
sleep 0.5
size=$(client_size "$win")
[ "$size" = 640x480 ] || fail "full-screen window is $size"
"$xclose" "$win"
wait_exit "$GAME_PID" || fail "the close box did not end the game"
GAME_PID=
[ "$EXIT_CODE" = 0 ] || fail "exit value $EXIT_CODE"
rm -rf "$shots"
echo "full screen at the desktop's size, scaled and barred, and on a 640x480 display: ok"
