# shellcheck shell=bash disable=SC2154 # $root and $work: the sourcing script's
# What the benchmark builds and times, in one place: sourced by every
# script of bench/ but bench/ab.sh, with $root and $work set. The plain loop
# is asked for by its define, which every revision reads.
# shellcheck source=bench/runfolder.sh
. "$root/bench/runfolder.sh"
debian_cxx="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
debian_ld=$(dpkg-buildflags --get LDFLAGS)
i686=--toolchain=$root/cmake/i686-linux-gnu.cmake
windows=--toolchain=$root/cmake/x86_64-w64-mingw32.cmake

# name|tags|reference|goal on the empty grid|goal on the used grid|how built
# Tags: "few" is timed on the programs other than reach-formula too;
# "large" on the 65,536^2 empty grid, "small" on the 16,384^2 one, for the
# builds whose references are too slow for the large one (i686, and no
# vectoriser); every build on the used grid, and every build but the
# references on the reading workload.
# "moved": compared by bench/compare.sh, its speed being one that a change
# can move; "each": compared there on every workload, not only on those
# of its other tags (the default builds of either compiler, and of i686).
# "rows": timed by bench/rows.sh on rows of 2^16 to 2^26 columns.
# "layout": timed by bench/layout.sh with its code placed at other
# addresses. "loops": disassembled by bench/loops.sh. "wine": a Windows
# build, run under wine, whose time is reported with wine's start-up taken
# out (that of a run on the 1 x 1 grid, timed in the same rounds). A goal
# is the most of its reference's time that reach-formula may take ("-":
# reported only). A reference is built from bench/reference/ with a
# compiler and its flags; every other build is configured by CMake with
# the arguments given.
builds=(
  "g++-release|few large moved each rows layout loops|reference-O2|0.22|0.35|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=Release"
  "g++-release-avx512-off|large moved rows|reference-O2|0.22|0.35|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=Release|-DREACH_AVX512=off"
  "g++-release-avx512-on|rows|reference-O2|0.22|0.35|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=Release|-DREACH_AVX512=on"
  "g++-relwithdebinfo|large|reference-O2|0.22|0.35|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=RelWithDebInfo"
  "g++-debian-flags|large|reference-O2|0.22|0.35|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=None|-DCMAKE_CXX_FLAGS=$debian_cxx|-DCMAKE_EXE_LINKER_FLAGS=$debian_ld"
  "g++-release-baseline|large moved rows loops|reference-O2|0.45|0.55|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=Release|-DCPU_DISPATCH=OFF"
  "g++-relwithdebinfo-baseline|large|reference-O2|0.45|0.55|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=RelWithDebInfo|-DCPU_DISPATCH=OFF"
  "g++-debian-flags-baseline|large|reference-O2|0.45|0.55|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=None|-DCMAKE_CXX_FLAGS=$debian_cxx|-DCMAKE_EXE_LINKER_FLAGS=$debian_ld|-DCPU_DISPATCH=OFF"
  "clang++-release|few large moved each rows layout loops|reference-O2|0.22|0.35|-DCMAKE_CXX_COMPILER=clang++|-DCMAKE_BUILD_TYPE=Release"
  "clang++-release-avx512-off|large moved rows|reference-O2|0.22|0.35|-DCMAKE_CXX_COMPILER=clang++|-DCMAKE_BUILD_TYPE=Release|-DREACH_AVX512=off"
  "clang++-release-avx512-on|rows|reference-O2|0.22|0.35|-DCMAKE_CXX_COMPILER=clang++|-DCMAKE_BUILD_TYPE=Release|-DREACH_AVX512=on"
  "clang++-release-baseline|rows loops|reference-O2|0.45|0.55|-DCMAKE_CXX_COMPILER=clang++|-DCMAKE_BUILD_TYPE=Release|-DCPU_DISPATCH=OFF"
  "clang++-relwithdebinfo|large|reference-O2|0.22|0.35|-DCMAKE_CXX_COMPILER=clang++|-DCMAKE_BUILD_TYPE=RelWithDebInfo"
  "g++-release-native|few large moved layout loops|reference-O2|0.22|0.35|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=Release|-DNATIVE_ARCH=ON"
  "clang++-release-native|large moved layout loops|reference-O2|0.22|0.35|-DCMAKE_CXX_COMPILER=clang++|-DCMAKE_BUILD_TYPE=Release|-DNATIVE_ARCH=ON"
  "g++-release-native-avx512-off|large moved|reference-O2|0.22|0.35|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=Release|-DNATIVE_ARCH=ON|-DREACH_AVX512=off"
  "clang++-release-native-avx512-off|large moved|reference-O2|0.22|0.35|-DCMAKE_CXX_COMPILER=clang++|-DCMAKE_BUILD_TYPE=Release|-DNATIVE_ARCH=ON|-DREACH_AVX512=off"
  "mingw-release|large wine|g++-release|1.10|1.10|$windows"
  "i686-release|small moved each loops|reference-i686-O2|0.9|0.9|$i686"
  "i686-release-no-dispatch|small moved|reference-i686-O2|-|0.9|$i686|-DCPU_DISPATCH=OFF"
  "g++-plain-loop-no-vectorize|small moved rows loops|reference-O2-no-vectorize|0.9|0.9|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=None|-DCMAKE_CXX_FLAGS=-O2 -fno-tree-vectorize -DREACH_PLAIN_LOOP"
  "clang++-plain-loop-no-vectorize|rows loops|reference-O2-no-vectorize|0.9|0.9|-DCMAKE_CXX_COMPILER=clang++|-DCMAKE_BUILD_TYPE=None|-DCMAKE_CXX_FLAGS=-O2 -fno-vectorize -fno-slp-vectorize -DREACH_PLAIN_LOOP"
  "reference-O2|few large|-|-|-|g++ -O2"
  "reference-O3-native|few large|-|-|-|g++ -O3 -march=native"
  "reference-i686-O2|small|-|-|-|i686-linux-gnu-g++ -O2 -static"
  "reference-O2-no-vectorize|small|-|-|-|g++ -O2 -fno-tree-vectorize"
)

# name|program|cell tests (0: report input MB/s)|builds timed, by tag|the
# most of its old time that a change may cost a build, new over old in the
# fastest runs of bench/compare.sh ("-": reported only)|input, as
# bench/gen.cpp's arguments. The reading workload is the 2M grid's pairs
# under a header of 0 0 2000000: an empty grid, whose count costs nothing,
# so that only reading is timed.
workloads=(
  "greedy-5M-kinds|greedy-fill|0|few|1.03|greedy 5000000"
  "signal-near-2^63|signal-phase|0|few|1.03|signal"
  "memory-1000x1000-500k-used|reach-memory|1000000|few|1.03|grid 1000 1000 500000"
  "formula-65536x65536-empty|reach-formula|4294836225|large|1.02|grid 65536 65536 0"
  "formula-16384x16384-empty|reach-formula|268402689|small|-|grid 16384 16384 0"
  "formula-40000x40000-2M-used|reach-formula|1599920001|used|1.03|grid 40000 40000 2000000"
  "formula-0x0-2M-pairs-read|reach-formula|0|built|1.05|read 40000 40000 2000000"
)
programs=(greedy-fill signal-phase reach-memory reach-formula)

# BENCH_BUILDS and BENCH_WORKLOADS, names separated by spaces, keep only
# those entries: for trying a script quickly. A run folder's README shows
# them.
only() {  # only NAMES ENTRY...: the entries whose name is one of NAMES
  local e
  for e in "${@:2}"; do
    [[ " $1 " == *" ${e%%|*} "* ]] && echo "$e"
  done
  return 0
}
if [ -n "${BENCH_BUILDS:-}" ]; then
  mapfile -t builds < <(only "$BENCH_BUILDS" "${builds[@]}")
fi
if [ -n "${BENCH_WORKLOADS:-}" ]; then
  mapfile -t workloads < <(only "$BENCH_WORKLOADS" "${workloads[@]}")
fi

need=()
for tool in hyperfine clang++:clang dpkg-buildflags:dpkg-dev i686-linux-gnu-g++:g++-i686-linux-gnu \
  x86_64-w64-mingw32-g++:g++-mingw-w64-x86-64 wine /usr/lib/wine/wine64:wine64 python3 valgrind perf:linux-perf cmake ninja:ninja-build; do
  command -v "${tool%%:*}" >/dev/null || need+=("${tool#*:}")
done
[ -x /usr/bin/time ] || need+=(time)
if ((${#need[@]})); then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

field() { cut -d'|' -f"$2" <<<"$1"; }   # field N of a table entry
# Whether the entry's tags hold every tag given.
tagged() { local t; for t in "${@:2}"; do [[ " $(field "$1" 2) " == *" $t "* ]] || return 1; done; }
# takes TAG ENTRY: whether a workload of TAG times the entry: "used" every
# entry, "built" every entry built by CMake (not the references: with no
# input checks, they fail on the reading workload's empty grid), any other
# tag the entries that it tags.
takes() {
  case $1 in
    used) return 0 ;;
    built) [ "$(field "$2" 3)" != - ] ;;
    *) tagged "$2" "$1" ;;
  esac
}
# pick TAG: the entries that a workload of TAG times.
pick() {
  local b
  for b in "${builds[@]}"; do
    if takes "$1" "$b"; then echo "$b"; fi
  done
}

# run_of DIR ENTRY PROGRAM: how to run an entry's program built in DIR.
run_of() {
  if tagged "$2" wine; then echo "wine $1/$3.exe"; else echo "$1/$3"; fi
}

# A wine server of our own for the Windows builds, started up front and
# kept running, so that each run's start-up is the same short one.
start_wine() {
  export WINEPREFIX=$work/wine WINEDEBUG=-all
  mkdir -p "$WINEPREFIX"
  wineserver -p
  wineboot >/dev/null 2>&1
  trap 'wineserver -k 2>/dev/null || true' EXIT
}

# build SOURCE DIR ENTRY: the four programs of an entry into DIR.
build() {
  local args
  IFS='|' read -r -a args <<<"$3"
  mkdir -p "$2"
  if [ "${args[2]}" = - ]; then
    local p
    for p in "${programs[@]}"; do
      # shellcheck disable=SC2086 # the compiler and its flags are words
      ${args[5]} -std=c++17 -o "$2/$p" "$root/bench/reference/$p.cpp"
    done
  else
    cmake -S "$1" -B "$2" -G Ninja -DBUILD_TESTING=OFF "${args[@]:5}" >/dev/null
    cmake --build "$2" >/dev/null
  fi
}

# build_all SOURCE DIR ENTRY [DIR ENTRY...]: build() for each entry, a few
# at a time, since a build is not timed and each has only four programs to
# compile; each one's output in DIR.log.
build_all() {
  local src=$1 running=0 failed=0 most=$(($(nproc) / 4))
  ((most > 0)) || most=1
  shift
  while (($# >= 2)); do
    if ((running >= most)); then
      wait -n || failed=1
      running=$((running - 1))
    fi
    echo "building $(field "$2" 1) into $1" >&2
    mkdir -p "$(dirname "$1")"
    build "$src" "$1" "$2" >"$1.log" 2>&1 &
    running=$((running + 1))
    shift 2
  done
  while ((running > 0)); do
    wait -n || failed=1
    running=$((running - 1))
  done
  ((failed == 0)) || { echo "a build failed: see its .log beside it" >&2; exit 1; }
}

# input NAME ARGS...: the path of a workload's input, written once. Where
# a run folder is open, its inputs.tsv gets the input's size and checksum,
# which show that another machine timed the same input.
input() {
  local path=$work/data/$1.txt
  mkdir -p "$work/data"
  if [ ! -x "$work/gen" ] || [ "$root/bench/gen.cpp" -nt "$work/gen" ]; then
    g++ -std=c++17 -O2 -o "$work/gen" "$root/bench/gen.cpp"
  fi
  if [ ! -s "$path" ]; then  # whole or not at all, should a run stop
    "$work/gen" "${@:2}" >"$path.part"
    mv "$path.part" "$path"
  fi
  if [ -n "${out:-}" ] &&
    ! awk -F'\t' -v n="$1" '$1 == n { f = 1 } END { exit !f }' "$out/inputs.tsv" 2>/dev/null; then
    [ -s "$out/inputs.tsv" ] || printf 'input\tbench/gen.cpp arguments\tbytes\tsha256\n' >"$out/inputs.tsv"
    printf '%s\t%s\t%s\t%s\n' "$1" "${*:2}" "$(stat -c %s "$path")" \
      "$(sha256sum "$path" | cut -d' ' -f1)" >>"$out/inputs.tsv"
  fi
  echo "$path"
}

# rounds JSON RUNS INPUT NAME PROGRAM...: every program RUNS times, one of
# each a round in a rotating order, pinned to the last processor (or BENCH_CPU), so that a
# machine whose speed drifts slows them all alike.
rounds() {
  local json=$1 runs=$2 in=$3 r c
  shift 3
  local -a cmds=("$@") order
  local n=$((${#cmds[@]} / 2))
  mkdir -p "$(dirname "$json")"
  for ((r = 0; r < runs; r++)); do
    order=()
    for ((c = 0; c < n; c++)); do
      local i=$((((r + c) % n) * 2))
      order+=(-n "${cmds[i]}" "taskset -c $bench_cpu ${cmds[i + 1]} < $in")
    done
    hyperfine --style none --warmup "$((r == 0))" --runs 1 \
      --export-json "$json.$r.json" "${order[@]}" >/dev/null
  done
}
