#!/usr/bin/env python3
# bundle.py: the page's style sheets joined into one, each after a comment naming it: each
# file costs a request of its own on a first visit and through the service worker. (The
# page's script is joined from its modules by esbuild.)
#
#   bundle.py OUT FILE...
import sys
from pathlib import Path


def main(args):
    out, files = Path(args[0]), args[1:]
    parts = []
    for f in files:
        parts.append('/* ---- %s */\n%s\n' % (Path(f).name, Path(f).read_text(encoding='utf-8')))
    part = out.with_name(out.name + '.part')
    part.write_text(''.join(parts), encoding='utf-8')
    part.replace(out)


if __name__ == '__main__':
    main(sys.argv[1:])
