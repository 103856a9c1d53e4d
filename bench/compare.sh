#!/usr/bin/env bash
# Times the working tree against an earlier revision, build for build,
# interleaved: did a change cost any speed?
#
#   bench/compare.sh REV [RUNS]
#
# Builds both in the builds of bench/builds.sh tagged "moved", runs each
# pair RUNS times (default 15) in alternating order on the workloads of
# those builds, and prints the new build's time over the old one's, of the
# medians and of the fastest runs: below 1 is faster. Everything goes to
# build/compare.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rev=${1:?usage: bench/compare.sh REV [RUNS]}
runs=${2:-15}
work=$root/build/compare
# shellcheck source=bench/builds.sh
. "$root/bench/builds.sh"

rm -rf "$work/old-src" "$work/json"
mkdir -p "$work/old-src"
git -C "$root" archive "$rev" | tar -x -C "$work/old-src"
while read -r b; do
  echo "building $(field "$b" 1)" >&2
  build "$work/old-src" "$work/old/$(field "$b" 1)" "$b"
  build "$root" "$work/new/$(field "$b" 1)" "$b"
done < <(pick moved)

for w in "${workloads[@]}"; do
  IFS='|' read -r name program _ tag args <<<"$w"
  [ "$program" = signal-phase ] && continue  # its time is a process start
  # shellcheck disable=SC2086 # the generator's arguments are words
  in=$(input "$name" $args)
  while read -r b; do
    build=$(field "$b" 1)
    old=$work/old/$build/$program new=$work/new/$build/$program
    [ "$("$old" <"$in")" = "$("$new" <"$in")" ] ||
      { echo "$build: old and new $program disagree on $name" >&2; exit 1; }
    echo "== $name $build" >&2
    rounds "$work/json/$name.$build" "$runs" "$in" old "$old" new "$new"
  done < <(pick "$tag" | while read -r b; do tagged "$b" moved && echo "$b"; done)
done
python3 "$root/bench/report.py" compare "$work" "$runs"
