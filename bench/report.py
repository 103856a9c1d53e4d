#!/usr/bin/env python3
"""The benchmark's tables and checks, in markdown, from the raw timings of
a run folder.

  report.py run OUT RUNS WORKLOAD... -- BUILD...     (bench/run.sh)
  report.py compare OUT RUNS REV WORKLOAD... -- BUILD...   (bench/compare.sh)
  report.py rows OUT RUNS COLUMN...                  (bench/rows.sh)
  report.py again FOLDER...                          (CI)

OUT is the run folder; WORKLOAD and BUILD are the entries of
bench/builds.sh, COLUMN the names of bench/rows.sh's columns in order.
`again` makes each FOLDER's tables and checks again from its raw tables,
with the arguments its report.args keeps, and fails where they are not
how its summary.md ends.
A check prints one line under "Checks": its name, what it compares and
its bound, the worst case measured, and holds, misses or not run."""
import collections, contextlib, csv, difflib, io, math, os, re, statistics, sys


def tsv(path):
    with open(path, newline="") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def raw(out):
    """{(workload, build, side): {round: seconds}}."""
    got = collections.defaultdict(dict)
    for r in tsv(os.path.join(out, "raw.tsv")):
        got[r["workload"], r["build"], r["side"]][int(r["round"])] = float(r["seconds"])
    return got


def ms(t):
    return f"{t * 1000:.1f} ms"


def check(name, what, cases, why_not, passed=""):
    """cases: [(share of the bound, text)], the check holding where no share
    is above 1. A check that only passes or fails says `passed` where it
    holds, in place of a worst case."""
    if not cases:
        print(f"- `{name}`: {what}. {why_not} — not run")
        return
    share, text = max(cases)
    if share <= 1 and passed:
        text = passed
    print(f"- `{name}`: {what}. Worst: {text} — {'holds' if share <= 1 else 'misses'}")


def checks_heading():
    print("\n## Checks\n")


def run(out, runs, workloads, builds):
    builds = {b[0]: b for b in builds}
    measures = {(r["workload"], r["build"]): (int(r["peak KiB"]), int(r["instructions"]))
                for r in tsv(os.path.join(out, "measures.tsv"))}
    sizes = {r["input"]: int(r["bytes"]) for r in tsv(os.path.join(out, "inputs.tsv"))}
    t = raw(out)
    median, least = collections.defaultdict(dict), collections.defaultdict(dict)
    for (name, build, side), each in t.items():
        if side == "-":
            median[name][build] = statistics.median(each.values())
            least[name][build] = min(each.values())
    # A build run under wine: each round's start-up, timed alone in that
    # round, taken out of the same round's run.
    start_up = {}
    for (name, build, side), each in t.items():
        if side == "start-up":
            own = t[name, build, "-"]
            less = [own[r] - each[r] for r in each if r in own]
            start_up[name, build] = statistics.median(each.values())
            median[name][build] = statistics.median(less)
            least[name][build] = min(less)

    def reference(name, build):
        """The build's reference on the workload: of those bench/builds.sh
        names, the one with the fastest run."""
        refs = [r for r in builds[build][2].split() if r in least[name]]
        return min(refs, key=least[name].get) if refs else None

    print("| workload | build | median | fastest | throughput | peak memory | reference / build, medians "
          "| the same, fastest runs | -O2 reference / build, instructions |")
    print("|---|---|---:|---:|---:|---:|---:|---:|---:|")
    for name, program, cells, *_ in workloads:
        med, low = median[name], least[name]
        size = sizes[name]
        for build in (b for b in builds if b in med):
            m = med[build]
            rate = (f"{int(cells) / m / 1e9:.3g} tests/ns" if int(cells)
                    else f"({size} bytes in)" if size < 4096 else f"{size / m / 1e6:.1f} MB/s")
            ratio = least_ratio = counted = ""
            ref = reference(name, build)
            if ref:
                ratio, least_ratio = f"{med[ref] / m:.2f}× of {ref}", f"{low[ref] / low[build]:.2f}×"
                mine, theirs = measures[name, build][1], measures.get((name, "reference-O2"), (0, 0))[1]
                counted = f"{theirs / mine:.3f}×" if mine and theirs else ""
            label = build
            if (name, build) in start_up:
                label += f" (less wine's start-up, {ms(start_up[name, build])} in the median)"
            kb = measures[name, build][0]
            memory = f"{kb / 1024:.1f} MB" if kb else "–"
            print(f"| {name} | {label} | {ms(m)} | {ms(low[build])} | {rate} | "
                  f"{memory} | {ratio} | {least_ratio} | {counted} |")
    print(f"\nMedian and fastest of {runs} interleaved runs each. A build's reference is the one that "
          "bench/builds.sh names, or of several it names, the one with the fastest run on that "
          "workload. A build under wine has, in each round, that round's run of its start-up alone (on "
          "the 1 x 1 grid) taken out of its own; its median and fastest are of those differences. Its "
          "peak memory would be wine's, and is not given.")

    checks_heading()
    grids = [w for w in workloads if w[1] == "reach-formula" and int(w[2])]
    formula = [w for w in workloads if w[1] == "reach-formula"]

    def over(name, build, other):
        return least[name][build] / least[name][other]

    cases = {"goals": [], "windows": []}
    for name, *_ in grids:
        for build in (b for b in builds if b in least[name]):
            ref, goal = reference(name, build), builds[build][3 if "empty" in name else 4]
            if not ref or goal == "-":
                continue
            r = over(name, build, ref)
            kind = "windows" if "wine" in builds[build][1].split() else "goals"
            cases[kind].append((r / float(goal), f"{r:.3f} of {ref}'s time against a goal of {goal}, "
                                f"{build} on {name}"))
    check("goals", "every build's fastest run over its reference's (a transcription: "
          "`bench/builds.sh list` names each build's and its goals), on every grid of reach-formula, "
          "at most the build's goal", cases["goals"], "No build was timed beside its reference, as BENCH_BUILDS or a missing tool left it")
    check("windows-near-linux", "the Windows build's fastest run under wine, each round's less that "
          "round's start-up of wine, over g++-release's fastest, on every grid of reach-formula, at most its goal", cases["windows"],
          "The run has no Windows build, as BENCH_BUILDS or a missing tool left it")
    cases = []
    for name, *_ in formula:
        for native in (b for b in least[name] if "-native" in b):
            portable = native.replace("-native", "")
            if portable in least[name]:
                r = over(name, native, portable)
                cases.append((r / 1.03, f"{r:.3f}, {native} over {portable} on {name}"))
    check("native-no-slower", "every `-native` build's fastest run over that of the same build "
          "without `-native`, on every workload of reach-formula, at most 1.03", cases,
          "The run has no `-native` build beside its default build, as BENCH_BUILDS or a missing tool left it")
    cases = []
    for name, program, *_ in workloads:
        if program == "signal-phase":
            continue
        for clang in (b for b in least[name] if b.startswith("clang++")):
            gnu = "g++" + clang[len("clang++"):]
            if gnu in least[name]:
                r = over(name, clang, gnu)
                cases.append((max(r, 1 / r) / 1.15, f"{r:.3f}, {clang} over {gnu} on {name}"))
    check("compilers-close", "every clang++ build's fastest run over that of the same g++ build, "
          "on every workload but signal-phase's (a process start), within 1.15 either way", cases,
          "The run has no clang++ build beside the same g++ build, as BENCH_BUILDS or a missing tool left it")
    cases = []
    for name, program, *_ in workloads:
        if program not in ("greedy-fill", "reach-memory"):
            continue
        for build in (b for b in builds if b in least[name]):
            ref = reference(name, build)
            if not ref:
                continue
            r = over(name, build, ref)
            cases.append((r / 0.5, f"time {r:.3f} of {ref}'s, {build} on {name}"))
            mine, theirs = measures[name, build][1], measures.get((name, "reference-O2"), (0, 0))[1]
            if mine and theirs:
                cases.append((mine / theirs / 0.5, f"instructions {mine / theirs:.3f} of "
                              f"reference-O2's, {build} on {name}"))
    check("checked-twice-as-fast", "greedy-fill's and reach-memory's builds, whole runs with their "
          "input checks, reading and, for greedy-fill, sorting: the fastest run over the reference's, "
          "and the instructions over the -O2 transcription's (where valgrind could count them), each "
          "at most 0.5", cases,
          "The run timed no build of greedy-fill or reach-memory beside a transcription, as BENCH_BUILDS or a missing tool left it")


def compare(out, runs, rev, workloads, builds):
    print(f"New time over old, the working tree over {rev}, each pair in {runs} rounds of alternating "
          "order:\n")
    print("| workload | build | old, fastest | new, fastest | new / old, fastest (at most) "
          "| new / old, the rounds' median (quartiles) | old, median | new, median |")
    print("|---|---|---:|---:|---:|---:|---:|---:|")
    t = raw(out)
    cases = []
    for name, *_, most, _ in workloads:
        for build in (b for b in builds if (name, b, "old") in t):
            old, new = t[name, build, "old"], t[name, build, "new"]
            ratios = [new[r] / old[r] for r in old]
            fast = min(new.values()) / min(old.values())
            goal = ""
            if most != "-":
                goal = f" (≤ {most})"
                cases.append((fast / float(most), f"{fast:.3f} against at most {most}, {build} on {name}"))
            spread = (statistics.quantiles(ratios, n=4) if len(ratios) > 1
                      else [ratios[0], ratios[0], ratios[0]])
            print(f"| {name} | {build} | {ms(min(old.values()))} | {ms(min(new.values()))} | "
                  f"{fast:.3f}{goal} | {statistics.median(ratios):.3f} ({spread[0]:.3f} to "
                  f"{spread[2]:.3f}) | {ms(statistics.median(old.values()))} | "
                  f"{ms(statistics.median(new.values()))} |")
    print("\nBelow 1 is faster. A round runs the old build and the new one back to back, their order "
          "alternating, so that both see the same drift of the machine; its ratio is new over old.")
    checks_heading()
    check("no-slower-than-old", f"every build's fastest run of the working tree over that of {rev}, "
          "on every workload that bench/builds.sh gives a most, at most that most", cases,
          "The run compared no build on such a workload, as BENCH_BUILDS or a missing tool left it")


def short(seconds):
    """A time in the unit that suits it, to two figures."""
    for unit, size, below in (("seconds", 1, 100), ("minutes", 60, 60), ("hours", 3600, 48),
                              ("days", 86400, 365.25), ("years", 365.25 * 86400, math.inf)):
        if seconds / size < below:
            return f"{float(f'{seconds / size:.2g}'):g} {unit}"


def expected_form(column, flags):
    """The form a build of bench/rows.sh counts in on this processor, as its
    configuration makes it: the builds without copies in lanes of 4 (x86-64's
    baseline), the plain loop in words, the rest in the widest copy the
    processor has, the default build's trial choosing between 16 and 8."""
    if "baseline" in column:
        return {"lanes of 4"}
    if "plain-loop" in column:
        return {"words"}
    if "avx512f" in flags and "avx512-off" not in column:
        return {"lanes of 16"} if "avx512-on" in column else {"lanes of 16", "lanes of 8"}
    return {"lanes of 8"} if "avx2" in flags else {"lanes of 4"}


def rows(out, runs, columns):
    # (kind, column, program, n, m): [ns], the floor's runs under the
    # build they ran beside.
    ns = collections.defaultdict(list)
    for r in tsv(os.path.join(out, "raw.tsv")):
        ns[r["kind"], r["column"], r["program"], int(r["n"]), int(r["m"])].append(int(r["ns"]))
    forms = collections.defaultdict(dict)
    for r in tsv(os.path.join(out, "forms.tsv")):
        forms[r["column"]][int(r["exponent"])] = r["form"]
    with open(os.path.join(out, "README.md")) as f:
        flags = set(re.findall(r"^- (\w+): present$", f.read(), re.M))

    def rate(c, kind, n, m, of):
        """Cell tests a nanosecond, of the median or fastest (`of`) runs,
        each less the same of the floor's runs beside them."""
        return (n - 1) * (m - 1) / (of(ns[kind, c, "reach-formula", n, m]) -
                                    of(ns[kind, c, "floor", n, m]))

    total = 34
    widths = sorted({m.bit_length() - 1 for kind, _, _, n, m in ns if kind == "width"})
    rates = {}  # (column, e): (median, fastest) cell tests a nanosecond
    for c in columns:
        for e in widths:
            n, m = 1 << (total - e), 1 << e
            rates[c, e] = (rate(c, "width", n, m, statistics.median), rate(c, "width", n, m, min))
    print(f"Cell tests a nanosecond on empty grids of 2^{total} cells, n = 2^{total} / m rows of m "
          f"columns, of the median and (in brackets) the fastest of {runs} runs, each less the "
          "median or the fastest of the floor's runs on the same grid, each right before a run of "
          "the build (bench/floor.cpp: the limits made and read, no cell tested):\n")
    print("| columns m | rows n | " + " | ".join(columns) + " |")
    print("|---:|---:|" + "---:|" * len(columns))
    for e in widths:
        print(f"| 2^{e} | {1 << (total - e)} | " +
              " | ".join(f"{rates[c, e][0]:.3g} ({rates[c, e][1]:.3g})" for c in columns) + " |")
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
        med = [rates[c, e][0] for e in widths]
        fast = [rates[c, e][1] for e in widths]
        spans = " | ".join(short((side - 1) ** 2 / rates[c, near[label]][0] / 1e9) for label, side in sides)
        print(f"| {c} | {min(med):.3g} to {max(med):.3g} | {min(fast):.3g} to {max(fast):.3g} | {spans} |")
    at_floor, tall_wide = shapes(out, columns, runs)
    checks_heading()
    cases = []
    for c in columns:
        fast = [rates[c, e][1] for e in widths]
        cases.append((max(fast) / min(fast) / 1.10, f"{max(fast) / min(fast):.3f}, {c}"))
    check("rate-level", f"each build's highest rate over its lowest, of the fastest runs, across rows "
          f"of 2^{widths[0]} to 2^{widths[-1]} columns, at most 1.10", cases,
          "The run has no build tagged rows, as BENCH_BUILDS or a missing tool left it")
    cases = []
    for c in columns:
        want = expected_form(c, flags)
        for e in widths:
            got = forms[c].get(e, "not probed")
            cases.append((0 if got in want else 2, f"{c} at 2^{e} columns: {got}, "
                          f"where {' or '.join(sorted(want))} was expected"))
    none = "The run has no build tagged rows, as BENCH_BUILDS or a missing tool left it"
    check("forms-as-expected", "the form each build counted in, as its configuration and this "
          "processor's flags (" + ", ".join(sorted(flags & {"sse2", "avx2", "avx512f"})) + ") make it: "
          "the baseline builds lanes of 4, the plain loop words, the others the widest copy the "
          "processor has (lanes of 16 or 8, by the trial, where it has AVX-512F and the build does "
          "not turn them off)", cases, none, "none, every build at every width as expected")
    lanes_checks(columns, rates, widths, flags)
    none = "The run has no build tagged rows, as BENCH_BUILDS or a missing tool left it"
    check("shape-at-floor", "each build's run on each tall and wide grid of 2^30 cells over its "
          "floor: the floor's run right before it, plus its cell tests at the build's rate on the "
          "square of 32768 (cell tests over its runs less the floor's there, the median), the median "
          "of the rounds' ratios, at most 1.10", at_floor, none)
    check("tall-as-wide", "each build's run on each tall grid of 2^30 cells over its run on the wide "
          "grid of the same sides right after it, the median of the rounds' ratios, at most 1.05",
          tall_wide, none)


def shapes(out, columns, runs):
    """The tables of shapes; the cases of shape-at-floor and tall-as-wide.

    These grids touch up to 1 GiB of limits, and a machine's memory makes
    a run of them now and then a sixth faster than the others, alone: a
    fastest run would take such a run on one side of a ratio for a
    difference. So each ratio is of runs of the same round, which ran
    one right after the other, and a check takes the median of the
    rounds' ratios."""
    total, square = 30, 32768
    t = collections.defaultdict(dict)  # (column, program, n, m): {round: ns}
    for r in tsv(os.path.join(out, "raw.tsv")):
        if r["kind"] == "shape":
            t[r["column"], r["program"], int(r["n"]), int(r["m"])][int(r["round"])] = int(r["ns"])
    grids = sorted({(n, m) for _, _, n, m in t if n != m}, key=lambda g: (min(g), g[0] < g[1]))
    med = statistics.median

    def cells_ns(c):
        """The build's cell tests a nanosecond on the square: the median
        of the rounds' runs less the floor's beside them."""
        own, floor = t[c, "reach-formula", square, square], t[c, "floor", square, square]
        return (square - 1) ** 2 / med(own[r] - floor[r] for r in own)

    print(f"\nEach shape of 2^{total} cells, tall and wide, and the square of {square}: the median of "
          f"the floor's runs beside every build, and each build's run over its floor in the same "
          f"round, the floor's run right before it plus (n − 1)(m − 1) cell tests at the build's "
          f"rate on the square (the median of its {runs} rounds' runs less the floor's), the median "
          f"of the {runs} rounds' ratios:\n")
    print("| shape | rows n | columns m | floor | " + " | ".join(columns) + " |")
    print("|---|---:|---:|---:|" + "---:|" * len(columns))
    at_floor, tall_wide = [], []
    rate = {c: cells_ns(c) for c in columns}
    for n, m in grids + [(square, square)]:
        shape = "square" if n == m else f"{'tall' if n > m else 'wide'}, s = {min(n, m)}"
        row = []
        for c in columns:
            own, floor = t[c, "reach-formula", n, m], t[c, "floor", n, m]
            r = med(own[k] / (floor[k] + (n - 1) * (m - 1) / rate[c]) for k in own)
            row.append(f"{r:.3f}")
            if n != m:
                at_floor.append((r / 1.10, f"{r:.3f}, {c} on {n} × {m}"))
        floors = [v for c in columns for v in t[c, "floor", n, m].values()]
        print(f"| {shape} | {n} | {m} | {med(floors) / 1e6:.1f} ms | " + " | ".join(row) + " |")
    print(f"\nEach build's run on a tall shape over its run on the wide shape of the same sides right "
          f"after it, the median of the {runs} rounds' ratios:\n")
    print("| s | " + " | ".join(columns) + " |")
    print("|---:|" + "---:|" * len(columns))
    for n, m in (g for g in grids if g[0] > g[1]):
        row = []
        for c in columns:
            tall, wide = t[c, "reach-formula", n, m], t[c, "reach-formula", m, n]
            r = med(tall[k] / wide[k] for k in tall)
            row.append(f"{r:.3f}")
            tall_wide.append((r / 1.05, f"{r:.3f}, {c} on {n} × {m} over {m} × {n}"))
        print(f"| {m} | " + " | ".join(row) + " |")
    return at_floor, tall_wide


def lanes_checks(columns, rate, widths, flags):
    """The trial against the builds whose lanes are fixed, and lanes of 16
    against lanes of 8 where the processor has AVX-512F."""
    cases, sixteen = [], []
    for c in columns:
        on, off = c.replace("-release", "-release-avx512-on", 1), c.replace("-release", "-release-avx512-off", 1)
        if on == c or on not in columns or off not in columns:
            continue
        for e in widths:
            best = max(rate[on, e][1], rate[off, e][1])
            cases.append((best / rate[c, e][1] / 1.05, f"{rate[c, e][1] / best:.3f} of the faster, {c} at "
                          f"2^{e} columns"))
            if "avx512f" in flags:
                r = rate[off, e][1] / rate[on, e][1]
                sixteen.append((r, f"{rate[on, e][1] / rate[off, e][1]:.3f}, {on} over {off} at 2^{e} columns"))
    check("trial-keeps-pace", "each default build's rate (its trial choosing lanes of 16 or 8 where the "
          "processor has AVX-512F) over the faster of the same build with lanes of 16 on and off, of the "
          "fastest runs, at every width, at least 1 / 1.05", cases,
          "The run has no default build beside its builds with lanes of 16 on and off, as BENCH_BUILDS or a missing tool left it")
    check("sixteen-faster", "where the processor has AVX-512F: each build's rate with lanes of 16 on over "
          "its rate with them off, of the fastest runs, at every width, at least 1", sixteen,
          "This processor has no AVX-512F, or the run has no build with lanes of 16 on and off (BENCH_BUILDS, or a missing tool)")


def report(mode, out, runs, rest):
    if mode == "compare":
        split = rest.index("--")
        compare(out, runs, rest[0], [w.split("|") for w in rest[1:split]],
                [b.split("|")[0] for b in rest[split + 1:]])
    elif mode == "rows":
        rows(out, runs, rest)
    else:
        split = rest.index("--")
        run(out, runs, [w.split("|") for w in rest[:split]], [b.split("|") for b in rest[split + 1:]])


def again(folders):
    """Each folder's tables and checks made again from its raw tables, as
    report.args gives its arguments: they must end its summary.md."""
    differ = 0
    for out in folders:
        with open(os.path.join(out, "report.args")) as f:
            mode, runs, *rest = f.read().splitlines()
        made = io.StringIO()
        with contextlib.redirect_stdout(made):
            report(mode, out, int(runs), rest)
        with open(os.path.join(out, "summary.md")) as f:
            kept = f.read()
        if kept.endswith(made.getvalue()):
            print(f"{out}: the same")
            continue
        differ = 1
        print(f"{out}: summary.md differs from its raw tables' report:")
        sys.stdout.writelines(difflib.unified_diff(
            kept.splitlines(True)[-made.getvalue().count("\n"):], made.getvalue().splitlines(True),
            "summary.md", "made again"))
    return differ


if __name__ == "__main__":
    if sys.argv[1] == "again":
        sys.exit(again(sys.argv[2:]))
    report(sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:])
