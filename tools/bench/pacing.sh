#!/usr/bin/env bash
# Builds the benchmark and runs its pacing part under a private Xvfb with a
# window manager (openbox, which minimising needs).
# Usage: tools/bench/pacing.sh [--frames N] [--seconds S] [--overshoots N];
# BUILD_DIR and BENCH_DISPLAY choose the build folder (default build-bench)
# and the display number.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
display=${BENCH_DISPLAY:-59}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELEGESO_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target pelegeso_bench >/dev/null

Xvfb ":$display" -noreset -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wm=
trap 'kill $wm "$xvfb" 2>/dev/null; wait $wm "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.05
done
DISPLAY=":$display" openbox >/dev/null 2>&1 &
wm=$!
sleep 1

cd "$root"
# The music still plays (and costs its decoding) without a sound device.
DISPLAY=":$display" SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    "$build/tools/bench/pelegeso_bench" --pacing "$@"
