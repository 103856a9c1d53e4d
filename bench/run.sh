#!/usr/bin/env bash
# Benchmarks the four programs against direct transcriptions of their steps.
#
#   bench/run.sh [RUNS]
#
# Builds every entry of bench/builds.sh, writes the inputs with
# bench/gen.cpp (deterministic), checks that every build prints the -O2
# reference's answer, and times each workload's builds RUNS times (default
# 15), interleaved. It reads peak memory with /usr/bin/time and, where
# valgrind is present, counts instructions for the programs whose input
# checks must cost nothing. It prints markdown tables (bench/report.py).
# Everything goes to build/bench.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
work=$root/build/bench
# shellcheck source=bench/builds.sh
. "$root/bench/builds.sh"

for b in "${builds[@]}"; do
  echo "building $(field "$b" 1)" >&2
  build "$root" "$work/$(field "$b" 1)" "$b"
done
start_wine
start=$(input start-up grid 1 1 0)

rm -f "$work/measures" "$work"/json/*.json
for w in "${workloads[@]}"; do
  IFS='|' read -r name program _ tag args <<<"$w"
  # shellcheck disable=SC2086 # the generator's arguments are words
  in=$(input "$name" $args)
  # Instructions are counted on a tenth of the greedy input: valgrind is slow.
  counted=$in
  # shellcheck disable=SC2086
  [ "$program" = greedy-fill ] && counted=$(input "$name.tenth" ${args% *} 500000)
  echo "== $name" >&2
  want=$("$work/reference-O2/$program" <"$in")
  cmds=()
  while read -r b; do
    build=$(field "$b" 1)
    run=$(run_of "$work/$build" "$b" "$program")
    # shellcheck disable=SC2086 # the command is words
    [ "$($run <"$in" | tr -d '\r')" = "$want" ] ||
      { echo "$build/$program disagrees with the reference on $name" >&2; exit 1; }
    cmds+=("$build" "$run")
    if tagged "$b" wine; then
      # Its start-up alone; the shell's own input is the workload's.
      cmds+=("$build-start-up" "sh -c '$run <$start'")
      echo "$name $build 0 0" >>"$work/measures"
      continue
    fi
    kb=$( { /usr/bin/time -f '%M' "$work/$build/$program" <"$in" >/dev/null; } 2>&1 | tail -1)
    instructions=0
    # valgrind 3.19 stops at AVX-512 instructions: such a build gets no count.
    if [[ $program == greedy-fill || $program == reach-memory ]] && command -v valgrind >/dev/null &&
      report=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null \
        "$work/$build/$program" <"$counted" 2>&1 >/dev/null); then
      instructions=$(sed -n 's/.*refs: *//p' <<<"$report" | tr -d ,)
    fi
    echo "$name $build $kb $instructions" >>"$work/measures"
  done < <(pick "$tag")
  rounds "$work/json/$name" "$runs" "$in" "${cmds[@]}"
done

flags=$(grep -m1 '^flags' /proc/cpuinfo)
has() { grep -qw "$1" <<<"$flags" && echo "$1" || echo "no $1"; }
echo
echo "One run on $(date +%F): $(nproc) cores of an $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1) ($(has avx2), $(has avx512f), $(has avx512bw)), $(. /etc/os-release && echo "$PRETTY_NAME"), $(g++ --version | head -1), $(clang++ --version | head -1)."
echo
python3 "$root/bench/report.py" run "$work" "$runs" "${workloads[@]}" -- "${builds[@]}"
