#!/usr/bin/env bash
# reach-formula's rate by the grid's shape, in the builds of
# bench/builds.sh tagged "rows":
# - by row length: cell tests a nanosecond on empty grids of 2^34 cells,
#   n = 2^34 / m rows of m columns, for m = 2^16 to 2^26;
# - by shape: empty grids of 2^30 cells whose shorter side s is 4, 16, 64,
#   256, 1024 and 4096, tall (2^30 / s rows of s columns) and wide (s rows
#   of 2^30 / s columns), and the square of 32768, each against its floor.
#
#   bench/rows.sh [RUNS]
#
# The floor of a grid is the time of bench/floor.cpp on it: it makes the
# limits as reach-formula does and reads each once, and tests no cell.
# A rate is the cell tests, (n - 1)(m - 1), over a grid's time less its
# floor's. Runs are interleaved, every build and grid once a round, each
# right after a run of the floor, pinned to the last processor (or
# BENCH_CPU). It prints
# the rate of the median and of the fastest of RUNS (default 5) runs, the
# form each build counted in, from the median rates the time that an
# empty square grid with sides of 10^6, 10^7 and 2^31 - 1 takes, each
# shape's time over its floor, and the checks.
#
# The form: the program reports nothing of the copy it counts in, nor of
# its trial's choice. So after the timed runs each build runs each width
# once more under perf, which samples where the time goes; the copy of
# the count (count_avx512, count_avx2, count_sse2, count_own) with the
# most samples is the one that tested the cells past the trial's tiles.
#
# The run goes to bench/runs/DATE-MACHINE/rows/ (see bench/runfolder.sh):
# every run's time in raw.tsv, each copy's share of the samples in
# forms.tsv, the tables and the checks in summary.md. Builds go to
# build/rows.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-5}
work=$root/build/rows
# shellcheck source=bench/builds.sh
. "$root/bench/builds.sh"
widths=(16 20 22 24 26)
sides=(4 16 64 256 1024 4096)
mapfile -t builds < <(pick rows)
workloads=()  # its grids are its own, in its summary
bench_need bench/rows.sh python3:python3 cmake:cmake ninja:ninja-build g++:g++ perf:linux-perf
run_folder rows "$@"
run_readme "$work" cmake ninja perf python3
run_note "the floor: bench/floor.cpp, built as \`g++ -O3 -march=native -std=c++17 -o build/rows/floor bench/floor.cpp\`"
names=() dirs=() args=()
for b in "${builds[@]}"; do
  names+=("$(field "$b" 1)")
  dirs+=("$work/$(field "$b" 1)")
  args+=("$work/$(field "$b" 1)" "$b")
done
build_all "$root" "${args[@]}"
g++ -O3 -march=native -std=c++17 -o "$work/floor" "$root/bench/floor.cpp"

# The grids, "KIND N M [N M]": the widths, then the shapes, a tall one
# and the wide one of the same sides together.
grids=()
for e in "${widths[@]}"; do grids+=("width $(((1 << 34) >> e)) $((1 << e))"); done
for s in "${sides[@]}"; do grids+=("shape $(((1 << 30) / s)) $s $s $(((1 << 30) / s))"); done
grids+=("shape 32768 32768")

# run_ns PROGRAM N M: the time of one run on an empty n x m grid, in ns.
run_ns() {
  local start end
  start=$(date +%s%N)
  taskset -c "$bench_cpu" "$1" <<<"$2 $3 0" >/dev/null
  end=$(date +%s%N)
  echo $((end - start))
}

# Each build's run on a grid comes right after the floor's, and a tall
# shape's right before the wide one's, so that what the machine's memory
# does for a few seconds (its speed can change for seconds at a time)
# meets a run and what it is held to alike.
printf 'kind\tround\tcolumn\tprogram\tn\tm\tns\n' >"$out/raw.tsv"
for ((r = 0; r < runs; r++)); do
  echo "round $((r + 1)) of $runs" >&2
  for g in "${grids[@]}"; do
    read -r kind sizes <<<"$g"
    read -r -a sizes <<<"$sizes"
    for i in "${!dirs[@]}"; do
      for ((at = 0; at < ${#sizes[@]}; at += 2)); do
        n=${sizes[at]} m=${sizes[at + 1]}
        printf '%s\t%s\t%s\tfloor\t%s\t%s\t%s\n' "$kind" "$r" "${names[i]}" "$n" "$m" \
          "$(run_ns "$work/floor" "$n" "$m")" >>"$out/raw.tsv"
        printf '%s\t%s\t%s\treach-formula\t%s\t%s\t%s\n' "$kind" "$r" "${names[i]}" "$n" "$m" \
          "$(run_ns "${dirs[i]}/reach-formula" "$n" "$m")" >>"$out/raw.tsv"
      done
    done
  done
done

echo "the copy that counted, by perf" >&2
printf 'column\texponent\tsamples\tform\n' >"$out/forms.tsv"
probe=$work/probe
mkdir -p "$probe"
for i in "${!dirs[@]}"; do
  for w in "${widths[@]}"; do
    echo "$(((1 << 34) >> w)) $((1 << w)) 0" >"$probe/grid"
    # Pinned as the timed runs are. A sample stops nothing, so the trial
    # times its tiles as it does unwatched.
    shares=
    if taskset -c "$bench_cpu" perf record -q -e cpu-clock -o "$probe/perf.data" \
      -- "${dirs[i]}/reach-formula" <"$probe/grid" >/dev/null 2>"$probe/perf.err"; then
      # "94.23%  [.] count_avx2" and so on, the largest first.
      shares=$(perf report -i "$probe/perf.data" --stdio --sort symbol -q 2>/dev/null |
        sed -nE 's/^ *([0-9.]+%) +\[\.\] (count_(avx512|avx2|sse2|own))\>.*/\2 \1/p')
    fi
    case $(head -1 <<<"$shares" | cut -d' ' -f1) in
      count_avx512) form="lanes of 16" ;;
      count_avx2) form="lanes of 8" ;;
      count_sse2) form="lanes of 4" ;;
      # count_own: words without vector lanes, else x86-64's baseline.
      count_own)
        if [[ ${builds[i]} == *REACH_PLAIN_LOOP* || ${builds[i]} == *i686* ]]; then
          form=words
        else
          form="lanes of 4"
        fi
        ;;
      *) form="not known: $( [ -s "$probe/perf.data" ] && echo "no copy of the count by name in the samples" ||
        echo "perf could not sample: $(head -1 "$probe/perf.err")")" ;;
    esac
    printf '%s\t%s\t%s\t%s\n' "${names[i]}" "$w" "$(paste -sd, <<<"$shares" | sed 's/,/, /g')" \
      "$form" >>"$out/forms.tsv"
  done
done

{
  run_heading
  run_report rows "$runs" "${names[@]}"
} | tee "$out/summary.md"
run_done
