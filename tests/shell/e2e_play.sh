#!/usr/bin/env bash
# A short game played through the X server, as a player would: the start
# question, the title's letter blocks, Enter into the town with the weight
# panel, the 1 key hiding and showing the HUD, W rolling the ball until it has
# taken something and the last-item panel shows, and Escape ending it with 0.
# Each look is a screenshot of the game window. The game counts its movement
# in frames, and a busy machine draws fewer of them a second: every wait is
# bounded only against a hang, never by how far a fast machine gets.
set -u
game=$1 XSHOT=$2
. "$(dirname "$0")/xlib.sh"
# The last look stays for a failed run to show.
shots=$(mktemp -d)
trap stop_x EXIT
start_x 1024x768 || exit 1
cd "$(dirname "$0")/../.."
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
"$game" & GAME_PID=$!

answer "Start FullScreen?" Escape || fail "no start question taking No"
win=$(wait_window "Pelegeso Vesldurian") || fail "no game window after No"
key() { timeout 5 xdotool key --window "$win" "$1" 2>/dev/null; }
# seen WHAT TRIES CHECK X Y W H: wait_look on the game window, or the test fails.
seen() {
    local what=$1 tries=$2 check=$3
    shift 3
    wait_look "$win" "$tries" "$check" "$@" "$shots/last.ppm" ||
        fail "$what not seen: lit=$LIT colours=$COLOURS mean=$R $G $B (last look: $shots/last.ppm)"
}
weight_panel=(2 452 180 26)
item_panel=(540 400 98 78)
pink='[ "$LIT" -gt 900 ] && [ "$R" -gt $((G + 40)) ] && [ "$R" -gt $((B + 20)) ]'

# The title: the letter blocks in the middle of a black scene, no HUD panel.
seen "the title's letter blocks" 300 '[ "$LIT" -gt 150 ] && [ "$COLOURS" -gt 200 ]' 160 120 320 240
seen "a title without the weight panel" 1 '[ "$LIT" -eq 0 ]' "${weight_panel[@]}"

# Enter: the town ahead, the weight panel at the bottom left. A key sent
# before the keyboard is acquired is lost, so Enter is pressed until it works.
for _ in $(seq 120); do
    key Return
    look "$win" "${weight_panel[@]}" && eval "$pink" && break
    sleep 0.5
done
seen "the weight panel in play" 1 "$pink" "${weight_panel[@]}"
seen "the town ahead" 1 '[ "$LIT" -gt 800 ] && [ "$G" -gt "$B" ]' 0 40 640 160
seen "no last-item panel before the first pickup" 1 '[ "$LIT" -eq 0 ]' "${item_panel[@]}"

# The 1 key hides the HUD and shows it again.
key 1
seen "the HUD hidden by 1" 100 '[ "$LIT" -eq 0 ]' "${weight_panel[@]}"
key 1
seen "the HUD back after 1" 100 "$pink" "${weight_panel[@]}"

# W alone rolls the ball up the path into the litter in its way until it
# has taken a prop.
timeout 5 xdotool keydown --window "$win" w 2>/dev/null
seen "the last-item panel after rolling up the path" 600 "$pink" "${item_panel[@]}"
timeout 5 xdotool keyup --window "$win" w 2>/dev/null

key Escape
wait_exit "$GAME_PID" 10 || fail "Escape did not end the game"
GAME_PID=
[ "$EXIT_CODE" = 0 ] || fail "exit value $EXIT_CODE"
rm -rf "$shots"
echo "title, Enter, HUD toggle, a pickup and Escape through the X server: ok"
