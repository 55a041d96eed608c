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
size=$(cat build/web/page/*.js | wc -c)
echo "test-web: core and script $size bytes" >&2
[ "$size" -lt 614400 ] || { echo "test-web: core and script exceed 600 KB" >&2; exit 1; }
for face in build/web/page/faces/*.woff2; do
  size=$(wc -c < "$face")
  echo "test-web: the face $(basename "$face") $size bytes" >&2
  [ "$size" -lt 2097152 ] || { echo "test-web: $face exceeds 2 MB" >&2; exit 1; }
done
# Lighthouse, in Chromium only, on the page served over http: accessibility and best practices at 100.
if [[ ",${NAZORIO_ENGINES:-chromium}," == *,chromium,* ]]; then
  NAZORIO_PAGE=build/web/page/index.html node tests/web/lighthouse.js
fi
