#!/usr/bin/env python3
"""The benchmark's tables, in markdown, from the raw timings of a run folder.

  report.py run OUT RUNS WORKLOAD... -- BUILD...     (bench/run.sh)
  report.py compare OUT RUNS REV WORKLOAD... -- BUILD...   (bench/compare.sh)
  report.py rows OUT RUNS COLUMN...                  (bench/rows.sh)

OUT is the run folder; WORKLOAD and BUILD are the entries of
bench/builds.sh, COLUMN the names of bench/rows.sh's columns in order."""
import collections, csv, glob, json, math, os, re, statistics, sys


def rounds(out):
    """{key: [{command: seconds}, one a round]}, keyed by the file name
    without its round, the rounds in order."""
    got = collections.defaultdict(dict)
    for path in glob.glob(os.path.join(out, "json", "*.json")):
        m = re.match(r"(.*)\.(\d+)\.json$", os.path.basename(path))
        with open(path) as f:
            results = json.load(f)["results"]
        got[m[1]][int(m[2])] = {r["command"]: r["times"][0] for r in results}
    return {k: [v[r] for r in sorted(v)] for k, v in got.items()}


def times(out):
    """{key: {command: [seconds]}} over every round."""
    got = {}
    for key, each in rounds(out).items():
        got[key] = collections.defaultdict(list)
        for r in each:
            for command, t in r.items():
                got[key][command].append(t)
    return got


def tsv(path):
    with open(path, newline="") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def ms(t):
    return f"{t * 1000:.1f} ms"


def run(out, runs, workloads, builds):
    builds = {b[0]: b for b in builds}
    measures = {(r["workload"], r["build"]): (int(r["peak KiB"]), int(r["instructions"]))
                for r in tsv(os.path.join(out, "measures.tsv"))}
    sizes = {r["input"]: int(r["bytes"]) for r in tsv(os.path.join(out, "inputs.tsv"))}
    refs = ("reference-O2", "reference-O3-native")
    t = times(out)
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
        size = sizes[name]
        for build in (b for b in builds if b in med):
            m = med[build]
            rate = (f"{int(cells) / m / 1e9:.3g} tests/ns" if int(cells)
                    else f"({size} bytes in)" if size < 4096 else f"{size / m / 1e6:.1f} MB/s")
            ref = builds[build][2]
            ratio = least_ratio = counted = ""
            if ref != "-":
                ref = best if ref == "reference-O2" else ref
                if ref in med:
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
    formula = [w[0] for w in workloads if w[1] == "reach-formula" and int(w[2])]
    print("reach-formula's time over that of its reference (the -O2 transcription, or the one built "
          "the same way), as medians and as fastest runs, min(build) / min(reference) (goal in brackets):\n")
    print("| build | reference | " + " | ".join(formula) + " |")
    print("|---|---|" + "---:|" * len(formula))
    for build, (_, _, ref, goal_empty, goal_used, *_) in builds.items():
        if ref == "-":
            continue
        cells = []
        for name in formula:
            if build not in median[name] or ref not in median[name]:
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
    for name in (w[0] for w in workloads if w[1] == "reach-formula"):
        for native in (b for b in median[name] if b.endswith("-native")):
            portable = native[:-len("-native")]
            if portable in median[name]:
                print(f"- {name}: {native} over {portable}: "
                      f"{median[name][native] / median[name][portable]:.2f} (fastest runs: "
                      f"{least[name][native] / least[name][portable]:.2f})")


def compare(out, runs, rev, workloads, builds):
    print(f"New time over old, the working tree over {rev}, each pair in {runs} rounds of alternating "
          "order:\n")
    print("| workload | build | old, fastest | new, fastest | new / old, fastest (at most) "
          "| new / old, the rounds' median (quartiles) | old, median | new, median |")
    print("|---|---|---:|---:|---:|---:|---:|---:|")
    order = [w[0] for w in workloads]
    most = {w[0]: w[4] for w in workloads}
    got = collections.defaultdict(dict)
    for key, each in rounds(out).items():
        name, build = key.split(".", 1)
        got[name][build] = each
    missed = []
    for name in order:
        for build, each in sorted(got[name].items(), key=lambda item: builds.index(item[0])):
            old = [r["old"] for r in each]
            new = [r["new"] for r in each]
            ratios = [r["new"] / r["old"] for r in each]
            fast = min(new) / min(old)
            goal = ""
            if most[name] != "-":
                met = fast <= float(most[name])
                goal = f" (≤ {most[name]}{'' if met else ', missed'})"
                if not met:
                    missed.append(f"{name} {build}")
            spread = (statistics.quantiles(ratios, n=4) if len(ratios) > 1
                      else [ratios[0], ratios[0], ratios[0]])
            print(f"| {name} | {build} | {ms(min(old))} | {ms(min(new))} | {fast:.3f}{goal} | "
                  f"{statistics.median(ratios):.3f} ({spread[0]:.3f} to {spread[2]:.3f}) | "
                  f"{ms(statistics.median(old))} | {ms(statistics.median(new))} |")
    print("\nBelow 1 is faster. A round runs the old build and the new one back to back, their order "
          "alternating, so that both see the same drift of the machine; its ratio is new over old.")
    print(f"\nOver the most that a change may cost (bench/builds.sh): "
          f"{'missed by ' + ', '.join(missed) if missed else 'none'}.")


def short(seconds):
    """A time in the unit that suits it, to two figures."""
    for unit, size, below in (("seconds", 1, 100), ("minutes", 60, 60), ("hours", 3600, 48),
                              ("days", 86400, 365.25), ("years", 365.25 * 86400, math.inf)):
        if seconds / size < below:
            return f"{float(f'{seconds / size:.2g}'):g} {unit}"


def rows(out, runs, columns):
    ns = collections.defaultdict(list)
    for r in tsv(os.path.join(out, "times.tsv")):
        ns[r["kind"], r["column"], int(r["exponent"])].append(int(r["ns"]))
    widths = sorted({e for _, _, e in ns})
    forms = collections.defaultdict(dict)
    for r in tsv(os.path.join(out, "forms.tsv")):
        forms[r["column"]][int(r["exponent"])] = r["form"]
    total = 34
    rate = {}  # (column, e): (median, fastest) cell tests a nanosecond
    for c in columns:
        for e in widths:
            m, n = 1 << e, 1 << (total - e)
            grid, one = ns["grid", c, e], ns["row", c, e]
            tests = (n - 1) * (m - 1)
            rate[c, e] = (tests / (statistics.median(grid) - statistics.median(one)),
                          tests / (min(grid) - min(one)))
    print(f"Cell tests a nanosecond on empty grids of 2^{total} cells, n = 2^{total} / m rows of m "
          f"columns, of the median and (in brackets) the fastest of {runs} runs, each less the "
          "median or the fastest of the same width's run with one row:\n")
    print("| columns m | rows n | " + " | ".join(columns) + " |")
    print("|---:|---:|" + "---:|" * len(columns))
    for e in widths:
        print(f"| 2^{e} | {1 << (total - e)} | " +
              " | ".join(f"{rate[c, e][0]:.3g} ({rate[c, e][1]:.3g})" for c in columns) + " |")
    print("\nThe form each build counted in: the copy of the count with the most of perf's samples "
          "in one more run of each width after the timed runs, the one that tested the cells past "
          "the trial's tiles, or all of them where there is no trial (each copy's share in "
          "forms.tsv):\n")
    print("| build | form |")
    print("|---|---|")
    for c in columns:
        seen = [forms[c].get(e, "not probed") for e in widths]
        if len(set(seen)) == 1:
            text = f"{seen[0]}, at every width"
        else:
            text = "; ".join(f"2^{e}: {f}" for e, f in zip(widths, seen))
        print(f"| {c} | {text} |")
    # Each side of a square grid, with the width whose rate stands for it:
    # the measured width nearest to the side in powers of two.
    sides = [("10^6", 10**6), ("10^7", 10**7), ("2^31 − 1", 2**31 - 1)]
    near = {label: min(widths, key=lambda e: abs(e - math.log2(side))) for label, side in sides}
    print("\nEach build's rates over the widths, lowest to highest, and the time that an empty square "
          "grid of each side takes at its median rate for rows of like length, (side − 1)² cell "
          "tests: " + ", ".join(f"sides of {label} at that of 2^{near[label]} columns" for label, _ in sides)
          + ":\n")
    print("| build | median rates | fastest | " + " | ".join(f"sides of {label}" for label, _ in sides) + " |")
    print("|---|---:|---:|" + "---:|" * len(sides))
    for c in columns:
        med = [rate[c, e][0] for e in widths]
        fast = [rate[c, e][1] for e in widths]
        spans = " | ".join(short((side - 1) ** 2 / rate[c, near[label]][0] / 1e9) for label, side in sides)
        print(f"| {c} | {min(med):.3g} to {max(med):.3g} | {min(fast):.3g} to {max(fast):.3g} | {spans} |")


if __name__ == "__main__":
    mode, out, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    rest = sys.argv[4:]
    if mode == "compare":
        split = rest.index("--")
        compare(out, runs, rest[0], [w.split("|") for w in rest[1:split]],
                [b.split("|")[0] for b in rest[split + 1:]])
    elif mode == "rows":
        rows(out, runs, rest)
    else:
        split = rest.index("--")
        run(out, runs, [w.split("|") for w in rest[:split]], [b.split("|") for b in rest[split + 1:]])
