#!/usr/bin/env bash
# Benchmarks the four programs against direct transcriptions of their steps.
#
#   bench/run.sh [RUNS]
#
# Generates the inputs with bench/gen.cpp (deterministic) and builds the
# programs the ways users build them: g++ Release, RelWithDebInfo and a
# Debian package's flags (dpkg-buildflags), each with and without
# CPU_DISPATCH; clang++ Release and RelWithDebInfo; g++ with NATIVE_ARCH.
# Without vector units: the default build for 32-bit x86 (static, run
# natively), the same without CPU_DISPATCH (no SSE2), and the plain loop
# on x86-64 with the vectoriser off, each against the transcription built
# the same way.
# It builds the references in bench/reference/ with g++ at -O2 and at -O3
# -march=native, compares every build with the faster of the two, checks
# that every build prints the reference's answer, and times every command
# RUNS times (default 15) with hyperfine, pinned to the last processor.
# The runs are interleaved, one of each command per round in a rotating
# order, so that a machine whose speed drifts slows them all alike. It
# reads peak memory with /usr/bin/time and, where valgrind is present,
# counts instructions for the programs whose input checks must cost
# nothing, against the -O2 reference (valgrind cannot run AVX-512 code).
# It prints markdown tables. Everything goes to build/bench.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
work=$root/build/bench

need=()
command -v hyperfine >/dev/null || need+=(hyperfine)
[ -x /usr/bin/time ] || need+=(time)
command -v python3 >/dev/null || need+=(python3)
command -v clang++ >/dev/null || need+=(clang)
command -v dpkg-buildflags >/dev/null || need+=(dpkg-dev)
command -v i686-linux-gnu-g++ >/dev/null || need+=(g++-i686-linux-gnu)
if ((${#need[@]})); then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

# shellcheck source=bench/builds.sh
. "$root/bench/builds.sh"
# name, compiler, flags
references=(
  "reference-O2|g++|-O2"
  "reference-O3-native|g++|-O3 -march=native"
  "reference-i686-O2|i686-linux-gnu-g++|-O2 -static"
  "reference-O2-no-vectorize|g++|-O2 -fno-tree-vectorize"
)

mkdir -p "$work/data" "$work/json"
names=()
for b in "${builds[@]}"; do
  IFS='|' read -r -a fields <<<"$b"
  name=${fields[0]}
  names+=("$name")
  echo "building $name" >&2
  cmake -S "$root" -B "$work/$name" -G Ninja -DBUILD_TESTING=OFF "${fields[@]:1}" >/dev/null
  cmake --build "$work/$name" >/dev/null
done
for r in "${references[@]}"; do
  IFS='|' read -r name compiler flags <<<"$r"
  names+=("$name")
  mkdir -p "$work/$name"
  for p in greedy-fill signal-phase reach-memory reach-formula; do
    # shellcheck disable=SC2086 # the flags are words
    "$compiler" -std=c++17 $flags -o "$work/$name/$p" "$root/bench/reference/$p.cpp"
  done
done
g++ -std=c++17 -O2 -o "$work/gen" "$root/bench/gen.cpp"

# Only reach-formula's speed depends on how it is built; the others are
# timed in the default and the native build. The builds without vector
# units are timed on a smaller empty grid than the others.
few="g++-release g++-release-native reference-O2 reference-O3-native"
scalar="i686-release i686-release-no-dispatch g++-plain-loop-no-vectorize reference-i686-O2 reference-O2-no-vectorize"
vector=""
for n in "${names[@]}"; do
  case " $scalar " in *" $n "*) ;; *) vector+="$n " ;; esac
done
# name, program, cell tests (0: throughput in input MB/s), the builds
# timed, generator arguments
workloads=(
  "greedy-5M-kinds greedy-fill 0 few greedy 5000000"
  "signal-near-2^63 signal-phase 0 few signal"
  "memory-1000x1000-500k-used reach-memory 1000000 few grid 1000 1000 500000"
  "formula-65536x65536-empty reach-formula 4294836225 vector grid 65536 65536 0"
  "formula-16384x16384-empty reach-formula 268402689 scalar grid 16384 16384 0"
  "formula-40000x40000-2M-used reach-formula 1599920001 all grid 40000 40000 2000000"
)

cpu=$(($(nproc) - 1))
rows=()
for w in "${workloads[@]}"; do
  read -r name program cells set args <<<"$w"
  input=$work/data/$name.txt
  # shellcheck disable=SC2086 # the generator's arguments are words
  [ -s "$input" ] || "$work/gen" $args >"$input"
  # Instructions are counted on a tenth of the greedy input: valgrind is slow.
  counted=$input
  if [ "$program" = greedy-fill ]; then
    counted=$work/data/$name.tenth.txt
    [ -s "$counted" ] || "$work/gen" greedy 500000 >"$counted"
  fi
  case $set in
    all) timed=("${names[@]}") ;;
    *) read -r -a timed <<<"${!set}" ;;
  esac
  echo "== $name" >&2
  want=$("$work/reference-O2/$program" <"$input")
  for build in "${names[@]}"; do
    [ "$("$work/$build/$program" <"$input")" = "$want" ] ||
      { echo "$build/$program disagrees with the reference on $name" >&2; exit 1; }
  done
  for ((r = 0; r < runs; r++)); do
    order=()
    for ((c = 0; c < ${#timed[@]}; c++)); do
      build=${timed[$(((r + c) % ${#timed[@]}))]}
      order+=(-n "$build" "taskset -c $cpu $work/$build/$program < $input")
    done
    warm=0
    ((r)) || warm=1
    hyperfine --style none --warmup "$warm" --runs 1 \
      --export-json "$work/json/$name.$r.json" "${order[@]}" >/dev/null
  done
  for build in "${timed[@]}"; do
    kb=$( { /usr/bin/time -f '%M' "$work/$build/$program" <"$input" >/dev/null; } 2>&1 | tail -1)
    instructions=0
    if [ "$program" = greedy-fill ] || [ "$program" = reach-memory ]; then
      # valgrind 3.19 stops at AVX-512 instructions: such a build gets no count.
      if command -v valgrind >/dev/null &&
        report=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null \
          "$work/$build/$program" <"$counted" 2>&1 >/dev/null); then
        instructions=$(sed -n 's/.*refs: *//p' <<<"$report" | tr -d ,)
      fi
    fi
    rows+=("$name $build $kb $instructions")
  done
done

model=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
flags=$(grep -m1 '^flags' /proc/cpuinfo)
has() { grep -qw "$1" <<<"$flags" && echo "$1" || echo "no $1"; }
echo
echo "One run on $(date +%F): $(nproc) cores of an $model ($(has avx2), $(has avx512f), $(has avx512bw)), $(. /etc/os-release && echo "$PRETTY_NAME"), $(g++ --version | head -1), $(clang++ --version | head -1)."
echo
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
refs = ("reference-O2", "reference-O3-native")
# Builds without vector units, each against the transcription built the
# same way.
own = {
    "i686-release": "reference-i686-O2",
    "i686-release-no-dispatch": "reference-i686-O2",
    "g++-plain-loop-no-vectorize": "reference-O2-no-vectorize",
}
every_ref = set(refs) | set(own.values())
# reach-formula's time over that of the -O2 transcription, and the most
# each build may take; for the builds above, over their own transcription
# (None: reported, no goal).
goals = {
    "g++-release": (0.22, 0.35), "g++-relwithdebinfo": (0.22, 0.35),
    "g++-debian-flags": (0.22, 0.35),
    "g++-release-baseline": (0.45, 0.55), "g++-relwithdebinfo-baseline": (0.45, 0.55),
    "g++-debian-flags-baseline": (0.45, 0.55),
    "clang++-release": (0.60, 0.70), "clang++-relwithdebinfo": (0.60, 0.70),
    "i686-release": (0.9, 0.9),
    "i686-release-no-dispatch": (None, 0.9),
    "g++-plain-loop-no-vectorize": (0.9, 0.9),
}
print("| workload | build | median | fastest | throughput | peak memory | reference / build, medians | the same, fastest runs | -O2 reference / build, instructions |")
print("|---|---|---:|---:|---:|---:|---:|---:|---:|")
medians, fastest = {}, {}
for name, program, cells, *_ in workloads:
    times = {}
    for r in range(runs):
        data = json.load(open(os.path.join(work, "json", f"{name}.{r}.json")))
        for result in data["results"]:
            times.setdefault(result["command"], []).extend(result["times"])
    median = {build: statistics.median(t) for build, t in times.items()}
    least = {build: min(t) for build, t in times.items()}
    medians[name], fastest[name] = median, least
    best = min((ref for ref in refs if ref in median), key=lambda ref: median[ref], default=None)
    size = os.path.getsize(os.path.join(work, "data", name + ".txt"))
    for build, t in median.items():
        if int(cells):
            rate = f"{int(cells) / t / 1e9:.3g} tests/ns"
        elif size < 4096:
            rate = f"({size} bytes in)"
        else:
            rate = f"{size / t / 1e6:.1f} MB/s"
        label = build + (" (the faster)" if build == best else "")
        ref = own.get(build, best)
        ratio = least_ratio = ""
        if build not in every_ref:
            ratio = f"{median[ref] / t:.2f}× of {ref}"
            least_ratio = f"{least[ref] / least[build]:.2f}×"
        counted = ""
        if build not in every_ref and count[name, build] and count[name, "reference-O2"]:
            counted = f"{count[name, 'reference-O2'] / count[name, build]:.3f}×"
        print(f"| {name} | {label} | {t * 1000:.1f} ms | {least[build] * 1000:.1f} ms | {rate} | "
              f"{peak[name, build] / 1024:.1f} MB | {ratio} | {least_ratio} | {counted} |")
print(f"\nMedian and fastest of {runs} interleaved runs each.\n")
formula = [w[0] for w in workloads if w[1] == "reach-formula"]
print("reach-formula's time over that of the transcription (the -O2 one, or the "
      "build's own), as medians and as fastest runs, min(build) / min(reference) "
      "(goal in brackets):\n")
print("| build | reference | " + " | ".join(formula) + " |")
print("|---|---|" + "---:|" * len(formula))
builds = [b for b in medians[formula[-1]] if b not in every_ref]
for build in builds:
    ref = own.get(build, "reference-O2")
    cells = []
    for name in formula:
        if build not in medians[name]:
            cells.append("")
            continue
        share = medians[name][build] / medians[name][ref]
        least = fastest[name][build] / fastest[name][ref]
        goal = goals.get(build)
        verdict = ""
        if goal:
            g = goal[0] if "empty" in name else goal[1]
            if g is not None:
                verdict = f" (≤ {g:.2f}{'' if max(share, least) <= g else ', missed'})"
        cells.append(f"{share:.2f} / {least:.2f}{verdict}")
    print(f"| {build} | {ref} | " + " | ".join(cells) + " |")
native = "g++-release-native"
print()
for name in formula:
    if native in medians[name]:
        print(f"- {name}: portable g++ Release over the native build: "
              f"{medians[name]['g++-release'] / medians[name][native]:.2f}× "
              f"(fastest runs: {fastest[name]['g++-release'] / fastest[name][native]:.2f}×)")
PY
