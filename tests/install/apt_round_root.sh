#!/bin/bash
# tests/install/apt_round.sh run by anyone but root stops at once and says
# it needs root and how to run it, before it looks for any tool: a user's
# PATH has no /usr/sbin, and the round must not blame a missing useradd.
# `id` is a stand-in (a user's id); the PATH holds nothing else.
# usage: apt_round_root.sh <source dir>
set -euo pipefail
source=$1
. "$source/tests/install/common.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat >"$work/bin/id" <<'STUB'
#!/bin/sh
[ "$1" = -u ] && echo 1000
STUB
chmod +x "$work/bin/id"
status=0
env -i PATH="$work/bin" /bin/bash "$source/tests/install/apt_round.sh" "$work" "$source" >"$work/out" 2>&1 ||
    status=$?
why=""
[ "$status" -eq 1 ] || why="$why exit $status, not 1;"
grep -q "needs root" "$work/out" || why="$why no word that it needs root;"
grep -qF "sudo bash tests/install/apt_round.sh build ." "$work/out" || why="$why not how to run it;"
! grep -qi "missing\|not found" "$work/out" || why="$why a tool blamed;"
if [ -n "$why" ]; then
    sed 's/^/    output: /' "$work/out" >&2
    fail "apt_round.sh as a user:$why"
fi
echo "apt round as a user: stops at once, asking for root"
