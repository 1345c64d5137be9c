#!/usr/bin/env bash
# The install rule's choice of documents and the dead-link check, on a small tree of Markdown
# files: the chosen files are the README and everything it links to, followed through linked
# Markdown files, so an installed copy of them has working links; each kind of dead link is
# reported and web addresses and anchors are left alone.
set -u
cmake=${1:-cmake}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
. "$source_dir/tests/shell/xlib.sh"
. "$source_dir/tests/packaging/layout.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

src=$tmp/src
mkdir -p "$src/docs" "$src/tools/town" "$src/unlinked"
cat >"$src/README.md" <<'MD'
# Game
![The title](docs/title.png) and [the town](tools/town/README.md#plan "the town tools").
Web [pages](https://example.org/a.md), [mail](mailto:a@example.org) and [anchors](#game) stay.
[licence]: LICENSE
MD
printf '[Back](../../README.md) ![Plan](plan.png) ![Title](../../docs/title.png)\n' >"$src/tools/town/README.md"
touch "$src/LICENSE" "$src/docs/title.png" "$src/tools/town/plan.png" "$src/unlinked/notes.md"
cat >"$tmp/choose.cmake" <<CMAKE
cmake_minimum_required(VERSION 3.20)
set(CMAKE_SOURCE_DIR "$src")
include("$source_dir/packaging/docs.cmake")
pelegeso_doc_files(files README.md)
list(JOIN files " " files)
message("\${files}")
CMAKE
chosen=$("$cmake" -P "$tmp/choose.cmake" 2>&1)
expected="README.md docs/title.png tools/town/README.md LICENSE tools/town/plan.png"
[ "$chosen" = "$expected" ] || fail "chose '$chosen', not '$expected'"

# The chosen files, installed: no dead link.
for f in $chosen; do
    mkdir -p "$tmp/installed/$(dirname "$f")" && cp "$src/$f" "$tmp/installed/$f"
done
(check_doc_links "$tmp/installed") || fail "a dead link was reported in a whole tree"

# Each dead link, added to the installed README, is reported.
touch "$tmp/outside.md"
mkdir "$tmp/installed/folder"
for link in "[gone](gone.md)" "![gone](docs/gone.png#top)" "[out](../outside.md)" \
    "[folder](folder)" "[ref]: tools/gone.md"; do
    cp "$tmp/installed/README.md" "$tmp/readme.keep"
    printf '%s\n' "$link" >>"$tmp/installed/README.md"
    if (check_doc_links "$tmp/installed") 2>/dev/null; then
        fail "the dead link $link was not reported"
    fi
    mv "$tmp/readme.keep" "$tmp/installed/README.md"
done
echo "documents chosen with their links, dead links reported: ok"
