#!/usr/bin/env bash
# Times two builds in pairs on one workload, the order alternating each
# round, pinned to the last processor (or BENCH_CPU), and prints B's time
# over A's: the median and quartiles of the rounds' ratios, and the ratio
# of the fastest runs. On a shared machine whose speed drifts, a pair run
# back to back sees the same drift, so the ratio holds where separate
# medians do not.
#
#   bench/ab.sh [-o NAME] ROUNDS WORKLOAD A B
#
# WORKLOAD is one of bench/builds.sh, whose program and input both run.
# A and B are each REV:BUILD, a revision (. for the working tree) and a
# build of bench/builds.sh: g++-release, say, against HEAD~1:g++-release.
# With -o, the run goes to bench/runs/DATE-MACHINE/ab/NAME/ (see
# bench/runfolder.sh): the commit and build of each side and how to make
# it, the input's size and checksum, every run in raw.tsv, and the line
# printed in summary.md. Builds go to build/ab.
set -euo pipefail
shopt -s inherit_errexit  # a command that fails ends the script
root=$(cd "$(dirname "$0")/.." && pwd)
usage="usage: bench/ab.sh [-o NAME] ROUNDS WORKLOAD REV:BUILD REV:BUILD"
name=
if [ "${1:-}" = -o ]; then
  name=${2:?$usage}
  shift 2
fi
rounds=${1:?$usage} load=${2:?$usage} a=${3:?$usage} b=${4:?$usage}
work=$root/build/ab
# shellcheck source=bench/builds.sh
. "$root/bench/builds.sh"
w=$(only "$load" "${workloads[@]}")
[ -n "$w" ] || { echo "bench/ab.sh: no workload '$load' in bench/builds.sh" >&2; exit 2; }
IFS='|' read -r _ program _ _ _ args <<<"$w"
# side SPEC: "commit|source|entry" of REV:BUILD; the working tree's
# commit is its HEAD, and its source the clone itself.
side() {
  local rev=${1%%:*} entry
  entry=$(only "${1#*:}" "${builds[@]}")
  [[ $1 == *:* && -n $entry ]] || { echo "bench/ab.sh: '$1' is not REV:BUILD, BUILD of bench/builds.sh" >&2; exit 2; }
  if [ "$rev" = . ]; then
    echo "$(git -C "$root" rev-parse HEAD)|$root|$entry"
  else
    rev=$(git -C "$root" rev-parse "$rev^{commit}")
    echo "$rev|$work/src-$rev|$entry"
  fi
}
sa=$(side "$a") sb=$(side "$b")
mapfile -t builds < <(printf '%s\n' "${sa#*|*|}" "${sb#*|*|}" | sort -u)
bench_need bench/ab.sh hyperfine:hyperfine python3:python3 cmake:cmake ninja:ninja-build g++:g++ git:git
((${#left_out[@]} == 0)) || exit 2
out=$work/run
rm -rf "$out"
mkdir -p "$out"
if [ -n "$name" ]; then
  # Each side by its commit, so that the run can be made again.
  again=()
  for s in "$a" "$b"; do
    again+=("$(cut -d'|' -f1 <<<"$(side "$s")"):${s#*:}")
  done
  rerun=$(command_line -r ab.sh -o "$name" "$rounds" "$load" "${again[@]}")
  run_vars=(BENCH_RUN BENCH_CPU)
  run_folder "ab/$name" -o "$name" "$@"
  workloads=("$w")
  run_readme "$work" hyperfine python3
fi
cmds=()
dirty=$(git -C "$root" status --porcelain -- . ':(exclude)bench/runs')
for label in A B; do
  if [ $label = A ]; then s=$sa; else s=$sb; fi
  IFS='|' read -r commit src entry <<<"$s"
  dir=$work/${commit:0:12}/$(field "$entry" 1)
  if [ "$src" = "$root" ]; then
    dir=$work/tree/$(field "$entry" 1)
  elif [ ! -d "$src" ]; then
    mkdir -p "$src"
    git -C "$root" archive "$commit" | tar -x -C "$src"
  fi
  build_all "$src" "$dir" "$entry"
  cmds+=("$label" - "$(run_of "$dir" "$entry" "$program")")
  [ -z "$name" ] || run_note "$label: build \`$(field "$entry" 1)\` of commit \`$commit\`$(
    [[ $src != "$root" || -z $dirty ]] || echo " with the working tree's changes"), from $(
    [ "$src" = "$root" ] && echo "the clone" || echo "\`git archive $commit\`") into \`$(relative "$dir")\`, by its line in Builds above"
  wine_on=$(tagged "$entry" wine && echo 1 || echo "${wine_on:-}")
done
# shellcheck disable=SC2086 # the generator's arguments are words
in=$(input "$load" $args)
[ -z "${wine_on:-}" ] || start_wine
rounds ab "$rounds" "$in" "${cmds[@]}"
line=$(python3 "$root/bench/report.py" ab "$out" "$rounds")
echo "$line"
if [ -n "$name" ]; then
  { run_heading; echo "$line"; } >"$out/summary.md"
  run_done
fi
