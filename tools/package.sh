#!/usr/bin/env bash
# Builds the Debian package from the release build tree (build/release, the one
# tools/test.sh tests) and prints the package's path:
# build/release/package/nazorio_<version>_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh package
tools/build.sh release >/dev/null
mkdir -p build/release/package
rm -f build/release/package/nazorio_*.deb
if ! cpack --config build/release/CPackConfig.cmake -B "$PWD/build/release/package" >build/release/package/cpack.log 2>&1; then
  cat build/release/package/cpack.log >&2
  exit 1
fi
ls "$PWD"/build/release/package/nazorio_*_amd64.deb
