#!/usr/bin/env bash
# What the compilers made of reach-formula's count: for each build of
# bench/builds.sh tagged "loops" and each copy of the count in it
# (count_avx512, count_avx2, count_sse2, count_own), the loop that tests
# both ways up to rowlim[1], taken as the shortest innermost loop with
# four ors and eight compares or four shifts in the copy's widest
# registers. It prints
# those registers, the loop's instructions, its memory operands, its
# compares (into vectors or into mask registers) and its shifts, and the
# longest chain through one register that the loop carries: the most
# instructions of one pass of the loop that each add to or subtract from
# the same such register, every one waiting on the one before.
#
#   bench/loops.sh [REV]
#
# With REV, the builds are of that revision, not of the working tree: what
# the compilers made of an earlier count.
#
# The run goes to bench/runs/DATE-MACHINE/loops/, or loops-REV/ (see
# bench/runfolder.sh): the disassembly of each build's copies, as objdump
# gives it, in disassembly/BUILD.txt (none for a build that has no copy by
# name, which the README lists), and the table and the check in
# summary.md. Builds go to build/loops.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$root/build/loops
# shellcheck source=bench/builds.sh
. "$root/bench/builds.sh"
rev=${1:-}
mapfile -t builds < <(pick loops)
# It times nothing, and reads no workload.
workloads=() bench_cpu='' run_vars=(BENCH_RUN BENCH_BUILDS)
bench_need bench/loops.sh python3:python3 cmake:cmake ninja:ninja-build objdump:binutils
if [ -n "$rev" ]; then
  commit=$(git -C "$root" rev-parse "$rev^{commit}")
  # REV as given where it is the commit's own abbreviation, so that the
  # folder's name is the same.
  again=$commit
  [[ $commit != "$rev"* ]] || again=$rev
  rerun=$(command_line -r loops.sh "$again")
fi
# A revision's run has a folder of its own, beside the working tree's.
run_folder "loops${rev:+-$rev}" "$@"
src=$root
builds_in=$work/tree
[ -z "$rev" ] || builds_in=$work/at-$commit
run_readme "$builds_in" objdump cmake ninja python3
if [ -n "$rev" ]; then
  run_note "REV: \`$rev\`, commit \`$commit\`; the builds are of it, its files from \`git archive\` in build/loops/src-$commit (\`-S build/loops/src-$commit\`, not \`-S .\`)"
  src=$work/src-$commit
  rm -rf "$builds_in"
  unpack "$commit" "$src"
fi
args=()
for b in "${builds[@]}"; do args+=("$builds_in/$(field "$b" 1)" "$b"); done
build_all "$src" "${args[@]}"
mkdir -p "$out/disassembly"

{
run_heading
echo "| build | copy | registers | instructions | memory operands | compares | shifts | longest chain |"
echo "|---|---|---|---:|---:|---:|---:|---:|"
for b in "${builds[@]}"; do
  dir=$builds_in/$(field "$b" 1) text=$out/disassembly/$(field "$b" 1).txt
  # The copies' functions alone: a line that starts a function starts the
  # part kept or dropped.
  objdump -d --no-show-raw-insn "$dir/reach-formula" |
    awk '/^[0-9a-f]+ <.*>:$/ { keep = /<[^>]*count_(avx512|avx2|sse2|own)/ } keep' >"$text"
  if [ ! -s "$text" ]; then
    rm "$text"
    run_note "$(field "$b" 1): its reach-formula has no function named count_avx512, count_avx2, count_sse2 or count_own, so no disassembly and no row"
    continue
  fi
  python3 -c '
import re, sys
build = sys.argv[1]
copies = ["count_avx512", "count_avx2", "count_sse2", "count_own"]
funcs, name = {}, None
for line in sys.stdin:
    head = re.match(r"[0-9a-f]+ <(.*)>:", line)
    if head:
        name = next((c for c in copies if c in head[1]), None)
        if name and name not in funcs:
            funcs[name] = []
        elif name:
            name = None  # a second part of the same copy: .cold and such
        continue
    m = re.match(r"\s+([0-9a-f]+):\s+(\S+)\s*(.*)", line)
    if m and name:
        funcs[name].append((int(m[1], 16), m[2], m[3]))
for copy in copies:
    ins = funcs.get(copy)
    if not ins:
        continue
    loops = []
    for a, op, args in ins:
        t = re.match(r"([0-9a-f]+) <", args)
        if op.startswith("j") and op != "jmp" and t and int(t[1], 16) < a:
            body = [x for x in ins if int(t[1], 16) <= x[0] <= a]
            inner = not any(
                x[1].startswith("j") and re.match(r"([0-9a-f]+) <", x[2]) and
                int(t[1], 16) < int(re.match(r"([0-9a-f]+)", x[2])[1], 16) < x[0]
                for x in body[:-1])
            if inner:
                loops.append(body)
    def width(body):
        text = " ".join(r for _, _, r in body)
        return next((w for w in ("zmm", "ymm", "xmm") if "%" + w in text), "")
    def compares(body):
        return sum("cmp" in op and ("mm" in r or "%k" in r) for _, op, r in body)
    def shifts(body):
        return sum(op.startswith(("vpsra", "vpsrl", "psra", "psrl", "shr", "sar"))
                   for _, op, _ in body)
    def ors(body):
        return sum(op.startswith(("vpor", "por", "or")) for _, op, _ in body)
    # The loops that test four rows both ways: four ors, of eight compares
    # or of four differences whose signs are shifted. Of those in the
    # widest vectors of the copy, the shortest: the others are the columns
    # left over, which compilers unroll.
    tests = [l for l in loops
             if ors(l) >= 4 and (compares(l) >= 8 or shifts(l) >= 4)]
    if not tests:
        continue
    widest = max((width(l) for l in tests), key=lambda w: ("", "xmm", "ymm", "zmm").index(w))
    body = min((l for l in tests if width(l) == widest), key=len)
    loads = sum("(" in r and not op.startswith(("j", "lea", "nop")) and
                ("mov" in op or op.startswith(("vp", "p", "add", "sub", "or", "and")))
                for _, op, r in body)
    # A register the loop carries from one pass to the next is read before
    # the pass writes it; each add or subtract that updates it in a pass
    # waits on the one before.
    chain, fresh = {}, set()
    for _, op, r in body:
        regs = re.findall(r"%[a-z0-9]+", r.split("#")[0])
        if not regs or "(" in r.split(",")[-1]:
            continue
        dest, srcs = regs[-1], regs[:-1]
        reads = dest in srcs or (len(regs) == 2 and not op.startswith(("mov", "vmov", "lea")))
        if re.match(r"v?p?(add|sub)", op) and reads and dest not in fresh:
            chain[dest] = chain.get(dest, 0) + 1
        elif not reads and dest not in chain:
            fresh.add(dest)
    longest = max(chain.values()) if chain else 0
    regs = widest or "words"
    print(f"| {build} | {copy} | {regs} | {len(body)} | {loads} | {compares(body)} | {shifts(body)} | {longest} |")
' "$(field "$b" 1)${rev:+ at $rev}" <"$text"
done
} | tee "$out/table.md"
{
  cat "$out/table.md"
  echo
  echo "## Checks"
  echo
  # The longest chain is the table's last column.
  read -r most row < <(awk -F' *[|] *' '$9 ~ /^[0-9]+$/ && $9 + 0 >= most { most = $9 + 0; row = $2 ", " $3 }
    END { print most + 0, row }' "$out/table.md")
  worst="Worst: $most, $row"
  if [ -z "$row" ]; then
    worst="No copy of the count was found in the builds, as BENCH_BUILDS or a missing tool left them" verdict="not run"
  elif ((most <= 1)); then verdict=holds; else verdict=misses; fi
  echo "- \`no-carried-chain\`: every copy's loop, its longest chain of adds or subtracts into one" \
    "register that the loop carries from pass to pass, at most 1. $worst — $verdict"
} >"$out/summary.md"
rm "$out/table.md"
tail -1 "$out/summary.md"
run_done
