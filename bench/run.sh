#!/usr/bin/env bash
# Benchmarks the four programs against direct transcriptions of their steps.
#
#   bench/run.sh [RUNS]
#
# Generates the inputs with bench/gen.cpp (deterministic), builds the
# programs with the default flags and with NATIVE_ARCH=ON, builds the
# references in bench/reference/ with the same compiler at -O3
# -march=native, times every command RUNS times (default 7) with hyperfine
# in one session per workload, reads peak memory with /usr/bin/time, and
# prints a markdown table. Everything goes to build/bench.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-7}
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

rows=()
for w in "${workloads[@]}"; do
  read -r name program cells args <<<"$w"
  input=$work/data/$name.txt
  [ -s "$input" ] || "$work/gen" $args >"$input"
  echo "== $name" >&2
  hyperfine --style basic --warmup 1 --runs "$runs" --export-json "$work/json/$name.json" \
    -n default "$work/default/$program < $input" \
    -n native "$work/native/$program < $input" \
    -n reference "$work/ref/$program < $input" >&2
  for build in default native ref; do
    answer=$("$work/$build/$program" <"$input")
    [ "$answer" = "$("$work/ref/$program" <"$input")" ] ||
      { echo "$build/$program disagrees with the reference on $name" >&2; exit 1; }
    kb=$( { /usr/bin/time -f '%M' "$work/$build/$program" <"$input" >/dev/null; } 2>&1 | tail -1)
    rows+=("$name $build $kb")
  done
done

python3 - "$work" "$(stat -c %s "$work"/data/*.txt | paste -sd ' ')" "${workloads[@]}" -- "${rows[@]}" <<'PY'
import json, os, sys
work = sys.argv[1]
args = sys.argv[3:]
split = args.index("--")
workloads = [w.split() for w in args[:split]]
peak = {(r.split()[0], r.split()[1]): int(r.split()[2]) for r in args[split + 1:]}
print("| workload | build | median | throughput | peak memory | reference / build |")
print("|---|---|---:|---:|---:|---:|")
for name, program, cells, *_ in workloads:
    data = json.load(open(os.path.join(work, "json", name + ".json")))
    median = {r["command"]: r["median"] for r in data["results"]}
    size = os.path.getsize(os.path.join(work, "data", name + ".txt"))
    for build, key in (("default", "default"), ("native", "native"), ("reference", "ref")):
        t = median[build]
        if int(cells):
            rate = f"{int(cells) / t / 1e9:.2f} tests/ns"
        else:
            rate = f"{size / t / 1e6:.1f} MB/s"
        ratio = "" if build == "reference" else f"{median['reference'] / t:.2f}×"
        print(f"| {name} | {build} | {t * 1000:.1f} ms | {rate} | "
              f"{peak[(name, key)] / 1024:.1f} MB | {ratio} |")
PY
