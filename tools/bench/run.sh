#!/usr/bin/env bash
# Builds the frame benchmark and runs it under a private Xvfb at 640 x 480.
# The late-game scenes follow the route the town checker writes for the
# shipped town. Usage: tools/bench/run.sh [benchmark options]; BUILD_DIR and
# BENCH_DISPLAY choose the build folder (default build-bench) and the display
# number.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
display=${BENCH_DISPLAY:-59}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELEGESO_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target pelegeso_bench town_check >/dev/null
route=$build/route.txt
(cd "$root" && "$build/tools/town/town_check" --route-out "$route" >/dev/null) ||
    echo "town_check reports problems with the town; its route is timed as written" >&2

Xvfb ":$display" -noreset -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.05
done

cd "$root"
# The music still plays (and costs its decoding) without a sound device.
DISPLAY=":$display" SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    "$build/tools/bench/pelegeso_bench" --route "$route" "$@"
