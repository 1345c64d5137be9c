#!/usr/bin/env bash
# Builds the presentation benchmark and runs it: the cost of showing the
# 640 x 480 frame at 640 x 480, 1280 x 960, 1920 x 1080 and 3840 x 2160 (on a
# 3840 x 2160 Xvfb), then the paced loop in early play at full screen on a
# 1920 x 1080 Xvfb with a window manager; each in one pass and in the two
# blits it replaced. BUILD_DIR as for run.sh.
set -euo pipefail
. "$(dirname "$0")/build.sh"
build_bench pelegeso_present_bench

. "$root/tools/xvfb.sh"
trap stop_x EXIT
# on_screen SIZE COMMAND...: runs COMMAND on a fresh Xvfb of that size.
on_screen() {
    local size=$1
    shift
    start_x "$size"
    "$@"
    stop_x
}
with_wm() {
    start_wm
    "$@"
}

cd "$root"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
on_screen 3840x2160 "$build/tools/bench/pelegeso_present_bench" --sizes
on_screen 1920x1080 with_wm "$build/tools/bench/pelegeso_present_bench" --play
on_screen 1920x1080 with_wm "$build/tools/bench/pelegeso_present_bench" --play --two-blits
