#!/usr/bin/env bash
# Sets everything up on a Debian machine, builds, and runs the whole test
# suite headless under a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh test

# Tests on explicitly: the play script may have configured this folder without them.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELEGESO_TESTS=ON \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
cmake --build build -j"$(nproc)"

# The house naming rules over the project's own code: no finding allowed.
bash tools/tidy.sh build

# A private X server for the tests, unless one is given.
if [ -z "${PELEGESO_TEST_DISPLAY:-}" ]; then
    . tools/xvfb.sh
    trap stop_x EXIT
    start_x 1024x768
else
    export DISPLAY=$PELEGESO_TEST_DISPLAY
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

ctest --test-dir build --output-on-failure --no-tests=error -j2 --timeout 300

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
# Leaks are reported for our code; the build's own suppressions name third-party
# libraries only (tests/sanitizer_defaults.cpp).
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELEGESO_SANITIZE=ON -DPELEGESO_TESTS=ON
cmake --build build-asan -j"$(nproc)"
ctest --test-dir build-asan --output-on-failure --no-tests=error -j2 --timeout 600

# The readers of the Data folder and the number format under libFuzzer (clang),
# each for a bounded time; tests/fuzz/README.md tells how to run them longer.
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DPELEGESO_FUZZ=ON -DPELEGESO_SANITIZE=ON -DPELEGESO_TOOLS=OFF
cmake --build build-fuzz -j"$(nproc)" --target fuzz_all
bash tests/fuzz/run.sh build-fuzz "${PELEGESO_FUZZ_SECONDS:-30}"

# As root (as in CI): the Debian package installed on this machine with apt-get,
# started once and removed again.
if [ "$(id -u)" -ne 0 ]; then
    echo "package check skipped: installing the package needs root"
elif dpkg-query -W -f='${Status}' pelegeso 2>/dev/null | grep -q 'install ok installed'; then
    echo "package check skipped: pelegeso is installed on this machine already"
else
    bash packaging/ci-check.sh build
fi
