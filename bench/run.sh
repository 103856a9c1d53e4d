#!/usr/bin/env bash
# Benchmarks the four programs against direct transcriptions of their steps.
#
#   bench/run.sh [RUNS]
#
# Builds every entry of bench/builds.sh that this machine can make, writes
# the inputs with bench/gen.cpp (deterministic), checks that every build
# prints the -O2 reference's answer (or, where a workload times none, the
# first build's), and times each workload's builds RUNS times (default
# 15), interleaved. It reads peak memory with /usr/bin/time and counts
# instructions with valgrind for the programs whose input checks must cost
# nothing. It prints markdown tables and the
# checks (bench/report.py). The run goes to its folder,
# bench/runs/DATE-MACHINE/run/ (see bench/runfolder.sh): every timed run in
# raw.tsv, peak memory and instructions in measures.tsv, the inputs' sizes
# and checksums in inputs.tsv, and the tables in summary.md. Builds and
# inputs go to build/bench.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
work=$root/build/bench
# shellcheck source=bench/builds.sh
. "$root/bench/builds.sh"
bench_need bench/run.sh hyperfine:hyperfine python3:python3 cmake:cmake ninja:ninja-build \
  g++:g++ /usr/bin/time:time valgrind:valgrind
names=" ${builds[*]%%|*} "
[[ $names == *" reference-O2 "* ]] ||
  { echo "bench/run.sh checks every answer against reference-O2: keep it in BENCH_BUILDS" >&2; exit 1; }
run_folder run "$@"
run_readme "$work" hyperfine valgrind python3 cmake ninja

args=()
for b in "${builds[@]}"; do args+=("$work/$(field "$b" 1)" "$b"); done
build_all "$root" "${args[@]}"
wine_on=0
for b in "${builds[@]}"; do tagged "$b" wine && wine_on=1; done
((wine_on == 0)) || start_wine
start=$(input start-up grid 1 1 0)

printf 'workload\tbuild\tpeak KiB\tinstructions\n' >"$out/measures.tsv"
for w in "${workloads[@]}"; do
  IFS='|' read -r name program _ tag _ args <<<"$w"
  # shellcheck disable=SC2086 # the generator's arguments are words
  in=$(input "$name" $args)
  # Instructions are counted on a tenth of the greedy input: valgrind is slow.
  counted=$in
  # shellcheck disable=SC2086
  [ "$program" = greedy-fill ] && counted=$(input "$name.tenth" ${args% *} 500000)
  echo "== $name" >&2
  # Every build gives the answer of reference-O2, or where the workload
  # times no reference, that of the first build.
  want=
  takes "$tag" "$(only reference-O2 "${builds[@]}")" && want=$("$work/reference-O2/$program" <"$in")
  cmds=()
  while read -r b; do
    build=$(field "$b" 1)
    run=$(run_of "$work/$build" "$b" "$program")
    # shellcheck disable=SC2086 # the command is words
    got=$($run <"$in" | tr -d '\r')
    want=${want:-$got}
    [ "$got" = "$want" ] ||
      { echo "$build/$program disagrees with the reference on $name" >&2; exit 1; }
    cmds+=("$build" - "$run")
    if tagged "$b" wine; then
      # Its start-up alone; the shell's own input is the workload's.
      cmds+=("$build" start-up "sh -c '$run <$start'")
      printf '%s\t%s\t0\t0\n' "$name" "$build" >>"$out/measures.tsv"
      continue
    fi
    kb=$( { /usr/bin/time -f '%M' "$work/$build/$program" <"$in" >/dev/null; } 2>&1 | tail -1)
    instructions=0
    # valgrind 3.19 stops at AVX-512 instructions: such a build gets no count.
    if [[ $program == greedy-fill || $program == reach-memory ]] &&
      report=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null \
        "$work/$build/$program" <"$counted" 2>&1 >/dev/null); then
      instructions=$(sed -n 's/.*refs: *//p' <<<"$report" | tr -d ,)
    fi
    printf '%s\t%s\t%s\t%s\n' "$name" "$build" "$kb" "$instructions" >>"$out/measures.tsv"
  done < <(pick "$tag")
  rounds "$name" "$runs" "$in" "${cmds[@]}"
done

{
  run_heading
  run_report run "$runs" "${workloads[@]}" -- "${builds[@]}"
} | tee "$out/summary.md"
run_done
