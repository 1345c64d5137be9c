# shellcheck shell=bash
# Checks of an installed tree, shared by the install test and the package check.

# check_layout PREFIX: the launcher, the program, the data, the menu entry, the metadata, icons,
# the manual page and the docs.
check_layout() {
    local prefix=$1 f
    for f in games/pelegeso lib/pelegeso/pelegeso; do
        [ -f "$prefix/$f" ] && [ -x "$prefix/$f" ] || fail "$f is missing or not executable"
    done
    for f in share/pelegeso/Data share/applications/pelegeso.desktop \
        share/icons/hicolor/64x64/apps/pelegeso.png share/icons/hicolor/256x256/apps/pelegeso.png \
        share/man/man6/pelegeso.6.gz share/doc/pelegeso/LICENSE share/doc/pelegeso/README.md \
        share/doc/pelegeso/copyright share/doc/pelegeso/changelog.Debian.gz; do
        [ -e "$prefix/$f" ] || fail "$f is missing"
    done
    f=("$prefix"/share/metainfo/*.metainfo.xml)
    [ ${#f[@]} = 1 ] && [ -f "${f[0]}" ] || fail "not one metainfo file in share/metainfo"
}

# check_metadata FILE: appstreamcli accepts the AppStream metadata, checked offline.
check_metadata() {
    local log
    log=$(appstreamcli validate --no-net --explain "$1" 2>&1) || fail "appstreamcli does not accept $1: $log"
}

# check_manual FILE: man renders the page without complaint, with the sections a player looks for.
check_manual() {
    local out err section
    err=$(mktemp)
    out=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$1" 2>"$err" | col -b)
    [ ! -s "$err" ] || fail "man complains about $1: $(cat "$err")"
    rm -f "$err"
    for section in NAME SYNOPSIS DESCRIPTION KEYS CONTROLLER FILES ENVIRONMENT "EXIT STATUS"; do
        grep -qx "$section" <<<"$out" || fail "$1 renders without $section"
    done
}

# check_png_size FILE SIZE: a PNG file of SIZE x SIZE pixels.
check_png_size() {
    local file=$1 size=$2 w h
    [ "$(od -An -tx1 -N8 "$file" | tr -d " \n")" = 89504e470d0a1a0a ] || fail "$file is not a PNG"
    w=$((16#$(od -An -tx1 -j16 -N4 "$file" | tr -d " \n")))
    h=$((16#$(od -An -tx1 -j20 -N4 "$file" | tr -d " \n")))
    [ "${w}x$h" = "${size}x$size" ] || fail "$file is ${w}x$h, not ${size}x$size"
}

# check_desktop_entry FILE: the menu entry starts the command pelegeso under the game's name.
check_desktop_entry() {
    local file=$1 line
    for line in "Name=Pelegeso Vesldurian" "Exec=pelegeso" "Icon=pelegeso" \
        "Categories=Game;ArcadeGame;"; do
        grep -qxF "$line" "$file" || fail "$file lacks $line"
    done
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$file" || fail "$file does not validate"
    fi
}

# check_doc_links ROOT: every relative link of every Markdown file below ROOT (inline links and
# pictures, and reference definitions) names a file that exists below ROOT.
check_doc_links() {
    local prefix md target path dead=
    prefix=$(readlink -f "$1")
    while IFS= read -r md; do
        while IFS= read -r target; do
            target=${target%%#*}
            case $target in "" | /* | [a-zA-Z]*:*) continue ;; esac
            path=$(readlink -m "$(dirname "$md")/$target")
            case $path in "$prefix"/*) [ -f "$path" ] && continue ;; esac
            dead+=" ${md#"$prefix"/} -> $target;"
        done < <(grep -oE '\]\([^) ]+|^ *\[[^]]+\]: *[^ ]+' "$md" | sed -E 's/^(\]\(| *\[[^]]+\]: *)//')
    done < <(find "$prefix" -name '*.md')
    [ -z "$dead" ] || fail "dead links in the installed documents:$dead"
}
