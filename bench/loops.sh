#!/usr/bin/env bash
# What the compilers made of reach-formula's count: for each build of
# bench/builds.sh tagged "loops" and each copy of the count in it
# (count_avx512, count_avx2, count_sse2, count_own), the loop that tests
# both ways up to rowlim[1], taken as the copy's innermost loop with the
# most instructions. It prints the loop's instructions, its loads, its
# compares (into vectors or into mask registers) and its shifts, and the
# longest chain through one register: the most instructions of one pass
# of the loop that each add to or subtract from the same register, every
# one waiting on the one before.
#
#   bench/loops.sh
#
# Everything goes to build/loops.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$root/build/loops
# shellcheck source=bench/builds.sh
. "$root/bench/builds.sh"

echo "| build | copy | instructions | loads | compares | shifts | longest chain |"
echo "|---|---|---:|---:|---:|---:|---:|"
while read -r b; do
  dir=$work/$(field "$b" 1)
  echo "building $(field "$b" 1)" >&2
  build "$root" "$dir" "$b"
  objdump -d --no-show-raw-insn "$dir/reach-formula" | python3 -c '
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
    if not loops:
        continue
    body = max(loops, key=len)
    loads = sum("(" in r and not r.rstrip().endswith(")") and not op.startswith(("j", "lea", "nop"))
                and ("mov" in op or op.startswith("vp"))  for _, op, r in body)
    compares = sum("cmp" in op and ("mm" in r or "%k" in r) for _, op, r in body)
    shifts = sum(op.startswith(("vpsra", "vpsrl", "psra", "psrl", "shr", "sar")) for _, op, _ in body)
    chain = {}
    for _, op, r in body:
        regs = re.findall(r"%[a-z0-9]+", r)
        if re.match(r"v?p?(add|sub)", op) and len(regs) >= 2 and "(" not in r:
            dest = regs[-1]
            srcs = regs[:-1]
            # two-operand forms read their destination; three-operand ones
            # read it when it is also a source
            if len(regs) == 2 or dest in srcs:
                chain[dest] = chain.get(dest, 0) + 1
    longest = max(chain.values()) if chain else 0
    print(f"| {build} | {copy} | {len(body)} | {loads} | {compares} | {shifts} | {longest} |")
' "$(field "$b" 1)"
done < <(pick loops)
