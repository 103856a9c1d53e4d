#!/usr/bin/env bash
# Runs a Windows program under wine: CTest's listing of the tests, and each
# run of them. wine's notes on what it lacks would land in the standard
# error of every program started below it, so they are silenced.
#
# wine has been seen to end a run with status 1 before the program
# started, saying nothing (silenced as it is). A run that fails without
# having written a byte to standard output is therefore tried again, three
# times in all. The test driver writes its first lines out before it runs
# a test, so a run that failed in a test is never repeated.
set -u
out=$(mktemp) || exit 1
trap 'rm -f "$out"' EXIT
for attempt in 1 2 3; do
  WINEDEBUG=-all wine "$@" | tee "$out"
  status=${PIPESTATUS[0]}
  if [ "$status" -eq 0 ] || [ -s "$out" ]; then break; fi
  echo "wine-run: wine ended with status $status before $1 wrote anything" \
       "(attempt $attempt of 3)" >&2
  [ "$attempt" -eq 3 ] || sleep 1
done
exit "$status"
