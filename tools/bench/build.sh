# Sourced by the benchmark scripts: build_bench TARGET... configures the
# benchmark's release build with debug symbols (in BUILD_DIR, default
# build-bench) and builds the targets; $root and $build name the source tree
# and that build folder.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${BUILD_DIR:-$root/build-bench}

build_bench() {
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELEGESO_TESTS=OFF >/dev/null
    cmake --build "$build" -j2 --target "$@" >/dev/null
}
