#!/usr/bin/env bash
# test-web.sh [CLI]: builds the browser edition and runs its tests in three engines from
# Debian (Chromium, Firefox ESR, WebKitGTK under an Xvfb of its own), holding the page
# against nazorio-cli (default build/release/cli/nazorio-cli), then Lighthouse's audit in
# Chromium. NAZORIO_ENGINES=chromium,... runs fewer engines while working on the page.
set -euo pipefail
cd "$(dirname "$0")/.."
cli=$(realpath "${1:-build/release/cli/nazorio-cli}")
tools/build-web.sh
# The test driver's packages, exactly as locked; the engines themselves are Debian's.
command -v npm >/dev/null || { echo "test-web: npm is missing (it comes with Node on this machine)" >&2; exit 1; }
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
NAZORIO_CLI=$cli NAZORIO_PAGE=build/web/page/index.html node --test tests/web/
# Every script the page loads on opening; the QR encoder is checked on its own below.
size=$(cd build/web/page && cat $(ls *.js | grep -vx qr.js) | wc -c)
echo "test-web: core and script $size bytes" >&2
[ "$size" -lt 614400 ] || { echo "test-web: core and script exceed 600 KB" >&2; exit 1; }
# The page's script is ASCII (a browser keeps such a source at one byte a character).
if LC_ALL=C grep -q -P '[^\x00-\x7f]' build/web/page/nazorio.js; then
  echo "test-web: nazorio.js holds characters beyond ASCII" >&2; exit 1
fi
# The QR encoder comes apart, only when the teacher shows a solving link.
size=$(wc -c < build/web/page/qr.js)
echo "test-web: the QR encoder qr.js $size bytes" >&2
[ "$size" -lt 65536 ] || { echo "test-web: qr.js exceeds 64 KB" >&2; exit 1; }
for face in build/web/page/faces/*.woff2; do
  size=$(wc -c < "$face")
  echo "test-web: the face $(basename "$face") $size bytes" >&2
  [ "$size" -lt 2097152 ] || { echo "test-web: $face exceeds 2 MB" >&2; exit 1; }
done
# Lighthouse, in Chromium only, on the page served over http: accessibility and best practices at 100.
if [[ ",${NAZORIO_ENGINES:-chromium}," == *,chromium,* ]]; then
  NAZORIO_PAGE=build/web/page/index.html node tests/web/lighthouse.js
fi
