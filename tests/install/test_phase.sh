#!/bin/bash
# scripts/test-phase over a build of its own: many passing tests (enough
# that the list of the slowest outgrows a pipe), then one failing test.
# usage: test_phase.sh <source dir>
set -euo pipefail
source=$1
. "$source/tests/install/common.sh"
work=$(realpath "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT
fake=$work/build
mkdir -p "$fake"
: >"$fake/build.ninja"
long=$(printf 'x%.0s' $(seq 1 200))
for i in $(seq 1 600); do
    echo "add_test(passes.$i.$long true)"
done >"$fake/CTestTestfile.cmake"
status=0
JOBS=4 "$source/scripts/test-phase" "$fake" >"$work/out" 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat "$work/out" >&2; fail "scripts/test-phase exited $status when every test passed"; }
grep -qx "100% tests passed, 0 tests failed out of 600" "$work/out" || { cat "$work/out" >&2; fail "no line of the tests passed"; }
[ "$(grep -c '^ *[0-9.]* s  passes\.' "$work/out")" -eq 8 ] || { cat "$work/out" >&2; fail "not the eight slowest"; }
echo "add_test(fails false)" >>"$fake/CTestTestfile.cmake"
status=0
JOBS=4 "$source/scripts/test-phase" "$fake" >"$work/out" 2>&1 || status=$?
[ "$status" -ne 0 ] || { cat "$work/out" >&2; fail "scripts/test-phase exited 0 when a test failed"; }
grep -q "fails .*Failed" "$work/out" || { cat "$work/out" >&2; fail "the failing test is not named"; }
echo "test-phase: 0 on a pass, $status on a failure"
