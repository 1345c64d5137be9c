#!/usr/bin/env bash
# Installs what the game needs from Debian's packages: "play" for building and
# running it and making its Debian package, "test" for that plus the headless
# test tools and the package's checkers (the README's screenshots need the same;
# "shots" is another name for it).
set -euo pipefail

want=(build-essential cmake pkg-config
      libsdl2-dev libsdl2-mixer-dev libpng-dev zlib1g-dev
      libfreetype-dev libfontconfig-dev fonts-urw-base35 fonts-dejavu-core
      libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri dpkg-dev file)
mode=${1:-play}
if [ "$mode" = test ] || [ "$mode" = shots ]; then
    want+=(xvfb xdotool x11-utils x11-apps libx11-dev googletest libgtest-dev lame fontconfig
           clang clang-tidy libclang-rt-14-dev desktop-file-utils valgrind lintian appstream man-db openbox
           imagemagick gdb)
fi

missing=()
for pkg in "${want[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
