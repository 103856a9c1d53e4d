# shellcheck shell=bash disable=SC2154 # $root and $work: the sourcing script's
# The run folder: what a bench/ script ran, on what, and what it measured,
# written by the script itself, so that a document quotes a figure from the
# file that holds it rather than from a table typed by hand. Sourced by
# bench/builds.sh and bench/ab.sh, with $root set.
#
#   bench/runs/DATE-MACHINE/SCRIPT/
#     README.md    the command, the commit, the time, the machine as read,
#                  and the versions of the tools the script uses
#     summary.md   the tables as the script printed them, written last
#     ...          the raw timings, as the script collected them
#
# DATE is the UTC date when the script started; MACHINE is the processor's
# model name, lowercased with every run of other characters than letters
# and digits as one hyphen, then -f<family>m<model>, as /proc/cpuinfo gives
# them (amd-epyc-f25m1). BENCH_RUN=DIR names the day's folder instead, so
# that the runs of one session share one folder across midnight. A script
# folder that holds a run already is never written over: move it, or give
# another BENCH_RUN.

# The processor that the timed runs are pinned to: the last, or BENCH_CPU,
# so that two runs at once can keep to processors of their own.
bench_cpu=${BENCH_CPU:-$(($(nproc) - 1))}

# cpuinfo FIELD: the first processor's FIELD in /proc/cpuinfo.
cpuinfo() { sed -n "s/^$1[[:space:]]*: //p" /proc/cpuinfo | head -1; }

machine_slug() {
  local name
  name=$(cpuinfo 'model name' | tr '[:upper:]' '[:lower:]' |
    sed -E 's/[^a-z0-9]+/-/g; s/^-//; s/-$//')
  echo "${name:-unknown}-f$(cpuinfo 'cpu family')m$(cpuinfo model)"
}

# The environment variables that a script reads besides its arguments; a
# script adds its own before it calls run_folder. Each one set stands
# before the command in the README.
run_vars=(BENCH_RUN BENCH_CPU BENCH_BUILDS BENCH_WORKLOADS)

# run_folder SCRIPT ARG...: makes the folder of SCRIPT's run, sets $out to
# it, and keeps the command line (the script as invoked and ARG...) for
# run_readme. Before anything is built: the commit and whether the tree
# is dirty are read here.
run_folder() {
  local day=${BENCH_RUN:-$root/bench/runs/$(date -u +%F)-$(machine_slug)}
  out=$day/$1
  if [ -d "$out" ] && [ -n "$(ls -A "$out")" ]; then
    echo "$out holds a run already: move it, or name another folder with BENCH_RUN=DIR" >&2
    exit 1
  fi
  mkdir -p "$out"
  out=$(cd "$out" && pwd)
  local v words=()
  for v in "${run_vars[@]}"; do
    [ -n "${!v+set}" ] && words+=("$(printf '%s=%q' "$v" "${!v}")")
  done
  run_command="${words[*]:+${words[*]} }$(printf '%q' "$0")"
  (($# < 2)) || run_command+=$(printf ' %q' "${@:2}")
  run_cwd=$PWD
  run_started=$(date -u '+%F %T UTC')
  run_commit=$(git -C "$root" rev-parse HEAD 2>/dev/null || echo "none (not a git checkout)")
  # What differs from the commit, but for the run folders themselves.
  run_changes=$(git -C "$root" status --porcelain -- . ':(exclude)bench/runs' 2>/dev/null || true)
}

# tool_version TOOL: the first line that TOOL gives of its version.
tool_version() {
  command -v "$1" >/dev/null || { echo "not found"; return; }
  "$1" --version 2>&1 | head -1
}

# run_readme TOOL...: the folder's README.md, with the versions of the
# tools given: those the script runs.
run_readme() {
  local flags f tool caches index
  flags=$(grep -m1 '^flags' /proc/cpuinfo)
  {
    echo "# bench/$(basename "$0")"
    echo
    echo "Written by the script; \`summary.md\` is written last, so a folder without"
    echo "it holds a run that did not finish."
    echo
    echo '```sh'
    echo "$run_command"
    echo '```'
    echo
    echo "- run in: \`$run_cwd\`"
    echo "- started: $run_started"
    echo "- commit: \`$run_commit\`"
    if [ -n "$run_changes" ]; then
      echo "- the working tree is dirty: the run is of the tree, which differs from that commit in"
      sed "s/^/  - \`/; s/\$/\`/" <<<"$run_changes"
    else
      echo "- the working tree is clean: the run is of that commit"
    fi
    for f in "${run_vars[@]}"; do
      echo "- \`$f\`: ${!f-(unset)}"
    done
    echo
    echo "## Machine"
    echo
    for f in vendor_id 'model name' 'cpu family' model stepping; do
      echo "- $f: $(cpuinfo "$f")"
    done
    echo "- processors (nproc): $(nproc); the timed runs are pinned to processor $bench_cpu"
    for f in sse2 avx2 avx512f avx512bw; do
      if grep -qw "$f" <<<"$flags"; then echo "- $f: present"; else echo "- $f: absent"; fi
    done
    caches=$(lscpu 2>/dev/null | grep -E '^(L1d|L1i|L2|L3) cache' || true)
    if [ -n "$caches" ]; then
      sed -E 's/^/- lscpu: /; s/ +/ /g' <<<"$caches"
    fi
    for index in /sys/devices/system/cpu/cpu0/cache/index*; do
      [ -r "$index/size" ] || continue
      echo "- processor 0, L$(cat "$index/level") $(cat "$index/type"): $(cat "$index/size")," \
        "shared with processors $(cat "$index/shared_cpu_list")"
    done
    echo "- OS: $(sed -n 's/^PRETTY_NAME=//p' /etc/os-release 2>/dev/null | tr -d '"'), kernel $(uname -r)"
    echo
    echo "## Tools"
    echo
    for tool in "$@"; do
      echo "- $tool: $(tool_version "$tool")"
    done
    echo "- libstdc++6: $(dpkg-query -W -f='${Version}' libstdc++6 2>/dev/null || echo "not found")"
    echo "- libc6: $(dpkg-query -W -f='${Version}' libc6 2>/dev/null || echo "not found")"
    echo
    echo "## This run"
    echo
  } >"$out/README.md"
}

# run_note LINE...: lines of the script's own under "This run", such as
# the revision it was compared with.
run_note() { printf -- '- %s\n' "$@" >>"$out/README.md"; }

# run_done: the time the run ended, after summary.md.
run_done() {
  run_note "finished: $(date -u '+%F %T UTC')"
  echo "the run is in $out" >&2
}

# run_heading: one line that names the run, to head a summary: the script,
# the machine, the date and the commit, as the README gives them in full.
run_heading() {
  local flags f has=()
  flags=$(grep -m1 '^flags' /proc/cpuinfo)
  for f in avx2 avx512f; do
    if grep -qw "$f" <<<"$flags"; then has+=("$f"); else has+=("no $f"); fi
  done
  echo "\`$run_command\`; processor: $(cpuinfo 'model name'), family $(cpuinfo 'cpu family')," \
    "model $(cpuinfo model) (${has[0]}, ${has[1]}); started $run_started; commit" \
    "${run_commit:0:12}$([ -z "$run_changes" ] || echo ", the tree dirty")."
  echo
}
