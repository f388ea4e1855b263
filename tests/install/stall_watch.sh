#!/bin/bash
# The package build's watch: a step that keeps writing runs to its end and
# keeps its status, however long it takes; one that stops writing is
# stopped, with everything it started.
# usage: stall_watch.sh <source dir>
set -euo pipefail
. "$1/tests/install/common.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Slow but moving: 2 s of lines, twice the limit, each well inside it.
status=0
run_watched 1 "$work/slow.log" bash -c 'for i in $(seq 20); do echo "$i"; sleep 0.1; done; exit 7' || status=$?
[ "$status" -eq 7 ] || fail "a moving step ended with $status, not its own 7: $(tail -n 2 "$work/slow.log")"
[ "$(grep -c '^[0-9]*$' "$work/slow.log")" -eq 20 ] || fail "a moving step was cut short: $(tail -n 2 "$work/slow.log")"

# Standing still, with a child of its own: both are stopped.
status=0
run_watched 1 "$work/still.log" bash -c 'sleep 300 & echo $! >"$0/child"; echo started; wait' "$work" || status=$?
[ "$status" -eq 124 ] || fail "a step standing still ended with $status, not 124"
grep -q "^stopped: nothing written for 1 s$" "$work/still.log" || fail "no word of the stop: $(cat "$work/still.log")"
child=$(cat "$work/child")
for _ in $(seq 50); do kill -0 "$child" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$child" 2>/dev/null; then
    kill "$child"
    fail "the stopped step's child still runs"
fi
echo "stall watch: ok"
