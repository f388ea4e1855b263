#!/usr/bin/env bash
# Copies into assets-src/ each flag or icon a drawing of tools/lib/ uses and
# the tree lacks, from the npm packages at the versions
# tools/package-lock.json pins, and removes the ones no drawing uses.
# The only asset step that reaches the network (the npm registry):
# tools/make-assets.sh then works from the tree alone.
# Needs node and npm. Run from anywhere: bash tools/add-svg-sources.sh
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

cp "$HERE/package.json" "$HERE/package-lock.json" "$TMP/"
npm ci --prefix "$TMP" --ignore-scripts --no-audit --no-fund
node "$HERE/lib/sources.js" "$TMP/node_modules"
