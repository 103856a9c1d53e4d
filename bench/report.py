#!/usr/bin/env python3
"""The benchmark's tables, in markdown, from the hyperfine runs.

  report.py run WORK RUNS WORKLOAD... -- BUILD...   (bench/run.sh)
  report.py compare WORK RUNS                      (bench/compare.sh)

WORKLOAD and BUILD are the entries of bench/builds.sh."""
import collections, glob, json, os, re, statistics, sys


def times(work):
    """{key: {command: [seconds]}} over every round, keyed by the file name
    without its round."""
    got = collections.defaultdict(lambda: collections.defaultdict(list))
    for path in sorted(glob.glob(os.path.join(work, "json", "*.json"))):
        key = re.sub(r"\.\d+\.json$", "", os.path.basename(path))
        for result in json.load(open(path))["results"]:
            got[key][result["command"]].extend(result["times"])
    return got


def ms(t):
    return f"{t * 1000:.1f} ms"


def run(work, runs, workloads, builds):
    builds = {b[0]: b for b in builds}
    measures = {}
    for line in open(os.path.join(work, "measures")):
        name, build, kb, instructions = line.split()
        measures[name, build] = int(kb), int(instructions)
    refs = ("reference-O2", "reference-O3-native")
    t = times(work)
    median = {w[0]: {b: statistics.median(x) for b, x in t[w[0]].items()} for w in workloads}
    least = {w[0]: {b: min(x) for b, x in t[w[0]].items()} for w in workloads}
    # A build run under wine: its start-up, timed alone, taken out.
    start_up = {}
    for name in median:
        for build in [b for b in median[name] if b.endswith("-start-up")]:
            run = build[:-len("-start-up")]
            start_up[name, run] = median[name][build], least[name][build]
            median[name][run] -= median[name].pop(build)
            least[name][run] -= least[name].pop(build)
    print("| workload | build | median | fastest | throughput | peak memory | reference / build, medians "
          "| the same, fastest runs | -O2 reference / build, instructions |")
    print("|---|---|---:|---:|---:|---:|---:|---:|---:|")
    for name, program, cells, *_ in workloads:
        med, low = median[name], least[name]
        best = min((r for r in refs if r in med), key=med.get, default=None)
        size = os.path.getsize(os.path.join(work, "data", name + ".txt"))
        for build, m in med.items():
            rate = (f"{int(cells) / m / 1e9:.3g} tests/ns" if int(cells)
                    else f"({size} bytes in)" if size < 4096 else f"{size / m / 1e6:.1f} MB/s")
            ref = builds[build][2]
            ratio = least_ratio = counted = ""
            if ref != "-":
                ref = best if ref == "reference-O2" else ref
                ratio, least_ratio = f"{med[ref] / m:.2f}× of {ref}", f"{low[ref] / low[build]:.2f}×"
                mine, theirs = measures[name, build][1], measures.get((name, "reference-O2"), (0, 0))[1]
                counted = f"{theirs / mine:.3f}×" if mine and theirs else ""
            label = build + (" (the faster)" if build == best else "")
            if (name, build) in start_up:
                label += f" (less wine's start-up, {ms(start_up[name, build][0])})"
            kb = measures[name, build][0]
            memory = f"{kb / 1024:.1f} MB" if kb else "–"
            print(f"| {name} | {label} | {ms(m)} | {ms(low[build])} | {rate} | "
                  f"{memory} | {ratio} | {least_ratio} | {counted} |")
    print(f"\nMedian and fastest of {runs} interleaved runs each. A build under wine has the median "
          "and the fastest of its start-up alone (a run on the 1 x 1 grid) taken out of its own; its "
          "peak memory would be wine's, and is not given.\n")
    formula = [w[0] for w in workloads if w[1] == "reach-formula"]
    print("reach-formula's time over that of its reference (the -O2 transcription, or the one built "
          "the same way), as medians and as fastest runs, min(build) / min(reference) (goal in brackets):\n")
    print("| build | reference | " + " | ".join(formula) + " |")
    print("|---|---|" + "---:|" * len(formula))
    for build, (_, _, ref, goal_empty, goal_used, *_) in builds.items():
        if ref == "-":
            continue
        cells = []
        for name in formula:
            if build not in median[name]:
                cells.append("")
                continue
            share = median[name][build] / median[name][ref]
            fast = least[name][build] / least[name][ref]
            goal = goal_empty if "empty" in name else goal_used
            verdict = "" if goal == "-" else f" (≤ {float(goal):.2f}{'' if max(share, fast) <= float(goal) else ', missed'})"
            cells.append(f"{share:.2f} / {fast:.2f}{verdict}")
        print(f"| {build} | {ref} | " + " | ".join(cells) + " |")
    print()
    # Each build for the machine against the default build of its compiler.
    for name in formula:
        for native in (b for b in median[name] if b.endswith("-native")):
            portable = native[:-len("-native")]
            if portable in median[name]:
                print(f"- {name}: {native} over {portable}: "
                      f"{median[name][native] / median[name][portable]:.2f} (fastest runs: "
                      f"{least[name][native] / least[name][portable]:.2f})")


def compare(work, runs):
    print(f"New time over old, of {runs} interleaved runs each:\n")
    print("| workload | build | old median | new median | new / old, medians | new / old, fastest |")
    print("|---|---|---:|---:|---:|---:|")
    for key, t in times(work).items():
        name, build = key.split(".", 1)
        old, new = statistics.median(t["old"]), statistics.median(t["new"])
        print(f"| {name} | {build} | {ms(old)} | {ms(new)} | {new / old:.2f} | {min(t['new']) / min(t['old']):.2f} |")


if __name__ == "__main__":
    mode, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    if mode == "compare":
        compare(work, runs)
    else:
        rest = sys.argv[4:]
        split = rest.index("--")
        run(work, runs, [w.split("|") for w in rest[:split]], [b.split("|") for b in rest[split + 1:]])
