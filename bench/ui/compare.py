#!/usr/bin/env python3
"""compare.py ROUNDS BINARY... : start-up of several builds, measured side by side.

Runs every BINARY with --quit-after-first-paint, ROUNDS times each, alternating the
binaries within every round (and reversing the order every other round), so that a
change in the machine's load falls on all of them alike. Prints for each binary the
median, 10th percentile and minimum wall time (fork to reaped exit) in ms, and the
median of its differences to the first binary's run of the same round.
"""
import os
import statistics
import sys
import time


def run(binary):
    start = time.monotonic_ns()
    pid = os.fork()
    if pid == 0:
        try:
            os.execv(binary, [binary, "--quit-after-first-paint"])
        finally:
            os._exit(127)
    _, status, _ = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{binary} ended with status {os.waitstatus_to_exitcode(status)}")
    return (time.monotonic_ns() - start) / 1e6


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    rounds, binaries = int(sys.argv[1]), sys.argv[2:]
    times = {b: [] for b in binaries}
    for b in binaries:
        run(b)  # warm the page cache and the font cache
    for r in range(rounds):
        for b in binaries if r % 2 == 0 else reversed(binaries):
            times[b].append(run(b))
    first = times[binaries[0]]
    for b in binaries:
        ordered = sorted(times[b])
        diffs = [t - f for t, f in zip(times[b], first)]
        faster = sum(d < 0 for d in diffs)
        print(f"{b}: median {statistics.median(ordered):.1f}  p10 {ordered[len(ordered) // 10]:.1f}  "
              f"min {ordered[0]:.1f}  vs first: {statistics.median(diffs):+.1f} (faster in {faster}/{rounds})")


main()
