#!/usr/bin/env bash
# Runs one test of a sanitizer build under many heap layouts and counts the
# runs that crash, with the runtime's __tls_get_addr hook on (as this Debian
# release's runtime has it by default) and off (the build's own setting):
#   tests/layout/run.sh <sanitizer build dir> [layouts] [test binary] [filter]
# Defaults: 256 layouts of core_carried_test's Unrolled case, which loads
# Mesa's llvmpipe and with it libLLVM's dynamic TLS. Needs DISPLAY. Not part
# of the suite: it takes a few minutes.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(cd "$1" && pwd)"
layouts=${2:-256}
binary=${3:-$build/tests/core/core_carried_test}
filter=${4:-Rolls/CoreCarried.PropsAreDrawnWhereTheRulesPutThem/Unrolled}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
gcc -shared -fPIC -O1 -o "$work/shift_heap.so" "$here/shift_heap.c"
# The sanitizer runtime must come first among the loaded libraries.
preload="$(gcc -print-file-name=libasan.so) $work/shift_heap.so"

# One run: "crash", "fail" (the test itself failed) or "pass".
run_once() {
    local shift=$1 options=$2 log="$work/run.log"
    if (cd "$root" && LAYOUT_SHIFT=$shift LD_PRELOAD=$preload ASAN_OPTIONS=$options \
            PELEGESO_SOURCE_DIR="$root" PELEGESO_BINARY_DIR="$build" SDL_AUDIODRIVER=dummy \
            timeout -k 5 120 "$binary" --gtest_filter="$filter") >"$log" 2>&1; then
        echo pass
    elif grep -q "LeakSanitizer has encountered a fatal error\|SEGV\|signal 11" "$log"; then
        echo crash
    else
        echo fail
    fi
}

for hook in 1 0; do
    # The environment's options come after the build's built-in ones and win.
    options="detect_leaks=1:intercept_tls_get_addr=$hook"
    declare -A counts=([pass]=0 [fail]=0 [crash]=0)
    crashed=()
    for ((shift = 0; shift < layouts; ++shift)); do
        outcome=$(run_once "$shift" "$options")
        counts[$outcome]=$((counts[$outcome] + 1))
        [ "$outcome" = crash ] && crashed+=("$shift")
    done
    echo "intercept_tls_get_addr=$hook: $layouts layouts, ${counts[pass]} passed," \
        "${counts[fail]} failed, ${counts[crash]} crashed${crashed:+ (shifts ${crashed[*]})}"
    unset counts
done
