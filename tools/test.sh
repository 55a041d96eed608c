#!/usr/bin/env bash
# Installs everything, then builds and runs every test twice: a normal build with
# strict warnings, and one under AddressSanitizer and UndefinedBehaviorSanitizer;
# the normal build is also made into the Debian package, which is checked; then
# every fuzz target runs for 20 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh

export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1

tools/build.sh build/release -DCMAKE_BUILD_TYPE=Release -DNAZORIO_STRICT_WARNINGS=ON
ctest --test-dir build/release --output-on-failure --timeout 600
tools/test-web.sh build/release/cli/nazorio-cli
tools/test-package.sh

tools/build.sh build/sanitize -DCMAKE_BUILD_TYPE=Debug -DNAZORIO_SANITIZE=ON -DNAZORIO_BENCHMARKS=OFF
ctest --test-dir build/sanitize --output-on-failure --timeout 900

tools/fuzz-ci.sh 20
