# shellcheck shell=bash disable=SC2154 # $root, $builds, $left_out: builds.sh's
# The run folder: what a bench/ script ran, on what, and what it measured,
# written by the script itself, so that a document quotes a figure or a
# check from the file that holds it rather than from a table typed by
# hand. Sourced by bench/builds.sh, with $root set.
#
#   bench/runs/DATE-MACHINE/SCRIPT/
#     README.md    the command, the commit, the time, the machine as read,
#                  the versions of the tools, the builds and workloads
#                  timed and those left out, and how to run it again
#     summary.md   the tables and the checks as the script printed them
#     report.args  where bench/report.py wrote them, its arguments but the
#                  folder, one a line, so that CI can make them again
#                  from the raw tables (bench/report.py again)
#     raw.tsv      every timed run, as the script collected it
#
# README.md is finished last, with how to run it again: a folder whose
# README.md lacks that holds a run that did not finish.
#
# DATE is the UTC date when the script started; MACHINE is the processor's
# model name, lowercased with every run of other characters than letters
# and digits as one hyphen, then -f<family>m<model>, as /proc/cpuinfo gives
# them (amd-epyc-f25m1). BENCH_RUN=DIR names the day's folder instead, so
# that the runs of one session share one folder across midnight. A script
# folder that holds a run already is never written over: move it, or give
# another BENCH_RUN. Nothing in a folder names a path of the machine that
# ran it: commands are as typed from the clone's root.

# The processor that the timed runs are pinned to: the last, or BENCH_CPU,
# so that two runs at once can keep to processors of their own.
bench_cpu=${BENCH_CPU:-$(($(nproc) - 1))}

# cpuinfo FIELD: the first processor's FIELD in /proc/cpuinfo.
cpuinfo() { sed -n "s/^$1[[:space:]]*: //p" /proc/cpuinfo | head -1; }

# The processor's flags that choose a copy of reach-formula's count.
copy_flags=(sse2 avx2 avx512f)
# has_flag FLAG: whether the processor has FLAG, as /proc/cpuinfo says.
has_flag() { grep -qw "$1" <<<"$(grep -m1 '^flags' /proc/cpuinfo)"; }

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

# relative PATH: PATH from the clone's root, where it lies inside it.
relative() { local p; p=$(realpath -m "$1"); echo "${p#"$root"/}"; }

# command_line [-r] SCRIPT ARG...: the command as typed from the clone's
# root, with the variables set; with -r, as it runs again elsewhere, in a
# folder of its own day and machine, without BENCH_RUN.
command_line() {
  local v words=() again=
  if [ "$1" = -r ]; then again=1; shift; fi
  for v in "${run_vars[@]}"; do
    [ -n "${!v+set}" ] || continue
    [[ -z $again || $v != BENCH_RUN ]] || continue
    if [ "$v" = BENCH_RUN ]; then
      words+=("$(printf '%s=%q' "$v" "$(relative "$BENCH_RUN")")")
    else
      words+=("$(printf '%s=%q' "$v" "${!v}")")
    fi
  done
  printf '%s' "${words[*]:+${words[*]} }bench/$1"
  (($# < 2)) || printf ' %q' "${@:2}"
}

# run_folder SCRIPT ARG...: makes the folder of SCRIPT's run, sets $out to
# it, and keeps the command line for run_readme. Before anything is
# built: the commit and whether the tree is dirty are read here. A script
# that takes a revision sets $rerun to its command with the revision's
# commit in place of the name given.
run_folder() {
  local day=${BENCH_RUN:-$root/bench/runs/$(date -u +%F)-$(machine_slug)}
  out=$day/$1
  if [ -d "$out" ] && [ -n "$(ls -A "$out")" ]; then
    echo "$out holds a run already: move it, or name another folder with BENCH_RUN=DIR" >&2
    exit 1
  fi
  mkdir -p "$out"
  out=$(cd "$out" && pwd)
  run_command=$(command_line "$(basename "$0")" "${@:2}")
  rerun=${rerun:-$(command_line -r "$(basename "$0")" "${@:2}")}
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

# run_readme DIR TOOL...: the folder's README.md, with the versions of
# the tools given and of those of the builds timed, which DIR holds.
run_readme() {
  local f tool b dir=$1 tools
  shift
  # shellcheck disable=SC2207 # one word a tool
  tools=("$@" $(for b in "${builds[@]}"; do tools_of "$b"; done | cut -d: -f1 | sort -u))
  {
    echo "# bench/$(basename "$0")"
    echo
    echo "Written by the script; this README is finished last, with \"To run it again\","
    echo "so a folder whose README lacks that holds a run that did not finish."
    echo
    echo '```sh'
    echo "$run_command"
    echo '```'
    echo
    echo "- started: $run_started"
    echo "- commit: \`$run_commit\`"
    if [ -n "$run_changes" ]; then
      echo "- the working tree is dirty: the run is of the tree, which differs from that commit in"
      sed "s/^/  - \`/; s/\$/\`/" <<<"$run_changes"
    else
      echo "- the working tree is clean: the run is of that commit"
    fi
    for f in "${run_vars[@]}"; do
      echo "- \`$f\`: ${!f-(unset)}" | sed "s|$root/||g"
    done
    echo
    echo "## Machine"
    echo
    for f in vendor_id 'model name' 'cpu family' model stepping; do
      echo "- $f: $(cpuinfo "$f")"
    done
    echo "- processors (nproc): $(nproc)${bench_cpu:+; the timed runs are pinned to processor $bench_cpu}"
    for f in "${copy_flags[@]}"; do
      if has_flag "$f"; then echo "- $f: present"; else echo "- $f: absent"; fi
    done
    lscpu 2>/dev/null | grep -E '^(L1d|L1i|L2|L3) cache' | sed -E 's/^/- lscpu: /; s/ +/ /g' || true
    echo "- OS: $(sed -n 's/^PRETTY_NAME=//p' /etc/os-release 2>/dev/null | tr -d '"'), kernel $(uname -r)"
    echo
    echo "## Tools"
    echo
    for tool in "${tools[@]}"; do
      echo "- $tool: $(tool_version "$tool")"
    done
    echo "- libstdc++6: $(dpkg-query -W -f='${Version}' libstdc++6 2>/dev/null || echo "not found")"
    echo "- libc6: $(dpkg-query -W -f='${Version}' libc6 2>/dev/null || echo "not found")"
    echo
    echo "## Builds"
    echo
    echo "Each as typed from the clone's root:"
    echo
    for b in "${builds[@]}"; do describe "$b" "$(relative "$dir")/$(field "$b" 1)"; done
    left_out_lines
    if ((${#workloads[@]})); then
      echo
      echo "## Workloads"
      echo
      for b in "${workloads[@]}"; do
        echo "- \`${b%%|*}\`: $(field "$b" 2), \`bench/gen.cpp\` arguments \`$(field "$b" 6)\`"
      done
    fi
    echo
    echo "## This run"
    echo
  } >"$out/README.md"
}

# left_out_lines: the builds that this machine could not make, if any.
left_out_lines() {
  ((${#left_out[@]})) || return 0
  echo
  echo "Left out, for want of a tool:"
  printf -- '- %s\n' "${left_out[@]}"
}

# run_note LINE...: lines of the script's own under "This run", such as
# the revision it was compared with.
run_note() { printf -- '- %s\n' "$@" >>"$out/README.md"; }

# run_done: the time the run ended, after summary.md, and how to run it
# again, which ends the README.
run_done() {
  run_note "finished: $(date -u '+%F %T UTC')"
  {
    echo
    echo "## To run it again"
    echo
    echo "From the clone's root, at that commit:"
    echo
    echo '```sh'
    echo "git checkout ${run_commit:0:12} && $rerun"
    echo '```'
  } >>"$out/README.md"
  echo "the run is in $(relative "$out")" >&2
}

# run_report MODE RUNS ARG...: bench/report.py's tables and checks of the
# folder, its arguments kept in report.args.
run_report() {
  printf '%s\n' "$@" >"$out/report.args"
  python3 "$root/bench/report.py" "$1" "$out" "${@:2}"
}

# run_heading: the lines that head a summary: the script, the machine,
# the date and the commit, as the README gives them in full, and the
# builds left out.
run_heading() {
  local f has=()
  for f in avx2 avx512f; do
    if has_flag "$f"; then has+=("$f"); else has+=("no $f"); fi
  done
  echo "\`$run_command\`; processor: $(cpuinfo 'model name'), family $(cpuinfo 'cpu family')," \
    "model $(cpuinfo model) (${has[0]}, ${has[1]}); started $run_started; commit" \
    "${run_commit:0:12}$([ -z "$run_changes" ] || echo ", the tree dirty")."
  left_out_lines
  echo
}
