#!/usr/bin/env bash
# Times the working tree against an earlier revision, build for build:
# did a change cost any speed?
#
#   bench/compare.sh REV [RUNS]
#
# Builds both in the builds of bench/builds.sh tagged "moved", and times
# each pair on the workloads of those builds' tags (on every workload for
# the builds tagged "each": the default builds of g++, clang++ and i686),
# RUNS rounds (default 15) of the old build and the new one back to back,
# in alternating order, pinned to the last processor (or BENCH_CPU). It prints, for each
# workload and build, the new build's time over the old one's: of the
# fastest runs, beside the most that a change may cost there (the
# workloads of bench/builds.sh), and the median of the rounds' ratios.
# Below 1 is faster.
#
# The run goes to bench/runs/DATE-MACHINE/compare/ (see
# bench/runfolder.sh): every timed run in raw.tsv, the inputs in
# inputs.tsv, the table and the check in summary.md. Builds go to
# build/compare.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rev=${1:?usage: bench/compare.sh REV [RUNS]}
runs=${2:-15}
work=$root/build/compare
# shellcheck source=bench/builds.sh
. "$root/bench/builds.sh"
mapfile -t builds < <(pick moved)
bench_need bench/compare.sh hyperfine:hyperfine python3:python3 cmake:cmake ninja:ninja-build \
  g++:g++ git:git
commit=$(git -C "$root" rev-parse "$rev^{commit}")
rerun=$(command_line -r compare.sh "$commit" "${@:2}")
run_folder compare "$@"
run_readme "$work/new" hyperfine python3 cmake ninja
run_note "REV, the old side: \`$rev\`, commit \`$commit\`, its files from \`git archive\` in build/compare/old-src, built the same ways (\`-S build/compare/old-src -B build/compare/old/BUILD\`)" \
  "the new side: the working tree, built as Builds above gives it"

rm -rf "$work/old" "$work/new"
unpack "$commit" "$work/old-src"
olds=() news=()
for b in "${builds[@]}"; do
  olds+=("$work/old/$(field "$b" 1)" "$b")
  news+=("$work/new/$(field "$b" 1)" "$b")
done
build_all "$work/old-src" "${olds[@]}"
build_all "$root" "${news[@]}"

for w in "${workloads[@]}"; do
  IFS='|' read -r name program _ tag _ args <<<"$w"
  # shellcheck disable=SC2086 # the generator's arguments are words
  in=$(input "$name" $args)
  while read -r b; do
    build=$(field "$b" 1)
    old=$work/old/$build/$program new=$work/new/$build/$program
    [ "$("$old" <"$in")" = "$("$new" <"$in")" ] ||
      { echo "$build: old and new $program disagree on $name" >&2; exit 1; }
    echo "== $name $build" >&2
    rounds "$name" "$runs" "$in" "$build" old "$old" "$build" new "$new"
  done < <(for b in "${builds[@]}"; do
    if tagged "$b" each || takes "$tag" "$b"; then echo "$b"; fi
  done)
done

{
  run_heading
  run_report compare "$runs" "$rev" "${workloads[@]}" -- "${builds[@]}"
} | tee "$out/summary.md"
run_done
