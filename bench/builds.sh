#!/usr/bin/env bash
# shellcheck disable=SC2154 # $root and $work: the sourcing script's
# What the benchmark builds and times, in one place: sourced by every
# script of bench/, with $root and $work set. Run as
#
#   bench/builds.sh list
#
# it prints every build (its configure line, tags, the workloads and
# scripts that time it, the reference its checks hold it to) and every
# workload. The plain loop is asked for by its define, which every
# revision reads.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  root=$(cd "$(dirname "$0")/.." && pwd)
fi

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
# "loops": disassembled by bench/loops.sh. "wine": a Windows build, run
# under wine, whose time is reported with wine's start-up taken out (that
# of a run on the 1 x 1 grid, timed in the same rounds).
# The reference: the build whose time the checks hold this one to, or
# several, of which the one with the fastest run on each workload. A goal
# is the most of its reference's time that reach-formula may take ("-":
# reported only). A reference is built from bench/reference/ with a
# compiler and its flags; every other build is configured by CMake with
# the arguments given, @dpkg-buildflags standing for Debian's flags.
fastest_ref="reference-O2 reference-O3-native"
builds=(
  "g++-release|few large moved each rows loops|$fastest_ref|0.22|0.35|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=Release"
  "g++-release-avx512-off|large moved rows|$fastest_ref|0.22|0.35|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=Release|-DREACH_AVX512=off"
  "g++-release-avx512-on|rows|$fastest_ref|0.22|0.35|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=Release|-DREACH_AVX512=on"
  "g++-relwithdebinfo|large|$fastest_ref|0.22|0.35|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=RelWithDebInfo"
  "g++-debian-flags|large|$fastest_ref|0.22|0.35|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=None|@dpkg-buildflags"
  "g++-release-baseline|large moved rows loops|$fastest_ref|0.45|0.55|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=Release|-DCPU_DISPATCH=OFF"
  "g++-relwithdebinfo-baseline|large|$fastest_ref|0.45|0.55|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=RelWithDebInfo|-DCPU_DISPATCH=OFF"
  "g++-debian-flags-baseline|large|$fastest_ref|0.45|0.55|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=None|@dpkg-buildflags|-DCPU_DISPATCH=OFF"
  "clang++-release|few large moved each rows loops|$fastest_ref|0.22|0.35|-DCMAKE_CXX_COMPILER=clang++|-DCMAKE_BUILD_TYPE=Release"
  "clang++-release-avx512-off|large moved rows|$fastest_ref|0.22|0.35|-DCMAKE_CXX_COMPILER=clang++|-DCMAKE_BUILD_TYPE=Release|-DREACH_AVX512=off"
  "clang++-release-avx512-on|rows|$fastest_ref|0.22|0.35|-DCMAKE_CXX_COMPILER=clang++|-DCMAKE_BUILD_TYPE=Release|-DREACH_AVX512=on"
  "clang++-release-baseline|rows loops|$fastest_ref|0.45|0.55|-DCMAKE_CXX_COMPILER=clang++|-DCMAKE_BUILD_TYPE=Release|-DCPU_DISPATCH=OFF"
  "clang++-relwithdebinfo|large|$fastest_ref|0.22|0.35|-DCMAKE_CXX_COMPILER=clang++|-DCMAKE_BUILD_TYPE=RelWithDebInfo"
  "g++-release-native|few large moved loops|$fastest_ref|0.22|0.35|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=Release|-DNATIVE_ARCH=ON"
  "clang++-release-native|large moved loops|$fastest_ref|0.22|0.35|-DCMAKE_CXX_COMPILER=clang++|-DCMAKE_BUILD_TYPE=Release|-DNATIVE_ARCH=ON"
  "g++-release-native-avx512-off|large moved|$fastest_ref|0.22|0.35|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=Release|-DNATIVE_ARCH=ON|-DREACH_AVX512=off"
  "clang++-release-native-avx512-off|large moved|$fastest_ref|0.22|0.35|-DCMAKE_CXX_COMPILER=clang++|-DCMAKE_BUILD_TYPE=Release|-DNATIVE_ARCH=ON|-DREACH_AVX512=off"
  "mingw-release|large wine|g++-release|1.10|1.10|--toolchain=cmake/x86_64-w64-mingw32.cmake"
  "i686-release|small moved each loops|reference-i686-O2|0.9|0.9|--toolchain=cmake/i686-linux-gnu.cmake"
  "i686-release-no-dispatch|small moved|reference-i686-O2|-|0.9|--toolchain=cmake/i686-linux-gnu.cmake|-DCPU_DISPATCH=OFF"
  "g++-plain-loop-no-vectorize|small moved rows loops|reference-O2-no-vectorize|0.9|0.9|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=None|-DCMAKE_CXX_FLAGS=-O2 -fno-tree-vectorize -DREACH_PLAIN_LOOP"
  "clang++-plain-loop-no-vectorize|small rows loops|reference-O2-no-vectorize|0.9|0.9|-DCMAKE_CXX_COMPILER=clang++|-DCMAKE_BUILD_TYPE=None|-DCMAKE_CXX_FLAGS=-O2 -fno-vectorize -fno-slp-vectorize -DREACH_PLAIN_LOOP"
  "reference-O2|few large|-|-|-|g++ -O2"
  "reference-O3-native|few large|-|-|-|g++ -O3 -march=native"
  "reference-i686-O2|small|-|-|-|i686-linux-gnu-g++ -O2 -static"
  "reference-O2-no-vectorize|small|-|-|-|g++ -O2 -fno-tree-vectorize"
)

# name|program|cell tests (0: report input MB/s)|builds timed, by tag|the
# most of its old time that a change may cost a build, new over old in the
# fastest runs of bench/compare.sh ("-": none, so that compare.sh only
# reports it: signal-phase's few milliseconds, mostly a process start,
# and the 16,384^2 grid of the slow builds)|input, as
# bench/gen.cpp's arguments. The reading workload is the 2M grid's pairs
# under a header of 0 0 2000000: an empty grid, whose count costs nothing,
# so that only reading is timed.
workloads=(
  "greedy-5M-kinds|greedy-fill|0|few|1.03|greedy 5000000"
  "signal-near-2^63|signal-phase|0|few|-|signal"
  "memory-1000x1000-500k-used|reach-memory|1000000|few|1.03|grid 1000 1000 500000"
  "formula-65536x65536-empty|reach-formula|4294836225|large|1.02|grid 65536 65536 0"
  "formula-16384x16384-empty|reach-formula|268402689|small|-|grid 16384 16384 0"
  "formula-40000x40000-2M-used|reach-formula|1599920001|used|1.03|grid 40000 40000 2000000"
  "formula-0x0-2M-pairs-read|reach-formula|0|built|1.05|read 40000 40000 2000000"
)
programs=(greedy-fill signal-phase reach-memory reach-formula)
left_out=()  # the builds that bench_need left out
# wine as the Windows builds run it, whose version the run folder gives.
wine=/usr/lib/wine/wine64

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

# tools_of ENTRY: what building and running the entry takes, as
# TOOL:PACKAGE words for misc/need.sh.
tools_of() {
  local name=${1%%|*}
  case $name in
    clang++*) echo clang++:clang ;;
    *i686*) echo i686-linux-gnu-g++:g++-i686-linux-gnu ;;
    mingw*) printf '%s\n' x86_64-w64-mingw32-g++-posix:g++-mingw-w64-x86-64 $wine:wine64 wineserver:wine ;;
    *) echo g++:g++ ;;
  esac
  [[ $name != *-debian-flags* ]] || echo dpkg-buildflags:dpkg-dev
}

# bench_need SCRIPT TOOL:PACKAGE...: the script's own tools, which it
# cannot run without, and those of its builds. As root, whatever is
# missing is installed. Otherwise a missing tool of the script's stops it
# (misc/need.sh), and a build whose tool is missing is left out, named
# with the package in $left_out, which the folder's README and summary
# list.
bench_need() {
  local script=$1 b tools=() kept=() miss
  shift
  # shellcheck disable=SC2207 # one word a tool
  for b in "${builds[@]}"; do tools+=($(tools_of "$b")); done
  left_out=()
  if [ "$(id -u)" = 0 ]; then
    need "$script" "$@" "${tools[@]}"
    return
  fi
  need "$script" "$@"
  for b in "${builds[@]}"; do
    # shellcheck disable=SC2046 # one word a tool
    miss=$(lacking $(tools_of "$b") | paste -sd' ')
    if [ -z "$miss" ]; then kept+=("$b"); continue; fi
    left_out+=("\`$(field "$b" 1)\`, for want of the Debian package $miss (as root: \`$(apt_line "$miss")\`)")
    echo "$script: left out $(field "$b" 1): this machine lacks $miss" >&2
  done
  builds=("${kept[@]}")
}

# configure SOURCE DIR ENTRY [MARKED]: sets $words to the command that
# builds the entry into DIR: CMake's configure line, or for a reference
# the compile of each program, PROGRAM standing for its name. With MARKED,
# @dpkg-buildflags stays as it stands (dpkg_flags gives it).
configure() {
  local args a
  IFS='|' read -r -a args <<<"$3"
  if [ "${args[2]}" = - ]; then
    read -r -a words <<<"${args[5]}"
    words+=(-std=c++17 -o "$2/PROGRAM" "$1/bench/reference/PROGRAM.cpp")
    return
  fi
  words=(cmake -S "$1" -B "$2" -G Ninja -DBUILD_TESTING=OFF)
  for a in "${args[@]:5}"; do
    if [ "$a" = @dpkg-buildflags ] && [ -z "${4:-}" ]; then
      mapfile -t -O "${#words[@]}" words < <(dpkg_flags)
    else
      words+=("$a")
    fi
  done
}

# dpkg_flags: the two CMake arguments that @dpkg-buildflags stands for,
# one a line, as dpkg-buildflags gives them in the clone's root.
dpkg_flags() {
  (cd "$root" && echo "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" &&
    echo "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)")
}

# build SOURCE DIR ENTRY: the four programs of an entry into DIR.
build() {
  local words p
  configure "$1" "$2" "$3"
  mkdir -p "$2"
  if [ "${words[0]}" = cmake ]; then
    "${words[@]}" >/dev/null
    cmake --build "$2" >/dev/null
    return
  fi
  for p in "${programs[@]}"; do "${words[@]//PROGRAM/$p}"; done
}

# describe ENTRY DIR: the entry's build into DIR, as the README of a run
# and the list give it, a command that runs as typed from the clone's
# root: a reference's compile in a loop over the programs.
describe() {
  local words line
  configure . "$2" "$1" marked
  line=$(printf '%q ' "${words[@]}" | sed 's/ $//')
  if [ "${words[0]}" != cmake ]; then
    line="mkdir -p $(printf '%q' "$2") && for p in ${programs[*]}; do ${line//PROGRAM/\$p}; done"
  fi
  # Debian's flags as a shell asks dpkg-buildflags for them.
  line=${line//@dpkg-buildflags/\"-DCMAKE_CXX_FLAGS=\$(dpkg-buildflags --get CPPFLAGS) \$(dpkg-buildflags --get CXXFLAGS)\" \"-DCMAKE_EXE_LINKER_FLAGS=\$(dpkg-buildflags --get LDFLAGS)\"}
  echo "- \`$(field "$1" 1)\`: \`$line\`"
  [[ $1 != *@dpkg-buildflags* ]] ||
    echo "  - @dpkg-buildflags, as dpkg-buildflags gave it (ROOT standing for the clone's root): $(dpkg_flags | sed "s|$root|ROOT|g; s/.*/\`&\`/" | paste -sd' ')"
  echo "  - needs: $(tools_of "$1" | sed -E 's/(.*):(.*)/\1 (Debian: \2)/' | paste -sd' ')"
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

# unpack COMMIT DIR: the files of COMMIT, afresh, in DIR. Built from
# afresh too: the archive's files bear the commit's time, which an older
# revision's builds would take as up to date.
unpack() {
  rm -rf "$2"
  mkdir -p "$2"
  git -C "$root" archive "$1" | tar -x -C "$2"
}

# run_of DIR ENTRY PROGRAM: how to run an entry's program built in DIR.
run_of() {
  if tagged "$2" wine; then echo "$wine $1/$3.exe"; else echo "$1/$3"; fi
}

# A wine server of our own for the Windows builds, started up front and
# kept running, so that each run's start-up is the same short one.
start_wine() {
  export WINEPREFIX=$work/wine WINEDEBUG=-all
  mkdir -p "$WINEPREFIX"
  wineserver -p
  $wine wineboot >/dev/null 2>&1
  trap 'wineserver -k 2>/dev/null || true' EXIT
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

# rounds WORKLOAD RUNS INPUT [BUILD SIDE COMMAND]...: every command RUNS
# times, one of each a round in a rotating order, pinned to the last
# processor (or BENCH_CPU), so that a machine whose speed drifts slows
# them all alike. Each run is a line of the folder's raw.tsv: SIDE is "-"
# for a build timed alone, "old" or "new" for a revision's and the working
# tree's, "start-up" for wine's start-up alone.
rounds() {
  local name=$1 runs=$2 in=$3 r c i
  shift 3
  local -a cmds=("$@") order
  local n=$((${#cmds[@]} / 3))
  ((n > 0)) || return 0  # BENCH_BUILDS kept none of its builds
  [ -s "$out/raw.tsv" ] || printf 'workload\tbuild\tside\tround\torder\tseconds\n' >"$out/raw.tsv"
  for ((r = 0; r < runs; r++)); do
    order=()
    for ((c = 0; c < n; c++)); do
      i=$((((r + c) % n) * 3))
      order+=(-n "${cmds[i]}	${cmds[i + 1]}" "taskset -c $bench_cpu ${cmds[i + 2]} < $in")
    done
    hyperfine --style none --warmup "$((r == 0))" --runs 1 \
      --export-csv "$work/round.csv" "${order[@]}" >/dev/null
    # command,mean,...: one run a command, in the order run.
    awk -F, -v w="$name" -v r="$r" 'NR > 1 { printf "%s\t%s\t%s\t%d\t%s\n", w, $1, r, NR - 2, $2 }' \
      "$work/round.csv" >>"$out/raw.tsv"
  done
}

# shellcheck source=bench/runfolder.sh
. "$root/bench/runfolder.sh"
# shellcheck source=misc/need.sh
. "$root/misc/need.sh"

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

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  [ "${1:-}" = list ] || { echo "usage: bench/builds.sh list" >&2; exit 2; }
  echo "# Builds"
  echo
  echo "Each with the command that builds it, typed from the clone's root (BUILD standing for a"
  echo "build folder of your choice), what it needs, its tags, what times it, and the reference that"
  echo "its checks hold it to."
  for b in "${builds[@]}"; do
    IFS='|' read -r name tags ref goal_empty goal_used _ <<<"$b"
    echo
    describe "$b" BUILD
    echo "  - tags: $tags"
    timed=()
    for w in "${workloads[@]}"; do takes "$(field "$w" 4)" "$b" && timed+=("${w%%|*}"); done
    echo "  - bench/run.sh times it on: ${timed[*]}"
    by=()
    tagged "$b" moved && by+=(bench/compare.sh)
    tagged "$b" rows && by+=(bench/rows.sh)
    tagged "$b" loops && by+=(bench/loops.sh)
    ((${#by[@]} == 0)) || echo "  - also by: ${by[*]}"
    if [ "$ref" = - ]; then
      echo "  - a reference"
    else
      [[ $ref != *" "* ]] || ref="the fastest on each workload of $ref"
      echo "  - held to: $ref; goals: ${goal_empty/#-/none} on the empty grids, ${goal_used/#-/none} on the used one"
    fi
  done
  echo
  echo "# Workloads"
  echo
  echo "Each with its program, the tag of the builds it times, the most of its old time that a"
  echo "change may cost (bench/compare.sh, fastest runs) and bench/gen.cpp's arguments for its input."
  echo
  for w in "${workloads[@]}"; do
    IFS='|' read -r name program _ tag most args <<<"$w"
    echo "- \`$name\`: $program, builds of tag \`$tag\`, ${most/#-/no most}, \`gen $args\`"
  done
fi
