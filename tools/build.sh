#!/usr/bin/env bash
# build.sh PRESET [TARGET...]: configures the build tree PRESET of CMakePresets.json
# (build/PRESET) and builds it, or only the TARGETs. ccache serves as the compiler
# launcher when it is on PATH; nothing needs it.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1; shift
cmake --preset "$preset" -DCMAKE_CXX_COMPILER_LAUNCHER="$(command -v ccache || true)" >/dev/null
targets=()
(($# == 0)) || targets=(--target "$@")
cmake --build --preset "$preset" "${targets[@]}"
