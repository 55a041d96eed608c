#!/usr/bin/python3
"""same-output.py OLD_CLI NEW_CLI: holds two builds of nazorio-cli against each other over a
table of settings (every kind, a phrase, a grade, a class set, a fitted grid): the JSON and
the PNG sheets must be byte for byte the same, and the PDF sheets the same pages, text and
fonts (needs poppler-utils). The answers' cells ("first" and
"last"), which older builds do not write, are left out of the comparison of the JSON.
A reshaping of the core shows with it that a teacher gets the very same sheets."""
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

FIXTURES = Path(__file__).resolve().parent.parent / 'tests' / 'cli' / 'fixtures'
SETTINGS = [
    ('upper', ['--kind', 'upper', '--seed', '5', 'latin-words.txt']),
    ('lower', ['--kind', 'lower', '--seed', '6', '--cols', '12', '--rows', '9', 'latin-words.txt']),
    ('hiragana', ['--kind', 'hiragana', '--seed', '3', 'kana-words.txt']),
    ('katakana', ['--kind', 'katakana', '--seed', '8', '--directions', 'tate,yoko', 'kana-words.txt']),
    ('kanji', ['--kind', 'kanji', '--seed', '42', 'kanji-words.txt']),
    ('grade', ['--kind', 'kanji', '--grade', '3', '--seed', '9', 'kanji-words.txt']),
    ('phrase', ['--kind', 'hiragana', '--seed', '4', '--phrase', 'がんばったね', '--cols', '5', '--rows', '3',
                'kana-words.txt']),
    ('columns', ['--kind', 'hiragana', '--seed', '4', '--phrase', 'よくできました', '--phrase-order', 'columns',
                 '--cols', '4', '--rows', '4', 'kana-words.txt']),
    ('too-big', ['--kind', 'hiragana', '--seed', '4', '--phrase', 'がんばったね', 'kana-words.txt']),
    ('fit', ['--kind', 'hiragana', '--seed', '12', '--phrase', 'すごい', '--fit', 'kana-words.txt']),
    ('set', ['--kind', 'kanji', '--seed', '2020', '--count', '3', '--number', '4', 'kanji-words.txt']),
    ('sheet', ['--kind', 'upper', '--seed', '1', '--sentence1', 'さがしてね', '--sentence2', 'ABC', '--no-list',
               '--font', 'ＭＳ 明朝', '--paper', 'B5', 'latin-words.txt']),
]
CELLS = re.compile(rb',?\s*"(?:first|last)":\s*\[\s*\d+,\s*\d+\s*\]')
# Two runs of the same build already write different PDF bytes (the date, the subset
# fonts' tags, the file identifier and the order of the fonts' objects), so a PDF is held
# by what it shows: its pages drawn by poppler, its text, and its fonts.
def pdf_seen(path, out):
    pages = out / 'pages'
    subprocess.run(['pdftoppm', '-r', '100', '-png', path, pages], check=True)
    drawn = [p.read_bytes() for p in sorted(out.glob('pages*.png'))]
    for p in out.glob('pages*.png'):
        p.unlink()
    text = subprocess.run(['pdftotext', '-layout', path, '-'], capture_output=True, check=True).stdout
    fonts = subprocess.run(['pdffonts', path], capture_output=True, check=True).stdout.splitlines()[2:]
    fonts = sorted(re.sub(rb'^[A-Z]{6}\+', b'', line).split()[0] for line in fonts)
    return drawn, text, fonts


def run(cli, name, args, out):
    files = {}
    for sheet in ('question', 'answer'):
        for ext in ('png', 'pdf'):
            files[f'{sheet}.{ext}'] = out / f'{name}-{sheet}.{ext}'
    outputs = {}
    env = dict(os.environ, XDG_RUNTIME_DIR=str(out))
    # JSON alone (the run that never loads Qt), then with each sheet file.
    done = subprocess.run([cli] + args, cwd=FIXTURES, capture_output=True, env=env)
    outputs['json'] = (done.returncode, CELLS.sub(b'', done.stdout), done.stderr)
    # A class set is written as PDF only.
    for ext in ('pdf',) if '--count' in args else ('png', 'pdf'):
        subprocess.run([cli, '--question', files[f'question.{ext}'], '--answer', files[f'answer.{ext}']] + args,
                       cwd=FIXTURES, capture_output=True, env=env)
        for sheet in ('question', 'answer'):
            path = files[f'{sheet}.{ext}']
            data = path.read_bytes() if path.exists() else None
            outputs[f'{sheet}.{ext}'] = pdf_seen(path, out) if data and ext == 'pdf' else data
    return outputs


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    old_cli, new_cli = (str(Path(p).resolve()) for p in sys.argv[1:])
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        for name, args in SETTINGS:
            old_dir, new_dir = Path(tmp, 'old'), Path(tmp, 'new')
            old_dir.mkdir(exist_ok=True)
            new_dir.mkdir(exist_ok=True)
            old, new = run(old_cli, name, args, old_dir), run(new_cli, name, args, new_dir)
            differ = [key for key in old if old[key] != new[key]]
            missing = [key for key in new if key in old and new[key] is None and old[key] is not None]
            if differ or missing:
                failures += 1
                print(f'same-output: {name}: differs in {differ}, not written: {missing}')
            else:
                print(f'same-output: {name}: JSON (exit {new["json"][0]}), PNG and PDF sheets the same')
    print(f'same-output: {len(SETTINGS) - failures} of {len(SETTINGS)} settings the same')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
