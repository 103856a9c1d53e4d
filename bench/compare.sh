#!/usr/bin/env bash
# Times the working tree against an earlier revision, build for build,
# interleaved: did a change cost any speed?
#
#   bench/compare.sh REV [RUNS]
#
# Builds both in the builds of bench/run.sh whose speed a change can move
# (reach-formula's forms, and the readers of greedy-fill and reach-memory),
# runs each pair RUNS times (default 15) in alternating order, pinned to
# the last processor, on bench/run.sh's inputs, and prints the new build's
# time over the old one's, of the medians and of the fastest runs. Below 1
# is faster. Everything goes to build/compare.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rev=${1:?usage: bench/compare.sh REV [RUNS]}
runs=${2:-15}
work=$root/build/compare

need=()
command -v hyperfine >/dev/null || need+=(hyperfine)
command -v dpkg-buildflags >/dev/null || need+=(dpkg-dev)
if ((${#need[@]})); then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
rm -rf "$work/old-src"
mkdir -p "$work/old-src" "$work/json" "$work/data"
git -C "$root" archive "$rev" | tar -x -C "$work/old-src"

# shellcheck source=bench/builds.sh
. "$root/bench/builds.sh"
# Those whose speed a change can move.
compared=" g++-release g++-release-baseline clang++-release i686-release i686-release-no-dispatch g++-plain-loop-no-vectorize "
kept=()
for b in "${builds[@]}"; do
  case $compared in *" ${b%%|*} "*) kept+=("$b") ;; esac
done
builds=("${kept[@]}")
for b in "${builds[@]}"; do
  IFS='|' read -r -a fields <<<"$b"
  for side in old new; do
    src=$root
    [ "$side" = old ] && src=$work/old-src
    echo "building $side ${fields[0]}" >&2
    cmake -S "$src" -B "$work/$side/${fields[0]}" -G Ninja -DBUILD_TESTING=OFF \
      "${fields[@]:1}" >/dev/null
    cmake --build "$work/$side/${fields[0]}" >/dev/null
  done
done
g++ -std=c++17 -O2 -o "$work/gen" "$root/bench/gen.cpp"

# name, program, builds timed, generator arguments
workloads=(
  "greedy-5M-kinds greedy-fill g++-release,clang++-release greedy 5000000"
  "memory-1000x1000-500k-used reach-memory g++-release,clang++-release grid 1000 1000 500000"
  "formula-65536x65536-empty reach-formula g++-release,g++-release-baseline,clang++-release grid 65536 65536 0"
  "formula-16384x16384-empty reach-formula i686-release,i686-release-no-dispatch,g++-plain-loop-no-vectorize grid 16384 16384 0"
  "formula-40000x40000-2M-used reach-formula all grid 40000 40000 2000000"
)
cpu=$(($(nproc) - 1))
all=$(for b in "${builds[@]}"; do printf '%s,' "${b%%|*}"; done)
for w in "${workloads[@]}"; do
  read -r name program which args <<<"$w"
  [ "$which" = all ] && which=$all
  input=$work/data/$name.txt
  # shellcheck disable=SC2086 # the generator's arguments are words
  [ -s "$input" ] || "$work/gen" $args >"$input"
  IFS="," read -r -a timed <<<"$which"
  for build in "${timed[@]}"; do
    [ -n "$build" ] || continue
    old=$work/old/$build/$program
    new=$work/new/$build/$program
    [ "$("$old" <"$input")" = "$("$new" <"$input")" ] ||
      { echo "$build: old and new $program disagree on $name" >&2; exit 1; }
    echo "== $name $build" >&2
    for ((r = 0; r < runs; r++)); do
      order=(-n old "taskset -c $cpu $old < $input" -n new "taskset -c $cpu $new < $input")
      ((r % 2)) && order=("${order[@]:3:3}" "${order[@]:0:3}")
      hyperfine --style none --warmup "$((r == 0))" --runs 1 \
        --export-json "$work/json/$name.$build.$r.json" "${order[@]}" >/dev/null
    done
  done
done

python3 - "$work" "$runs" <<'PY'
import collections, glob, json, os, re, statistics, sys
work, runs = sys.argv[1], int(sys.argv[2])
times = collections.defaultdict(lambda: collections.defaultdict(list))
for path in glob.glob(os.path.join(work, "json", "*.json")):
    key = re.sub(r"\.\d+\.json$", "", os.path.basename(path))
    for result in json.load(open(path))["results"]:
        times[key][result["command"]].extend(result["times"])
print(f"New time over old, of {runs} interleaved runs each:\n")
print("| workload | build | old median | new median | new / old, medians | new / old, fastest |")
print("|---|---|---:|---:|---:|---:|")
for key in sorted(times):
    name, build = key.split(".", 1)
    old, new = times[key]["old"], times[key]["new"]
    print(f"| {name} | {build} | {statistics.median(old) * 1000:.1f} ms | "
          f"{statistics.median(new) * 1000:.1f} ms | "
          f"{statistics.median(new) / statistics.median(old):.2f} | {min(new) / min(old):.2f} |")
PY
