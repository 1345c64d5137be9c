#!/usr/bin/env bash
# Takes the README's screenshots from the real game under a private X server:
# the title once its overlay shows, and play after a short roll.
# Usage: tools/screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh shots
build=${1:-build}
. tests/shell/xlib.sh
trap stop_x EXIT
start_x 640x480

shot() { xwd -root -silent | convert xwd:- -crop 640x480+0+0 +repage "$1"; }
hold() { xdotool keydown --window "$win" "$1" 2>/dev/null; sleep "$2"; xdotool keyup --window "$win" "$1" 2>/dev/null; }

"$build/pelegeso" >/dev/null 2>&1 & GAME_PID=$!
answer "Start FullScreen?" Escape
win=$(wait_window "Pelegeso Vesldurian")
sleep "${TITLE_WAIT:-14}"
shot docs/title.png

xdotool key --window "$win" Return 2>/dev/null
sleep 0.5
# Up the main path with W alone, over the litter that lies in the ball's way
# from the first step, and a step back to see the town.
hold w 1.8
hold e 0.6
shot docs/play.png
"$build/tests/shell/xclose" "$win" 2>/dev/null || kill "$GAME_PID"
