#!/usr/bin/env bash
# Runs one test of a sanitizer build under many heap layouts and counts the
# runs that crash, with the runtime's __tls_get_addr hook on (as this Debian
# release's runtime has it by default) and off (the build's own setting):
#   tests/layout/run.sh <sanitizer build dir> [layouts] [test binary] [filter]
# Defaults: 256 layouts of ball_DrawPelegeso_test's Unrolled case, which loads
# Mesa's llvmpipe and with it libLLVM's dynamic TLS. JOBS runs (default 2)
# go at once. Needs DISPLAY. Not part of the suite: it takes a long while.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(cd "$1" && pwd)"
layouts=${2:-256}
binary=${3:-$build/tests/ball/ball_DrawPelegeso_test}
filter=${4:-Rolls/CoreCarried.PropsAreDrawnWhereTheRulesPutThem/Unrolled}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
gcc -shared -fPIC -O1 -o "$work/shift_heap.so" "$here/shift_heap.c"
# The sanitizer runtime must come first among the loaded libraries.
export LD_PRELOAD_LIST="$(gcc -print-file-name=libasan.so) $work/shift_heap.so"
export ROOT=$root BUILD=$build BINARY=$binary FILTER=$filter WORK=$work

# One run: prints the shift and "pass", "crash" (the leak check's fatal
# error at exit) or "fail <exit status>".
run_once() {
    local shift=$1 options=$2 log="$WORK/$1.log" status=0
    (cd "$ROOT" && LAYOUT_SHIFT=$shift LD_PRELOAD=$LD_PRELOAD_LIST ASAN_OPTIONS=$options \
        PELEGESO_SOURCE_DIR="$ROOT" SDL_AUDIODRIVER=dummy \
        timeout -k 5 300 "$BINARY" --gtest_filter="$FILTER") >"$log" 2>&1 || status=$?
    if [ "$status" = 0 ]; then
        echo "$shift pass"
    elif grep -q "LeakSanitizer has encountered a fatal error" "$log"; then
        echo "$shift crash"
    else
        echo "$shift fail $status"
    fi
}
export -f run_once

for hook in 1 0; do
    # The environment's options are read after the build's built-in ones.
    options="detect_leaks=1:intercept_tls_get_addr=$hook"
    seq 0 $((layouts - 1)) | xargs -P "${JOBS:-2}" -I{} bash -c 'run_once "$@"' _ {} "$options" \
        >"$work/outcomes"
    sort -n "$work/outcomes" | awk -v hook="$hook" -v layouts="$layouts" '
        { count[$2]++ }
        $2 == "crash" { crashed = crashed " " $1 }
        $2 == "fail" { failed = failed " " $1 "(exit " $3 ")" }
        END {
            printf "intercept_tls_get_addr=%s: %d layouts, %d passed, %d crashed%s, %d failed otherwise%s\n",
                hook, layouts, count["pass"], count["crash"], crashed ? " (shifts" crashed ")" : "",
                count["fail"], failed ? " (shifts" failed ")" : ""
        }'
done
