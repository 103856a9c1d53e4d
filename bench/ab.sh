#!/usr/bin/env bash
# Times two commands in pairs on one input, the order alternating each
# round, pinned to the last processor (or BENCH_CPU), and prints the second's time over
# the first's: the median and quartiles of the rounds' ratios, and the
# ratio of the fastest runs. On a shared machine whose speed drifts, a
# pair run back to back sees the same drift, so the ratio holds where
# separate medians do not.
#
#   bench/ab.sh [-o NAME] ROUNDS INPUT COMMAND_A COMMAND_B
#
# A command is words, run with INPUT as its standard input. With -o, the
# run goes to bench/runs/DATE-MACHINE/ab/NAME/ (see bench/runfolder.sh):
# both commands, the input's size and checksum, every round's two times
# in times.tsv, and the line printed in summary.md. AB_TIMES=FILE, as
# bench/layout.sh gives it, writes the rounds' times to FILE alone.
set -euo pipefail
shopt -s inherit_errexit  # a command that fails ends the script
root=$(cd "$(dirname "$0")/.." && pwd)
usage="usage: bench/ab.sh [-o NAME] ROUNDS INPUT COMMAND_A COMMAND_B"
name=
if [ "${1:-}" = -o ]; then
  name=${2:?$usage}
  shift 2
fi
rounds=${1:?$usage}
in=${2:?$usage} a=${3:?$usage} b=${4:?$usage}
cpu=${BENCH_CPU:-$(($(nproc) - 1))}
times=${AB_TIMES:-}
if [ -n "$name" ]; then
  # shellcheck source=bench/runfolder.sh
  . "$root/bench/runfolder.sh"
  run_vars=(BENCH_RUN BENCH_CPU)
  run_folder "ab/$name" -o "$name" "$@"
  run_readme python3
  run_note "A: \`$a\`" "B: \`$b\`" \
    "input: \`$in\`, $(stat -c %s "$in") bytes, sha256 $(sha256sum "$in" | cut -d' ' -f1)"
  times=$out/times.tsv
fi
ns() {
  local start
  start=$(date +%s%N)
  # shellcheck disable=SC2086 # the command is words
  taskset -c "$cpu" $1 <"$in" >/dev/null || { echo "bench/ab.sh: $1 failed" >&2; exit 1; }
  echo $(($(date +%s%N) - start))
}
pairs=$(for ((r = 0; r < rounds; r++)); do
  if ((r % 2)); then tb=$(ns "$b") ta=$(ns "$a"); else ta=$(ns "$a") tb=$(ns "$b"); fi
  echo "$r $ta $tb"
done)
if [ -n "$times" ]; then
  { printf 'round\tfirst\tA ns\tB ns\n'; awk '{ print $1 "\t" ($1 % 2 ? "B" : "A") "\t" $2 "\t" $3 }' <<<"$pairs"; } >"$times"
fi
line=$(python3 -c '
import statistics, sys
pairs = [tuple(map(int, line.split()[1:])) for line in sys.stdin]
ratios = [b / a for a, b in pairs]
q = statistics.quantiles(ratios, n=4) if len(ratios) > 1 else ratios * 3
fa, fb = min(a for a, _ in pairs), min(b for _, b in pairs)
print(f"{statistics.median(ratios):.3f} (quartiles {q[0]:.3f} to {q[2]:.3f}), "
      f"fastest {fb / fa:.3f} ({fb / 1e6:.0f} over {fa / 1e6:.0f} ms)")
' <<<"$pairs")
echo "$line"
if [ -n "$name" ]; then
  { run_heading; echo "B over A, $rounds rounds: $line"; } >"$out/summary.md"
  run_done
fi
