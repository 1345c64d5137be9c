#!/usr/bin/env bash
# packaging/ci-check.sh BUILD_DIR
# Builds the Debian package from a built tree and runs lintian over it; installs it on this
# machine with apt-get; checks the installed menu entry, AppStream metadata, manual page and
# documents' links; starts the game once through the command of its menu entry under a private
# X server (answers the start question, closes the window), checks exit 0; and purges the
# package again, checking that none of its files is left. Needs root, and the game not
# installed already.
set -u
[ $# = 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd) || exit 2
source_dir=$(cd "$(dirname "$0")/.." && pwd)
. "$source_dir/tests/shell/xlib.sh"
. "$source_dir/tests/packaging/layout.sh"
[ "$(id -u)" = 0 ] || fail "needs root: it installs and removes a package"
dpkg-query -W -f='${Status}' pelegeso 2>/dev/null | grep -q installed &&
    fail "pelegeso is installed already; remove it first"
xclose=$build/tests/shell/xclose
[ -x "$xclose" ] || fail "no $xclose: build the tree with its tests first"
for tool in lintian appstreamcli desktop-file-validate man; do
    command -v "$tool" >/dev/null || fail "no $tool: run tools/deps.sh test first"
done
export DEBIAN_FRONTEND=noninteractive

tmp=$(mktemp -d)
chmod 755 "$tmp" # apt reads the local package as its own unprivileged user
installed=
cleanup() {
    stop_x
    [ -n "$installed" ] && timeout 300 apt-get purge -y -qq pelegeso >/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

(cd "$build" && timeout 600 cpack -G DEB -B "$tmp") >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log"; fail "cpack failed"; }
debs=("$tmp"/pelegeso_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no pelegeso .deb"

# Warnings that are meant (the README's packaging notes say why): the package is not in
# Debian, so its first changelog entry closes no bug asking for it.
timeout 300 lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs \
    "${debs[0]}" >"$tmp/lintian.log" 2>&1 || { cat "$tmp/lintian.log"; fail "lintian found faults"; }

installed=1
timeout 600 apt-get install -y -qq "${debs[0]}" >"$tmp/apt.log" 2>&1 ||
    { cat "$tmp/apt.log"; fail "apt-get could not install ${debs[0]}"; }
files=$(dpkg-query -L pelegeso)

entry=/usr/share/applications/pelegeso.desktop
check_desktop_entry "$entry"
check_metadata /usr/share/metainfo/*pelegeso*.metainfo.xml
check_manual /usr/share/man/man6/pelegeso.6.gz
check_doc_links /usr/share/doc/pelegeso
# The menu's command, found on the search path of a player's session (root's has no games).
player_path=$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' /etc/login.defs)
player_path=${player_path:-/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games}
command=$(sed -n 's/^Exec=//p' "$entry")
[ "$(PATH=$player_path command -v "$command")" = /usr/games/pelegeso ] ||
    fail "the menu entry's command '$command' is not /usr/games/pelegeso"
start_x 1024x768 || exit 1
cd "$tmp" || exit 1
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} PATH=$player_path "$command" </dev/null &
GAME_PID=$!
answer "Start FullScreen?" Escape || fail "no start question taking No"
win=$(wait_window "Pelegeso Vesldurian") || fail "no game window after No"
[ "$(readlink "/proc/$GAME_PID/cwd")" = /usr/share/pelegeso ] || fail "the game does not run in /usr/share/pelegeso"
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended by itself"
"$xclose" "$win"
wait_exit "$GAME_PID" || fail "the close request did not end the game"
GAME_PID=
[ "$EXIT_CODE" = 0 ] || fail "exit value $EXIT_CODE"
cd /

timeout 300 apt-get purge -y -qq pelegeso >/dev/null || fail "apt-get could not purge the package"
installed=
left=$(while IFS= read -r f; do
    case $f in /usr/share/pelegeso* | /usr/lib/pelegeso* | /usr/share/doc/pelegeso* | /usr/games/pelegeso) ;;
    *) [ -d "$f" ] && continue ;; # folders shared with other packages
    esac
    [ -e "$f" ] && echo "$f"
done <<<"$files")
[ -z "$left" ] || fail "purging the package left: $left"
dpkg-query -W -f='${Status}' pelegeso 2>/dev/null | grep -q installed && fail "dpkg still lists pelegeso"
echo "package: lintian clean, installed with apt-get, metadata, manual and links checked, started from its menu command, closed with 0, purged: ok"
