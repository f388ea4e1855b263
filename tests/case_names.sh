#!/bin/bash
# Every parametrised case's value prints as words a reader tells apart
# (a PrintTo of its type), never as its bytes («16-byte object <01-00 …>»):
# each test program's list of its tests shows every value.
# usage: case_names.sh <test program>...
set -euo pipefail
bad=0
for program in "$@"; do
    list=$("$program" --gtest_list_tests) || { echo "FAIL: ${program##*/} does not list its tests" >&2; exit 1; }
    if grep -F -- "-byte object <" <<<"$list" | sed "s|^|${program##*/}: |" >&2; then bad=1; fi
done
[ "$bad" -eq 0 ] || { echo "FAIL: the cases above print their bytes: give their type a PrintTo" >&2; exit 1; }
echo "case names: ok ($# programs)"
