#!/usr/bin/env bash
# bench-web.sh: builds the browser edition and prints its speed and size figures: the
# preview (preview-speed.js), a repeat visit through the service worker (repeat-visit.js)
# and a 40-puzzle class set printed to PDF (print-speed.js).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build-web.sh
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
echo "core (wasm inside its script) $(wc -c < build/web/page/nazorio-core.js) bytes, the page's script $(wc -c < build/web/page/nazorio.js) bytes, its style sheet $(wc -c < build/web/page/nazorio.css) bytes"
echo "the page's faces, fetched for the sheets that need them:" $(cd build/web/page/faces && for f in *.woff2; do echo "$f $(wc -c < "$f") bytes;"; done)
NAZORIO_PAGE=build/web/page/index.html node bench/web/preview-speed.js
NAZORIO_PAGE=build/web/page/index.html node bench/web/repeat-visit.js
NAZORIO_PAGE=build/web/page/index.html node bench/web/print-speed.js
ENGINE=firefox NAZORIO_PAGE=build/web/page/index.html node bench/web/print-speed.js
ENGINES=chromium,firefox,webkit NAZORIO_PAGE=build/web/page/index.html node bench/web/play-speed.js
