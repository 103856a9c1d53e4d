#!/usr/bin/env bash
# Benchmarks the four programs against direct transcriptions of their steps.
#
#   bench/run.sh [RUNS]
#
# Generates the inputs with bench/gen.cpp (deterministic), builds the
# programs with the default flags and with NATIVE_ARCH=ON, builds the
# references in bench/reference/ with the same compiler at -O3
# -march=native, and times every command RUNS times (default 15) with
# hyperfine, pinned to the last processor. The runs of the three builds are
# interleaved, one of each per round in a rotating order, so that a machine
# whose speed drifts slows them all alike. It reads peak memory with /usr/bin/time and, where
# valgrind is present, counts instructions for the programs whose input
# checks must cost nothing, and prints a markdown table. Everything goes
# to build/bench.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
work=$root/build/bench
cxx=${CXX:-g++}

need=()
command -v hyperfine >/dev/null || need+=(hyperfine)
[ -x /usr/bin/time ] || need+=(time)
command -v python3 >/dev/null || need+=(python3)
if ((${#need[@]})); then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

mkdir -p "$work/ref" "$work/data" "$work/json"
for build in default native; do
  flag=OFF
  [ "$build" = native ] && flag=ON
  cmake -S "$root" -B "$work/$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_COMPILER="$cxx" -DBUILD_TESTING=OFF -DNATIVE_ARCH=$flag >/dev/null
  cmake --build "$work/$build" >/dev/null
done
for p in greedy-fill signal-phase reach-memory reach-formula; do
  "$cxx" -std=c++17 -O3 -march=native -o "$work/ref/$p" "$root/bench/reference/$p.cpp"
done
"$cxx" -std=c++17 -O2 -o "$work/gen" "$root/bench/gen.cpp"

# name, program, cell tests (0: throughput in input MB/s), generator arguments
workloads=(
  "greedy-5M-kinds greedy-fill 0 greedy 5000000"
  "signal-near-2^63 signal-phase 0 signal"
  "memory-1000x1000-500k-used reach-memory 1000000 grid 1000 1000 500000"
  "formula-65536x65536-empty reach-formula 4294836225 grid 65536 65536 0"
  "formula-40000x40000-2M-used reach-formula 1599920001 grid 40000 40000 2000000"
)

cpu=$(($(nproc) - 1))
rows=()
for w in "${workloads[@]}"; do
  read -r name program cells args <<<"$w"
  input=$work/data/$name.txt
  [ -s "$input" ] || "$work/gen" $args >"$input"
  # Instructions are counted on a tenth of the greedy input: valgrind is slow.
  counted=$input
  if [ "$program" = greedy-fill ]; then
    counted=$work/data/$name.tenth.txt
    [ -s "$counted" ] || "$work/gen" greedy 500000 >"$counted"
  fi
  echo "== $name" >&2
  commands=("default:$work/default/$program" "native:$work/native/$program" "reference:$work/ref/$program")
  for ((r = 0; r < runs; r++)); do
    order=()
    for ((c = 0; c < 3; c++)); do
      entry=${commands[$(((r + c) % 3))]}
      order+=(-n "${entry%%:*}" "taskset -c $cpu ${entry#*:} < $input")
    done
    warm=0
    ((r)) || warm=1
    hyperfine --style none --warmup "$warm" --runs 1 \
      --export-json "$work/json/$name.$r.json" "${order[@]}" >/dev/null
  done
  for build in default native ref; do
    answer=$("$work/$build/$program" <"$input")
    [ "$answer" = "$("$work/ref/$program" <"$input")" ] ||
      { echo "$build/$program disagrees with the reference on $name" >&2; exit 1; }
    kb=$( { /usr/bin/time -f '%M' "$work/$build/$program" <"$input" >/dev/null; } 2>&1 | tail -1)
    instructions=0
    if [ "$program" = greedy-fill ] || [ "$program" = reach-memory ]; then
      if command -v valgrind >/dev/null; then
        instructions=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null \
          "$work/$build/$program" <"$counted" 2>&1 >/dev/null | sed -n 's/.*refs: *//p' | tr -d ,)
      fi
    fi
    rows+=("$name $build $kb $instructions")
  done
done

python3 - "$work" "$runs" "${workloads[@]}" -- "${rows[@]}" <<'PY'
import json, os, statistics, sys
work, runs = sys.argv[1], int(sys.argv[2])
args = sys.argv[3:]
split = args.index("--")
workloads = [w.split() for w in args[:split]]
peak, count = {}, {}
for row in args[split + 1:]:
    name, build, kb, instructions = row.split()
    peak[name, build] = int(kb)
    count[name, build] = int(instructions)
print("| workload | build | median | throughput | peak memory | reference / build, time | reference / build, instructions |")
print("|---|---|---:|---:|---:|---:|---:|")
for name, program, cells, *_ in workloads:
    times = {}
    for r in range(runs):
        data = json.load(open(os.path.join(work, "json", f"{name}.{r}.json")))
        for result in data["results"]:
            times.setdefault(result["command"], []).extend(result["times"])
    median = {build: statistics.median(t) for build, t in times.items()}
    size = os.path.getsize(os.path.join(work, "data", name + ".txt"))
    for build, key in (("default", "default"), ("native", "native"), ("reference", "ref")):
        t = median[build]
        if int(cells):
            rate = f"{int(cells) / t / 1e9:.3g} tests/ns"
        elif size < 4096:
            rate = f"({size} bytes in)"
        else:
            rate = f"{size / t / 1e6:.1f} MB/s"
        ratio = "" if build == "reference" else f"{median['reference'] / t:.2f}×"
        counted = ""
        if build != "reference" and count[name, key] and count[name, "ref"]:
            counted = f"{count[name, 'ref'] / count[name, key]:.3f}×"
        print(f"| {name} | {build} | {t * 1000:.1f} ms | {rate} | "
              f"{peak[name, key] / 1024:.1f} MB | {ratio} | {counted} |")
print(f"\nMedian of {runs} interleaved runs each.")
PY
