#!/usr/bin/python3
"""json-schema-test.py CLI SCHEMA: nazorio-cli's JSON over a table of settings (single
puzzles of every kind, class sets, warnings, extra readings) is valid under the schema,
and every place it gives reads its word by the coordinate rule the schema states, by its
byte columns and by its cells."""
import json
import subprocess
import sys
import tempfile
from pathlib import Path

import jsonschema

CLI, SCHEMA = sys.argv[1], Path(sys.argv[2])
JAPANESE = {"hiragana", "katakana", "kanji"}
FRUIT = ["りんご", "みかん", "ぶどう", "いちご", "すいか", "もも", "なし", "かき", "うめ", "びわ", "めろん", "ばなな", "れもん"]

# (kind, options, words, exit status)
CASES = [
    ("upper", ["--seed", "5"], ["CAT", "DOG", "BIRD", "FISH"], 0),
    ("lower", ["--seed", "5", "--cols", "8", "--rows", "12", "--directions", "yoko"], ["apple", "pear"], 0),
    ("hiragana", ["--seed", "5"], ["りんご", "みかん"], 0),
    ("katakana", ["--seed", "1234567", "--cols", "10", "--rows", "6", "--directions", "tate,naname"],
     ["リンゴ", "バナナ", "イチゴ"], 0),
    ("kanji", ["--seed", "42", "--cols", "50", "--rows", "50"], ["学校", "先生", "教室", "算数"], 0),
    ("hiragana", ["--seed", "11", "--count", "3"], ["りんご", "みかん", "すいか"], 0),
    ("kanji", ["--seed", "8", "--grade", "3"], ["新潟", "鬱", "学校"], 0),
    ("kanji", ["--seed", "8", "--grade", "1", "--count", "2", "--cols", "4", "--rows", "4"], ["山", "川"], 0),
    ("upper", ["--seed", "7", "--cols", "3", "--rows", "2"], ["ABCDEFG"], 1),
    ("upper", ["--seed", "7", "--cols", "3", "--rows", "2", "--count", "5"], ["ABCDEFG"], 1),
    ("upper", ["--seed", "7", "--cols", "10", "--rows", "3", "--directions", "tate,naname"], ["ABCDEF"], 1),
    ("upper", ["--seed", "7", "--directions="], ["AB"], 1),
    ("upper", ["--seed", "2"], ["ねこ"], 1),
    ("hiragana", ["--seed", "9", "--cols", "2", "--rows", "2"], ["あい", "うえ", "おか"], 1),
    ("upper", ["--seed", "9", "--cols", "2", "--rows", "2", "--count", "2"], ["AB", "CD", "EF"], 1),
    ("hiragana", ["--seed", "3", "--fit", "--phrase", "がんばろう"], FRUIT, 0),
    ("hiragana", ["--seed", "3", "--fit", "--phrase", "ありがとう", "--phrase-order", "columns", "--count", "3"], FRUIT, 0),
    ("lower", ["--seed", "4", "--cols", "4", "--rows", "3", "--phrase", "HIS"], ["cat", "dog", "owl"], 0),
    ("hiragana", ["--seed", "5", "--phrase", "あいう"], ["りんご", "みかん"], 1),
]

validator = jsonschema.Draft202012Validator(json.loads(SCHEMA.read_text(encoding="utf-8")))
failures = []


def fail(what):
    failures.append(what)
    print("FAIL:", what)


def run(kind, options, words, scratch):
    path = scratch / "words.txt"
    path.write_text("\n".join(words) + "\n", encoding="utf-8")
    done = subprocess.run([CLI, "--kind", kind, *options, str(path)], capture_output=True, encoding="utf-8")
    return done.returncode, done.stdout, done.stderr


def cells_of(row, width):
    """The cells of a grid row by the schema's rule: a cell is `width` bytes of code page 932."""
    data = row.encode("cp932")
    return {1 + i: data[i:i + width] for i in range(0, len(data), width)}


def check_places(puzzle, kind, where):
    width = 2 if kind in JAPANESE else 1
    grid = [cells_of(row, width) for row in puzzle["grid"]]
    for key in ("answers", "extraReadings"):
        for place in puzzle[key]:
            word = place["word"].encode("cp932")
            length = len(word) // width
            row, col = place["startRow"], place["startCol"]
            down = place["endRow"] != row
            across = place["endCol"] != col
            read = b""
            for k in range(length):
                read += grid[row + k * down].get(col + k * across * width, b"?")
            end = (row + (length - 1) * down, col + (length - 1) * across * width)
            if read != word or end != (place["endRow"], place["endCol"]):
                fail(f"{where}: {key} {place} reads {read.decode('cp932', 'replace')!r} ending at {end}")
            # The same word read by cells, from first towards last, one step a character.
            (r0, c0), (r1, c1) = place["first"], place["last"]
            step = ((r1 > r0) - (r1 < r0), (c1 > c0) - (c1 < c0))
            by_cells = b"".join(grid[r0 + k * step[0]].get(1 + (c0 + k * step[1]) * width, b"?") for k in range(length))
            if by_cells != word or (r0 + (length - 1) * step[0], c0 + (length - 1) * step[1]) != (r1, c1):
                fail(f"{where}: {key} {place} reads {by_cells.decode('cp932', 'replace')!r} by its cells")


def check_phrase(puzzle, kind, where):
    """A completed phrase puzzle: the cells no answer covers, in phraseOrder, spell the phrase."""
    if "phrase" not in puzzle or puzzle["warning"] is not None:
        return
    width = 2 if kind in JAPANESE else 1
    grid = [cells_of(row, width) for row in puzzle["grid"]]
    covered = set()
    for place in puzzle["answers"]:
        length = len(place["word"].encode("cp932")) // width
        down = place["endRow"] != place["startRow"]
        across = place["endCol"] != place["startCol"]
        for k in range(length):
            covered.add((place["startRow"] + k * down, place["startCol"] + k * across * width))
    rows, cols = range(len(grid)), sorted(grid[0])
    order = [(r, c) for r in rows for c in cols] if puzzle["phraseOrder"] == "rows" else \
        [(r, c) for c in reversed(cols) for r in rows]
    spelled = b"".join(grid[r][c] for r, c in order if (r, c) not in covered)
    if spelled.decode("cp932") != puzzle["phrase"]:
        fail(f"{where}: the uncovered cells spell {spelled.decode('cp932')!r}, not {puzzle['phrase']!r}")


with tempfile.TemporaryDirectory() as scratch_name:
    scratch = Path(scratch_name)
    checked = 0
    for kind, options, words, status in CASES:
        where = f"--kind {kind} {' '.join(options)} ({', '.join(words)})"
        code, out, err = run(kind, options, words, scratch)
        if code != status:
            fail(f"{where}: status {code}, expected {status}: {err.strip()}")
            continue
        document = json.loads(out)
        for error in validator.iter_errors(document):
            for reason in [error, *error.context]:
                fail(f"{where}: {reason.json_path}: {reason.message}")
        puzzles = document if isinstance(document, list) else [document]
        if ("--count" in options) != isinstance(document, list):
            fail(f"{where}: an array exactly when --count is given")
        if (status == 1) != (puzzles[-1]["warning"] is not None):
            fail(f"{where}: a warning exactly when the status is 1")
        for puzzle in puzzles:
            check_places(puzzle, kind, where)
            check_phrase(puzzle, kind, where)
            if ("--phrase" in options) != ("phrase" in puzzle):
                fail(f"{where}: a phrase in the JSON exactly when --phrase is given")
        checked += len(puzzles)

    # A reading the list itself makes: CAT inside CATS, somewhere among a few seeds.
    extra = None
    for seed in range(1, 41):
        code, out, _ = run("upper", ["--seed", str(seed), "--cols", "4", "--rows", "3", "--directions", "yoko"],
                           ["CATS", "CAT"], scratch)
        puzzle = json.loads(out)
        if puzzle["extraReadings"]:
            extra = puzzle
            break
    if extra is None:
        fail("no seed of 1..40 gave an extra reading of CAT in CATS")
    else:
        for error in validator.iter_errors(extra):
            fail(f"extra readings: {error.json_path}: {error.message}")
        check_places(extra, "upper", "extra readings")
        checked += 1

    # The schema can fail: a row counted from 1, a column from 0 and an unknown field are refused.
    code, out, _ = run("hiragana", ["--seed", "5"], ["りんご"], scratch)
    for mutate in (lambda p: p["answers"][0].update(startRow=50), lambda p: p["answers"][0].update(startCol=0),
                   lambda p: p.update(kind="hiragana"), lambda p: p.update(warning="stopped")):
        broken = json.loads(out)
        mutate(broken)
        if validator.is_valid(broken):
            fail(f"the schema took a broken puzzle: {broken}")

print(f"json-schema-test: {checked} puzzles valid, {len(failures)} failures")
sys.exit(1 if failures else 0)
