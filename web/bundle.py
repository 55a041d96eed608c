#!/usr/bin/env python3
# bundle.py: the page's files joined into one, each after a comment naming it. Opened from
# disk a browser fetches a page's scripts one after another, and each file costs a request
# of its own on a first visit and through the service worker.
#
# A script (--script) is put in strict mode throughout, as each of the page's scripts asks:
# a file's own directive counts only at the start of a script.
#
#   bundle.py [--script] OUT FILE...
import sys
from pathlib import Path


def main(args):
    script = args[:1] == ['--script']
    if script:
        args = args[1:]
    out, files = Path(args[0]), args[1:]
    parts = ["'use strict';\n"] if script else []
    for f in files:
        parts.append('/* ---- %s */\n%s\n' % (Path(f).name, Path(f).read_text(encoding='utf-8')))
    part = out.with_name(out.name + '.part')
    part.write_text(''.join(parts), encoding='utf-8')
    part.replace(out)


if __name__ == '__main__':
    main(sys.argv[1:])
