#!/usr/bin/env bash
# Regenerates every picture and sound of the game into assets/, and the
# generated part of assets/CREDITS.md.
#
# Needs: node + npm, rsvg-convert (librsvg2-bin), ImageMagick 6, sox,
# espeak-ng, fonts-liberation2, apt-get (for the recordings).
# Run from anywhere: tools/make-assets.sh
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(dirname "$HERE")
ASSETS=$ROOT/assets
CACHE=$HERE/cache
BUILD=$HERE/build

# Debian packages with the recordings, pinned.
DEBS=("tuxfootball=0.3.1-7:tuxfootball" "etw-data=3.6+svn162-6:etw")

for tool in node npm rsvg-convert /usr/bin/convert sox espeak-ng apt-get dpkg-deb bc; do
    command -v "$tool" >/dev/null || { echo "make-assets: $tool is missing" >&2; exit 1; }
done
fc-list : family | grep "Liberation Sans" >/dev/null || { echo "make-assets: fonts-liberation2 is missing" >&2; exit 1; }

# npm sources (flags, icons), exactly as locked.
if [ ! -d "$HERE/node_modules/flag-icons" ]; then
    npm ci --prefix "$HERE" --no-audit --no-fund
fi

# The recordings: download the pinned packages once and unpack them.
mkdir -p "$CACHE"
for entry in "${DEBS[@]}"; do
    spec=${entry%%:*}
    dest=$CACHE/${entry##*:}
    if [ ! -d "$dest" ]; then
        (cd "$CACHE" && apt-get download "$spec")
        pkg=${spec%%=*}
        dpkg-deb -x "$CACHE/${pkg}"_*.deb "$dest"
    fi
done

mkdir -p "$ASSETS"
rm -rf "$BUILD"
mkdir -p "$BUILD"

bash "$HERE/lib/sounds.sh" "$CACHE" "$ASSETS" "$BUILD/sound"
node "$HERE/lib/render.js" "$ASSETS" "$BUILD/svg"
# the shot practice's target: a white ring on green
convert -size 96x96 xc:'#2e8b3e' -fill none -stroke white -strokewidth 8 -draw "circle 48,48 48,14" \
    -stroke white -strokewidth 4 -draw "circle 48,48 48,36" "$ASSETS/tor_target.png"
node "$HERE/lib/credits.js" "$ASSETS"
# the icon of the desktop's menu
node "$HERE/lib/app_icon.js" "$ROOT/desktop/icons" "$BUILD/icon"
echo "make-assets: done"
