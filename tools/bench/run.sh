#!/usr/bin/env bash
# Builds the frame benchmark and runs it under a private Xvfb at 640 x 480.
# The late-game scenes follow the route the town checker writes for the
# shipped town. Usage: tools/bench/run.sh [benchmark options]; BUILD_DIR
# chooses the build folder (default build-bench).
set -euo pipefail
. "$(dirname "$0")/build.sh"
build_bench pelegeso_bench town_check
route=$build/route.txt
(cd "$root" && "$build/tools/town/town_check" --route-out "$route" >/dev/null) ||
    echo "town_check reports problems with the town; its route is timed as written" >&2

. "$root/tools/xvfb.sh"
trap stop_x EXIT
start_x 640x480

cd "$root"
# The music still plays (and costs its decoding) without a sound device.
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    "$build/tools/bench/pelegeso_bench" --route "$route" "$@"
