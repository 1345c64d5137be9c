#!/usr/bin/env bash
# Checks the project's own code against the house naming rules (.clang-tidy)
# with clang-tidy, every file of BUILD_DIR's compile_commands.json (configure
# with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON), one file a core at a time. Fails
# on any finding.
# Usage: tools/tidy.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
[ -f "$build/compile_commands.json" ] ||
    { echo "no $build/compile_commands.json: configure with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON" >&2; exit 1; }
start=$(date +%s)
# Only sources under the repository, none that the build generates.
run-clang-tidy -p "$build" -quiet -j "$(nproc)" "^$root/(?!${build##*/}/)" >"$build/tidy.log" 2>&1 || status=$?
# run-clang-tidy always asks for colours: take them out for the log.
sed 's/\x1b\[[0-9;]*m//g' "$build/tidy.log" | grep -E '(warning|error): ' | sort -u || true
echo "clang-tidy: $(( $(date +%s) - start )) s, exit ${status:-0}"
exit "${status:-0}"
