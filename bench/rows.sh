#!/usr/bin/env bash
# reach-formula's rate by row length: cell tests a nanosecond on empty
# grids of 2^34 cells, n = 2^34 / m rows of m columns, for m = 2^16 to
# 2^26, in the builds of bench/builds.sh tagged "rows".
#
#   bench/rows.sh [RUNS] [REV]
#   BLOCKS="4096 16384" bench/rows.sh [RUNS]
#
# Each grid's time has the time of its first row alone (n = 1) taken out:
# that run makes the limits and tests no cell. Runs are interleaved, every
# build and width once a round, pinned to the last processor. It prints
# the rate of the median and of the fastest of RUNS (default 5) runs. With
# REV, the same builds of that revision stand beside them, so that a
# change shows at every width. With BLOCKS, the first of those builds is
# timed with each REACH_BLOCK given instead, to choose the block by.
# Everything goes to build/rows.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-5}
rev=${2:-}
work=$root/build/rows
# shellcheck source=bench/builds.sh
. "$root/bench/builds.sh"
widths=(16 20 22 24 26)

if [ -n "$rev" ]; then
  rm -rf "$work/old-src"
  mkdir -p "$work/old-src"
  git -C "$root" archive "$rev" | tar -x -C "$work/old-src"
fi
# The entries timed, each "name|entry" of bench/builds.sh.
entries=()
if [ -n "${BLOCKS:-}" ]; then
  read -r first < <(pick rows)
  for blk in $BLOCKS; do
    entries+=("$(field "$first" 1), blocks of $blk|$first|-DREACH_BLOCK=$blk")
  done
else
  while read -r b; do entries+=("$(field "$b" 1)|$b"); done < <(pick rows)
fi
names=()
dirs=()
for e in "${entries[@]}"; do
  name=${e%%|*} b=${e#*|}
  dir=$work/new/${name//[ ,]/}
  echo "building $name" >&2
  build "$root" "$dir" "$b"
  names+=("$name")
  dirs+=("$dir")
  if [ -n "$rev" ]; then
    build "$work/old-src" "$work/old/${name//[ ,]/}" "$b"
    names+=("$name at $rev")
    dirs+=("$work/old/${name//[ ,]/}")
  fi
done

# stats TIMES...: the median and the fastest of the times.
stats() { printf '%s\n' "$@" | sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)], t[1] }'; }
# run_ns DIR N M: the time of one run on an empty n x m grid, in ns.
run_ns() {
  local start end
  start=$(date +%s%N)
  taskset -c "$(($(nproc) - 1))" "$1/reach-formula" <<<"$2 $3 0" >/dev/null
  end=$(date +%s%N)
  echo $((end - start))
}

declare -A grid one
for ((r = 0; r < runs; r++)); do
  echo "round $((r + 1)) of $runs" >&2
  for e in "${widths[@]}"; do
    m=$((1 << e)) n=$(((1 << 34) >> e))
    for i in "${!dirs[@]}"; do
      grid[$i.$e]+=" $(run_ns "${dirs[i]}" "$n" "$m")"
      one[$i.$e]+=" $(run_ns "${dirs[i]}" 1 "$m")"
    done
  done
done

flags=$(grep -m1 '^flags' /proc/cpuinfo)
has() { grep -qw "$1" <<<"$flags" && echo "$1" || echo "no $1"; }
cache() { lscpu | sed -n "s/^$1 cache: *//p"; }
cpuinfo() { sed -n "s/^$1[[:space:]]*: //p" /proc/cpuinfo | head -1; }
echo "Cell tests a nanosecond, of the median and (in brackets) the fastest of $runs runs, $(date +%F), on an $(cpuinfo 'model name') of family $(cpuinfo 'cpu family'), model $(cpuinfo model) ($(has avx2), $(has avx512f); L2 cache $(cache L2), L3 $(cache L3)), $(g++ --version | head -1), $(clang++ --version | head -1):"
echo
header="| columns m | rows n |"
rule="|---:|---:|"
for name in "${names[@]}"; do
  header+=" $name |"
  rule+="---:|"
done
echo "$header"
echo "$rule"
for e in "${widths[@]}"; do
  m=$((1 << e)) n=$(((1 << 34) >> e))
  line="| 2^$e | $n |"
  for i in "${!dirs[@]}"; do
    # shellcheck disable=SC2086 # the times are words
    read -r gm gf < <(stats ${grid[$i.$e]})
    # shellcheck disable=SC2086
    read -r om of < <(stats ${one[$i.$e]})
    line+=" $(awk -v t=$(((n - 1) * (m - 1))) -v a="$((gm - om))" -v b="$((gf - of))" \
      'BEGIN { printf "%.3g (%.3g)", t / a, t / b }') |"
  done
  echo "$line"
done
