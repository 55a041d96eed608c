#!/usr/bin/env bash
# test.sh [STAGE...]: installs everything (tools/install-deps.sh test), then runs the
# stages, each to its end whether or not one before it failed:
#   release   the release build tree (strict warnings) and all its tests
#   browser   the browser edition's tests, held against the release build's nazorio-cli
#   package   the Debian package made from the release build, checked
#   sanitize  the tests again under AddressSanitizer and UndefinedBehaviorSanitizer
#   fuzz      every fuzz target for 20 s
# With STAGEs, only those. Ends with one line per stage (passed or FAILED, and its time)
# and a non-zero status when any stage failed.
set -uo pipefail
cd "$(dirname "$0")/.."
all=(release browser package sanitize fuzz)
stages=("${@:-${all[@]}}")
for stage in "${stages[@]}"; do
  [[ " ${all[*]} " == *" $stage "* ]] || { echo "test: no stage '$stage' (${all[*]})" >&2; exit 2; }
done

if ! tools/install-deps.sh test; then
  echo "test: installing what the stages need failed; no stage ran" >&2
  exit 1
fi

stage_release() { tools/build.sh release && ctest --preset release; }
stage_browser() { tools/test-web.sh build/release/cli/nazorio-cli; }
stage_package() { tools/test-package.sh; }
stage_sanitize() { tools/build.sh sanitize && ctest --preset sanitize; }
stage_fuzz() { tools/fuzz-ci.sh 20; }

summary=()
failed=0
for stage in "${stages[@]}"; do
  echo "test: stage $stage" >&2
  start=$SECONDS
  if "stage_$stage"; then result=passed; else result=FAILED; failed=1; fi
  took=$((SECONDS - start))
  summary+=("$(printf 'test: %-9s %-7s %dm%02ds' "$stage" "$result" $((took / 60)) $((took % 60)))")
done

printf '%s\n' "${summary[@]}"
exit "$failed"
