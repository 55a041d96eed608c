#!/usr/bin/env bash
# Installs everything, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
echo "No window yet: making a sample puzzle from samples/words.txt with the headless command." >&2
exec build/release/cli/nazorio-cli --kind hiragana samples/words.txt
