#!/usr/bin/env bash
# Where reach-formula's AVX2 loop falls, and what that costs: the builds of
# bench/builds.sh tagged "layout", each as built and with its code placed
# otherwise by the compiler's alignment flags, timed in pairs
# (bench/ab.sh) against the first entry as built, on the empty 65,536^2
# grid. For each it prints the address of the count's loop modulo 64 (the
# smallest loop with eight compares of 32-byte vectors) and the median and
# fastest ratios of bench/ab.sh. Every build is configured with
# -DREACH_AVX512=off, so that it counts in that loop on a processor with
# AVX-512F too, where its trial could take lanes of 16.
#
#   bench/layout.sh [ROUNDS]
#
# ROUNDS defaults to 15. The run goes to bench/runs/DATE-MACHINE/layout/
# (see bench/runfolder.sh): the rounds' times of each pair in
# times/BUILD.PLACEMENT.tsv, the inputs in inputs.tsv, the table in
# summary.md. Builds go to build/layout.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-15}
work=$root/build/layout
# shellcheck source=bench/builds.sh
. "$root/bench/builds.sh"
run_folder layout "$@"
run_readme g++ clang++ objdump cmake ninja python3
# name|flags added to the entry's
placements=(
  "as built|"
  "functions at 64|-falign-functions=64"
  "loops at 32|-falign-loops=32"
  "functions at 64, loops at 32|-falign-functions=64 -falign-loops=32"
)

# loop_at PROGRAM: the count loop's address modulo 64, in hex.
loop_at() {
  objdump -d --no-show-raw-insn "$1" | python3 -c '
import re, sys
ins = [(int(m[1], 16), m[2], m[3]) for m in
       (re.match(r"\s+([0-9a-f]+):\s+(\S+)\s*(.*)", l) for l in sys.stdin) if m]
loops = []
for a, op, args in ins:
    t = re.match(r"([0-9a-f]+) <", args)
    if op.startswith("j") and op != "jmp" and t and int(t[1], 16) < a:
        body = [x for x in ins if int(t[1], 16) <= x[0] <= a]
        if sum("pcmpgtd" in o and "ymm" in r for _, o, r in body) >= 8:
            loops.append((len(body), int(t[1], 16)))
print(f"{min(loops)[1] % 64:#04x}" if loops else "none")
'
}

in=$(input formula-65536x65536-empty grid 65536 65536 0)
args=()
while read -r b; do
  for p in "${placements[@]}"; do
    name=${p%%|*} flags=${p#*|}
    args+=("$work/$(field "$b" 1)/${name//[ ,]/}" "$b|-DCMAKE_CXX_FLAGS=$flags|-DREACH_AVX512=off")
  done
done < <(pick layout)
build_all "$root" "${args[@]}"

mkdir -p "$out/times"
first=
{
  run_heading
  echo "| build | placed | loop at (mod 64) | time over the first as built |"
  echo "|---|---|---:|---|"
  while read -r b; do
    for p in "${placements[@]}"; do
      name=${p%%|*}
      dir=$work/$(field "$b" 1)/${name//[ ,]/}
      first=${first:-$dir/reach-formula}
      echo "| $(field "$b" 1) | $name | $(loop_at "$dir/reach-formula") |" \
        "$(AB_TIMES="$out/times/$(field "$b" 1).${name//[ ,]/}.tsv" \
          "$root/bench/ab.sh" "$rounds" "$in" "$first" "$dir/reach-formula") |"
    done
  done < <(pick layout)
} | tee "$out/summary.md"
run_done
