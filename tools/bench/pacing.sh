#!/usr/bin/env bash
# Builds the benchmark and runs its pacing part under a private Xvfb with a
# window manager (openbox, which minimising needs).
# Usage: tools/bench/pacing.sh [--frames N] [--seconds S] [--overshoots N];
# BUILD_DIR chooses the build folder (default build-bench).
set -euo pipefail
. "$(dirname "$0")/build.sh"
build_bench pelegeso_bench

. "$root/tools/xvfb.sh"
trap stop_x EXIT
start_x 1024x768
start_wm

cd "$root"
# The music still plays (and costs its decoding) without a sound device.
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    "$build/tools/bench/pelegeso_bench" --pacing "$@"
