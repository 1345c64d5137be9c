#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks what it holds and what it needs:
# the installed layout under /usr, nothing from outside the game's own folders, the libraries
# (with versions) and the font it depends on, the changelog's version and the documents' links.
# cpack first brings the build tree up to date.
set -u
build=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
. "$source_dir/tests/shell/xlib.sh"
. "$source_dir/tests/packaging/layout.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

if ! (cd "$build" && cpack -G DEB -B "$tmp") >"$tmp/cpack.log" 2>&1; then
    cat "$tmp/cpack.log"
    tail -20 "$tmp"/_CPack_Packages/*/DEB/PreinstallOutput.log 2>/dev/null # the build cpack ran first
    fail "cpack failed"
fi
debs=("$tmp"/pelegeso_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single pelegeso .deb"
deb=${debs[0]}
dpkg-deb -x "$deb" "$tmp/root"

[ "$(dpkg-deb -f "$deb" Package)" = pelegeso ] || fail "wrong package name"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "wrong section"
depends=$(dpkg-deb -f "$deb" Depends)
declared=$(tr ",|" "\n\n" <<<"$depends" | sed "s/(.*)//; s/ //g")
for pkg in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libpng16-16 libfreetype6 libfontconfig1 libgl1 \
    libglu1-mesa fonts-urw-base35; do
    grep -qxF "$pkg" <<<"$declared" || fail "Depends lacks $pkg: $depends"
done
# The linked libraries with the least versions their shlibs files ask for.
for pkg in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libpng16-16 libfreetype6 libfontconfig1; do
    grep -qE "(^|, )${pkg//+/\\+} \(>= [^)]+\)" <<<"$depends" || fail "Depends has no version of $pkg: $depends"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$(zcat "$tmp/root/usr/share/doc/pelegeso/changelog.Debian.gz" 2>/dev/null |
    sed -n '1s/^pelegeso (\([^)]*\)).*/\1/p')" ] || fail "the changelog's last entry is not the package's version"

contents=$(dpkg-deb -c "$deb")
outside=$(awk '{print $6}' <<<"$contents" | grep -vE '^\./(usr/?)?$' |
    grep -vE '^\./usr/(games/|games/pelegeso|lib/|lib/pelegeso/.*|share/|share/pelegeso/.*|share/applications/.*|share/icons/.*|share/doc/|share/doc/pelegeso/.*|share/man/|share/man/man6/|share/man/man6/pelegeso\.6\.gz|share/metainfo/|share/metainfo/[a-z.]+\.metainfo\.xml)$')
[ -z "$outside" ] || fail "the package holds files of others: $outside"
for f in ./usr/games/pelegeso ./usr/lib/pelegeso/pelegeso; do
    awk -v f="$f" '$6 == f && $1 ~ /^-rwxr-xr-x$/ && $2 == "root/root" {found = 1} END {exit !found}' \
        <<<"$contents" || fail "$f is not a root-owned executable in the package"
done

check_layout "$tmp/root/usr"
diff -r "$source_dir/Data" "$tmp/root/usr/share/pelegeso/Data" >/dev/null || fail "Data is not packed whole"
check_doc_links "$tmp/root"
echo "package contents and dependencies: ok"
