#!/usr/bin/python3
"""fit-cli.py CLI [SEEDS]: `nazorio-cli --fit` with the 13 fruit words and a random phrase of
4 to 12 hiragana (a new phrase per seed), one process per run. Prints per length the share
of runs that completed and the median and 95th percentile of the whole run's wall time,
with the load average before and after (the machine is shared: compare against the
phrase_fit_bench CPU figures, or run on a quiet machine)."""
import os
import random
import subprocess
import sys
import tempfile
import time
from pathlib import Path

CLI = sys.argv[1]
SEEDS = int(sys.argv[2]) if len(sys.argv) > 2 else 200
FRUIT = "りんご みかん ぶどう いちご すいか もも なし かき うめ びわ めろん ばなな れもん".split()
KANA = ("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"
        "がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽゐゑぁぃぅぇぉっゃゅょ")


def percentile(values, p):
    values = sorted(values)
    return values[round(p * (len(values) - 1))]


with tempfile.TemporaryDirectory() as scratch:
    words = Path(scratch) / "fruit.txt"
    words.write_text("\n".join(FRUIT) + "\n", encoding="utf-8")
    print(f"load average before: {os.getloadavg()[0]:.1f}")
    print("length  completed  wall median  wall p95")
    for length in range(4, 13):
        times, completed = [], 0
        for seed in range(1, SEEDS + 1):
            phrase = "".join(random.Random(1000 * length + seed).choice(KANA) for _ in range(length))
            start = time.perf_counter()
            done = subprocess.run([CLI, "--kind", "hiragana", "--fit", "--phrase", phrase, "--seed", str(seed), str(words)],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            times.append(time.perf_counter() - start)
            completed += done.returncode == 0
        print(f"{length:6d}  {100 * completed / SEEDS:8.1f}%  {1e3 * percentile(times, 0.5):8.1f} ms  "
              f"{1e3 * percentile(times, 0.95):6.1f} ms")
    print(f"load average after: {os.getloadavg()[0]:.1f}")
