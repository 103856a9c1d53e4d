#!/usr/bin/env bash
# Fuzzes the standard input of each program with AFL++.
#
#   fuzz/run.sh [SECONDS] [PROGRAM...]
#
# SECONDS per program (default 60); all four programs unless named. Builds
# instrumented binaries with undefined behaviour and vector bounds checks
# turned into traps, seeds each corpus from the test tables, fuzzes, and
# fails on any crash. An input that afl-fuzz timed out (a hang) fails it
# too, unless, run again alone for up to 30 s, it ends with status 0 or 1,
# an answer or a clean error, or it is a reach-formula grid of more than
# 2^31 cell tests: those are listed and let pass. Findings stay in
# build/fuzz/out.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
if ! [[ $seconds =~ ^[0-9]+$ ]] || ((10#$seconds == 0)); then
  echo "fuzz/run.sh: SECONDS must be a whole number above 0, not '$seconds'" >&2
  echo "usage: fuzz/run.sh [SECONDS] [PROGRAM...]" >&2
  exit 2
fi
seconds=$((10#$seconds))
all=(greedy-fill signal-phase reach-memory reach-formula)
programs=("$@")
((${#programs[@]})) || programs=("${all[@]}")
for p in "${programs[@]}"; do
  [[ " ${all[*]} " == *" $p "* ]] ||
    { echo "fuzz/run.sh: no program '$p': one of ${all[*]}" >&2; exit 2; }
done

# shellcheck source=misc/need.sh
. "$root/misc/need.sh"
need fuzz/run.sh afl-fuzz:afl++ afl-clang-fast++:afl++ clang++:clang cmake:cmake ninja:ninja-build \
  python3:python3

work=$root/build/fuzz

# Prints "N x M" and succeeds where an input's sides, read as reach-formula
# reads them (a sign, any number of leading zeros), make a grid of more
# than 2^31 cell tests.
long_grid() {
  python3 - "$1" <<'EOF'
import re
import sys

# split() takes the programs' whitespace: blank and \t to \r.
sides = open(sys.argv[1], "rb").read().split()[:2]
if len(sides) < 2 or not all(re.fullmatch(rb"[+-]?[0-9]+", s) for s in sides):
    sys.exit(1)
n, m = (int(s) for s in sides)
if not (1 <= n < 2**31 and 1 <= m < 2**31 and (n - 1) * (m - 1) > 2**31):
    sys.exit(1)
print(f"{n} x {m}")
EOF
}
# reach-formula carries its copies of the count here too, and runs the one
# this processor takes.
cmake -S "$root" -B "$work/bin" -G Ninja -DBUILD_TESTING=OFF \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=afl-clang-fast++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=undefined -fsanitize-trap=undefined -D_GLIBCXX_ASSERTIONS" \
  >/dev/null
log=$(cmake --build "$work/bin" --target "${programs[@]}" 2>&1) ||
  { tail -40 <<<"$log"; echo "the fuzzing build failed"; exit 1; }
rm -rf "$work/seeds"
python3 "$root/fuzz/seeds.py" "$root/tests" "$work/seeds"

export AFL_NO_UI=1 AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 \
  AFL_NO_AFFINITY=1

failed=0
for p in "${programs[@]}"; do
  out=$work/out/$p
  rm -rf "$out"
  mkdir -p "$work/out"
  echo "fuzzing $p for ${seconds}s"
  # 1 GB of address space: arrays beyond it must fail as clean errors.
  # With the +, afl-fuzz picks the timeout of a run from the seeds' times,
  # 2 s at most (afl-fuzz -h).
  afl-fuzz -i "$work/seeds/$p" -o "$out" -m 1024 -t 2000+ -V "$seconds" \
    -- "$work/bin/$p" >"$work/$p.log" 2>&1 || { tail -20 "$work/$p.log"; failed=1; continue; }
  grep -E 'execs_done|corpus_count|saved_crashes|saved_hangs' "$out/default/fuzzer_stats" |
    tr -s ' ' | paste -sd ' '

  crashes=$(find "$out/default/crashes" -type f -name 'id:*' | wc -l)
  if ((crashes)); then
    echo "$p: $crashes crashing inputs in $out/default/crashes"
    failed=1
  fi
  # A hang that ends as the programs end, with an answer or a clean error,
  # when given 30 s is slow, not stuck; reach-formula tests every cell, so
  # a grid of more than 2^31 cell tests is long by design and not run again.
  # The run again is without afl-fuzz's limit of 1 GB.
  for f in "$out"/default/hangs/id:*; do
    [ -e "$f" ] || continue
    if [ "$p" = reach-formula ] && grid=$(long_grid "$f"); then
      echo "$p: long by design ($grid grid): $f"
      continue
    fi
    if timeout 30 "$work/bin/$p" <"$f" >/dev/null 2>&1 || [ $? -eq 1 ]; then
      echo "$p: slow but finished: $f"
      continue
    fi
    echo "$p: hang: $f"
    failed=1
  done
done
exit "$failed"
