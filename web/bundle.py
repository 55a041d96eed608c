#!/usr/bin/env python3
# bundle.py: the page's files joined into one, each after a comment naming it. Opened from
# disk a browser fetches a page's scripts one after another, and each file costs a request
# of its own on a first visit and through the service worker.
#
# A script (--script) is put in strict mode throughout, as each of the page's scripts asks
# (a file's own directive counts only at the start of a script), and written in ASCII with
# every other character as a \u escape, which means the same in a JavaScript string,
# template, regular expression or comment: a browser then keeps the source as one byte a
# character (a single non-ASCII character doubles it) and scans and parses it faster.
#
#   bundle.py [--script] OUT FILE...
import sys
from pathlib import Path


def ascii_script(text):
    def escape(ch):
        code = ord(ch)
        if code < 0x80:
            return ch
        if code < 0x10000:
            return '\\u%04x' % code
        code -= 0x10000
        return '\\u%04x\\u%04x' % (0xD800 + (code >> 10), 0xDC00 + (code & 0x3FF))
    return ''.join(escape(ch) for ch in text)


def main(args):
    script = args[:1] == ['--script']
    if script:
        args = args[1:]
    out, files = Path(args[0]), args[1:]
    parts = ["'use strict';\n"] if script else []
    for f in files:
        parts.append('/* ---- %s */\n%s\n' % (Path(f).name, Path(f).read_text(encoding='utf-8')))
    joined = ''.join(parts)
    if script:
        joined = ascii_script(joined)
    part = out.with_name(out.name + '.part')
    part.write_text(joined, encoding='utf-8')
    part.replace(out)


if __name__ == '__main__':
    main(sys.argv[1:])
