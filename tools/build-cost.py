#!/usr/bin/env python3
"""Prints what a build cost, from its .ninja_log: wall time, thread time by
kind of step, and the costliest compile units.

    tools/build-cost.py [build/ci/.ninja_log] [--top N]

Only the last run of each output counts, as ninja itself keeps it; a log that
holds several builds reports the newest build of every output.
"""

import argparse
import os
import signal
import sys

KINDS = (
    "compile, program units",
    "compile, test units",
    "moc and autogen",
    "precompiled headers",
    "link",
)


def kind_of(output):
    if "cmake_pch" in output:
        return "precompiled headers"
    if "_autogen" in output or "/qrc_" in output or "mocs_compilation" in output:
        return "moc and autogen"
    if output.endswith(".o"):
        return "compile, test units" if output.startswith("tests/") else "compile, program units"
    return "link"


def read_log(path):
    """The newest run of every step, by its first output; a step with several
    outputs (moc's timestamp and sources) is one step, not one per output."""
    steps = {}
    seen = set()
    with open(path, encoding="utf-8", errors="replace") as log:
        header = log.readline()
        if not header.startswith("# ninja log"):
            sys.exit(f"{path}: not a ninja log")
        for line in log:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 4:
                continue
            start, end, output = int(fields[0]), int(fields[1]), fields[3]
            command = fields[4] if len(fields) > 4 else output
            if (start, end, command) in seen and output not in steps:
                continue
            seen.add((start, end, command))
            # A later line for the same output is a later build of it.
            steps[output] = (start, end)
    return steps


def minutes(milliseconds):
    return f"{milliseconds / 60000:7.1f} min"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("log", nargs="?", default="build/ci/.ninja_log")
    parser.add_argument("--top", type=int, default=10)
    arguments = parser.parse_args()
    if not os.path.exists(arguments.log):
        sys.exit(f"{arguments.log}: no such log (build first)")

    steps = read_log(arguments.log)
    if not steps:
        sys.exit(f"{arguments.log}: no steps")
    by_kind = {kind: [0, 0] for kind in KINDS}
    for output, (start, end) in steps.items():
        totals = by_kind[kind_of(output)]
        totals[0] += end - start
        totals[1] += 1
    wall = max(end for _, end in steps.values()) - min(start for start, _ in steps.values())
    thread = sum(total for total, _ in by_kind.values())

    print(f"wall time    {minutes(wall)}")
    print(f"thread time  {minutes(thread)}")
    for kind in KINDS:
        total, count = by_kind[kind]
        share = 100 * total / thread if thread else 0
        print(f"  {kind:24} {minutes(total)}  {share:5.1f} %  {count:5} steps")
    print(f"costliest {arguments.top} units:")
    units = sorted(((end - start, output) for output, (start, end) in steps.items() if output.endswith(".o")),
                   reverse=True)
    for cost, output in units[: arguments.top]:
        print(f"  {cost / 1000:7.1f} s  {output}")


if __name__ == "__main__":
    # Piped into head, it stops quietly.
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)
    main()
