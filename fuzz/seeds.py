#!/usr/bin/env python3
"""Writes the inputs of the test tables as a seed corpus, one folder per
program: seeds.py TESTS_DIR OUT_DIR."""
import pathlib
import re
import sys

TABLES = {
    "greedy_fill_test.cpp": ["greedy-fill"],
    "signal_phase_test.cpp": ["signal-phase"],
    "reach_test.cpp": ["reach-memory", "reach-formula"],
}

# answer("name", "input" "more input", ...) or error(...): the second
# argument, possibly split into adjacent literals.
CASE = re.compile(r'\b(?:answer|error)\(\s*"[^"]*",\s*((?:"(?:[^"\\]|\\.)*"\s*)+),')
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')


def decode(text):
    return text.encode("latin-1").decode("unicode_escape").encode("latin-1")


def main():
    tests, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    for table, programs in TABLES.items():
        source = (tests / table).read_text()
        inputs = []
        for case in CASE.finditer(source):
            data = b"".join(decode(piece) for piece in LITERAL.findall(case.group(1)))
            if data and data not in inputs:
                inputs.append(data)
        for program in programs:
            folder = out / program
            folder.mkdir(parents=True, exist_ok=True)
            for number, data in enumerate(inputs):
                (folder / f"case-{number:03}").write_bytes(data)
            print(f"{program}: {len(inputs)} seeds")


if __name__ == "__main__":
    main()
