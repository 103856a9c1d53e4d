#!/usr/bin/env bash
# Runs a Windows program under wine: CTest's listing of the tests, and each
# run of them. wine's notes on what it lacks would land in the standard
# error of every program started below it, so they are silenced.
#
# wine can end a run with status 1 before the program starts, with nothing
# on standard output: runs that start at once in a prefix whose server has
# never run race to set the server up, and those that lose the race say so
# on standard error, which WINEDEBUG does not silence: `wine: chdir to
# /tmp/wine-.../server-...: No such file or directory`, or `wineserver:
# fixed a temporary directory error, please try running the same command
# again`. Fifteen listings of the tests started at once, in a copy of a
# booted prefix without its file `wineserver`, which names the server's
# directory, showed both (wine 8.0 of Debian 12 on an AMD EPYC, family 26
# model 2, 2026-12-25).
# A run that fails without having written a byte to standard output is
# therefore tried again, three times in all. The test driver writes its
# first lines out before it runs a test, so a run that failed in a test is
# never repeated.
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
