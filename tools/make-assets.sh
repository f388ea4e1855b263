#!/usr/bin/env bash
# Regenerates every picture and sound of the game into assets/, the
# generated part of assets/CREDITS.md and the desktop's icon, from the tree
# alone: it never uses the network.
#
# The pictures are drawn by tools/lib/*.js over the flags and icons in
# assets-src/ (one SVG file each, as the npm packages pinned in
# tools/package-lock.json hold them; tools/add-svg-sources.sh copies in one
# that a drawing newly uses). The same tools give the same bytes: Debian 12
# gives the committed ones (librsvg 2.54.7, ImageMagick 6.9.11, sox 14.4.2).
#
# The sounds mix recordings of two Debian game packages at pinned versions:
# installed, or their .deb files in tools/cache/. Without them the sounds
# in assets/ are kept as they are and the rest is made all the same.
#
# Needs Debian's nodejs, librsvg2-bin, imagemagick (6), fonts-liberation2;
# for the sounds also sox, espeak-ng, bc: `scripts/install-deps assets`.
# Run from anywhere: tools/make-assets.sh
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(dirname "$HERE")
ASSETS=$ROOT/assets
CACHE=$HERE/cache
BUILD=$HERE/build

# Debian packages with the recordings, pinned: package=version:folder.
DEBS=("tuxfootball=0.3.1-7:tuxfootball" "etw-data=3.6+svn162-6:etw")

for tool in node rsvg-convert /usr/bin/convert; do
    command -v "$tool" >/dev/null || { echo "make-assets: $tool is missing (scripts/install-deps assets)" >&2; exit 1; }
done
fc-list : family | grep "Liberation Sans" >/dev/null ||
    { echo "make-assets: fonts-liberation2 is missing (scripts/install-deps assets)" >&2; exit 1; }

# Every flag and icon the drawings use is in assets-src/, and nothing else.
node "$HERE/lib/sources.js"

mkdir -p "$ASSETS"
rm -rf "$BUILD"
mkdir -p "$BUILD"

# The recordings of one pinned package, added to `roots` as the folder that
# holds their usr/: / for the installed package when it has that version,
# else its .deb from tools/cache/ unpacked. Fails when neither is at hand.
roots=()
recordings() {
    local pkg=${1%%=*} version=${1#*=} dest=$BUILD/rec/$2 deb
    if [ "$(dpkg-query -W -f '${Version}' "$pkg" 2>/dev/null || true)" = "$version" ]; then
        roots+=(/)
        return 0
    fi
    deb=$(find "$CACHE" -maxdepth 1 -name "${pkg}_${version}_*.deb" 2>/dev/null | head -n 1)
    [ -n "$deb" ] || return 1
    # (set -e does not reach into a function called before ||)
    mkdir -p "$dest" && dpkg-deb -x "$deb" "$dest" || { echo "make-assets: cannot unpack $deb" >&2; exit 1; }
    roots+=("$dest")
}

for entry in "${DEBS[@]}"; do
    recordings "${entry%%:*}" "${entry##*:}" || break
done
if [ ${#roots[@]} -eq ${#DEBS[@]} ]; then
    for tool in sox espeak-ng bc; do
        command -v "$tool" >/dev/null || { echo "make-assets: $tool is missing (scripts/install-deps assets)" >&2; exit 1; }
    done
    bash "$HERE/lib/sounds.sh" "${roots[0]}" "${roots[1]}" "$ASSETS" "$BUILD/sound"
else
    echo "make-assets: sounds kept as they are: the recordings are neither installed nor in tools/cache/" \
        "(for them: mkdir -p tools/cache && cd tools/cache && apt-get download ${DEBS[*]%%:*})" >&2
fi

node "$HERE/lib/render.js" "$ASSETS" "$BUILD/svg"
# the shot practice's target: a white ring on green, with no time stamps
/usr/bin/convert -size 96x96 xc:'#2e8b3e' -fill none -stroke white -strokewidth 8 -draw "circle 48,48 48,14" \
    -stroke white -strokewidth 4 -draw "circle 48,48 48,36" \
    -strip -define png:exclude-chunks=date,time "$ASSETS/tor_target.png"
node "$HERE/lib/credits.js" "$ASSETS"
# the icon of the desktop's menu
node "$HERE/lib/app_icon.js" "$ROOT/desktop/icons" "$BUILD/icon"
echo "make-assets: done"
