#!/bin/bash
# The link of the rules' library alone, as its linker's launcher: runs the
# link it is given and, when a name is left undefined, says why. The rules
# link nothing of the screens' side, so a rule that calls a screen (a
# function of frame/, top/ or a screen's file, declared by hand) stops here
# in every build, named.
#   $@ the link command
out=$("$@" 2>&1)
status=$?
[ -z "$out" ] || printf '%s\n' "$out" >&2
if [ $status -ne 0 ] && grep -q 'undefined reference' <<<"$out"; then
  {
    echo
    echo "The rules' library does not link alone: a rule calls what only the screens' side defines:"
    grep -o "undefined reference to \`[^']*'" <<<"$out" | sed "s/^undefined reference to \`/  /; s/'\$//" | sort -u
    echo "A rule works on the career and reaches the player through game/rules.h (tell, ask, play);"
    echo "it returns what happened, and the screen's handler shows it (cmake/rules.cmake)."
  } >&2
fi
exit $status
