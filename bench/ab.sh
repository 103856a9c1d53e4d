#!/usr/bin/env bash
# Times two commands in pairs on one input, the order alternating each
# round, pinned to the last processor, and prints the second's time over
# the first's: the median and quartiles of the rounds' ratios, and the
# ratio of the fastest runs. On a shared machine whose speed drifts, a
# pair run back to back sees the same drift, so the ratio holds where
# separate medians do not.
#
#   bench/ab.sh ROUNDS INPUT COMMAND_A COMMAND_B
#
# A command is words, run with INPUT as its standard input.
set -euo pipefail
shopt -s inherit_errexit  # a command that fails ends the script
rounds=${1:?usage: bench/ab.sh ROUNDS INPUT COMMAND_A COMMAND_B}
in=$2 a=$3 b=$4
cpu=$(($(nproc) - 1))
ns() {
  local start
  start=$(date +%s%N)
  # shellcheck disable=SC2086 # the command is words
  taskset -c "$cpu" $1 <"$in" >/dev/null || { echo "bench/ab.sh: $1 failed" >&2; exit 1; }
  echo $(($(date +%s%N) - start))
}
times=$(for ((r = 0; r < rounds; r++)); do
  if ((r % 2)); then tb=$(ns "$b") ta=$(ns "$a"); else ta=$(ns "$a") tb=$(ns "$b"); fi
  echo "$ta $tb"
done)
python3 -c '
import statistics, sys
pairs = [tuple(map(int, line.split())) for line in sys.stdin]
ratios = [b / a for a, b in pairs]
q = statistics.quantiles(ratios, n=4)
fa, fb = min(a for a, _ in pairs), min(b for _, b in pairs)
print(f"{statistics.median(ratios):.3f} (quartiles {q[0]:.3f} to {q[2]:.3f}), "
      f"fastest {fb / fa:.3f} ({fb / 1e6:.0f} over {fa / 1e6:.0f} ms)")
' <<<"$times"
