#!/usr/bin/env bash
# The real program with a gamecontrollerdb.txt beside it that is garbage, and
# then with a pipe in its place that no one writes to: the game starts either
# way and Escape ends it.
set -u
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$game" "$dir/pelegeso"
for _ in $(seq 200); do printf '\001\377,,start:b99,platform:Linux\n,:\n'; done >"$dir/gamecontrollerdb.txt"
bash "$(dirname "$0")/e2e_escape.sh" "$dir/pelegeso" || exit 1
rm "$dir/gamecontrollerdb.txt"
mkfifo "$dir/gamecontrollerdb.txt"
bash "$(dirname "$0")/e2e_escape.sh" "$dir/pelegeso"
