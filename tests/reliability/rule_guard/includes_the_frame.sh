#!/bin/bash
# A rule's file that includes a header of frame/, the screens' frame, does
# not compile, with the guard's message: each header, those that name no
# screen among them.
#   $1 the compiler, $2 the game's sources (src/)
set -u -o pipefail
compiler=$1
src=$2
status=0
count=0
for header in "$src"/frame/*.h; do
  name=frame/${header##*/}
  out=$(printf '#include "%s"\n' "$name" |
        "$compiler" -std=c++20 -fsyntax-only -Wfatal-errors -DQUINDARO_RULE_SOURCE -I"$src" -x c++ - 2>&1)
  if [ $? -eq 0 ] || ! grep -q "a rule cannot include frame/" <<<"$out"; then
    echo "A rule that includes $name is not refused with the guard's message."
    status=1
  fi
  count=$((count + 1))
done
[ $count -gt 0 ] || { echo "no header read under $src/frame"; exit 1; }
[ $status -eq 0 ] && echo "A rule is refused each of the $count headers of frame/."
exit $status
