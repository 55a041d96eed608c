#!/usr/bin/env bash
# build-web.sh: the browser edition in the build tree build/web (preset web), the page
# in build/web/page. Installs what it needs through install-deps.sh: emscripten, and
# node-acorn, which Debian's emscripten 3.1.6 finds for its optimiser only with
# NODE_PATH=/usr/share/nodejs (the preset sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh web
tools/build.sh web
echo "build-web: open build/web/page/index.html" >&2
