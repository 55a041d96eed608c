#!/usr/bin/env bash
# build-web.sh [DIR]: the browser edition into DIR (build/web), the page in DIR/page.
# Installs what it needs through install-deps.sh: emscripten, and node-acorn, which
# Debian's emscripten 3.1.6 finds for its optimiser only with NODE_PATH=/usr/share/nodejs.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
dir=${1:-build/web}
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DNAZORIO_STRICT_WARNINGS=ON >/dev/null
cmake --build "$dir"
echo "build-web: open $dir/page/index.html" >&2
