#!/usr/bin/env bash
# fuzz-ci.sh [SECONDS]: builds the libFuzzer targets of fuzz/ with clang in the build
# tree build/fuzz (preset fuzz; only the libraries they link) and runs each for SECONDS
# (default 20) on a copy of its seed corpus. A crash, a failed property, a leak or an
# input that runs for a minute fails the step; the input that did it is printed in hex
# and base64, and kept under build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
build=build/fuzz
findings=$build/findings

tools/build.sh fuzz fuzz_targets

export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$PWD/$build/xdg-runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
rm -rf "$findings"
failed=()
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  work=$findings/$name
  mkdir -p "$work/corpus"
  cp "$corpus"* "$work/corpus/"
  if ! "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=60 -print_final_stats=1 \
      -artifact_prefix="$work/" "$work/corpus" > "$work/log" 2>&1; then
    failed+=("$name")
    echo "fuzz-ci: fuzz_$name FAILED; the end of its log:" >&2
    grep -v '^#[0-9]' "$work/log" | tail -n 40 >&2
    for input in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
      [ -e "$input" ] || continue
      echo "fuzz-ci: reproducer $input ($(stat -c %s "$input") bytes); run: $build/fuzz/fuzz_$name $input" >&2
      echo "  hex:    $(od -An -v -tx1 "$input" | tr -s ' \n' ' ' | head -c 4000)" >&2
      echo "  base64: $(base64 -w0 "$input" | head -c 4000)" >&2
    done
  else
    echo "fuzz-ci: fuzz_$name: $(grep -o 'stat::number_of_executed_units: [0-9]*' "$work/log" | grep -o '[0-9]*$') runs, no failure"
  fi
done
((${#failed[@]} == 0)) || { echo "fuzz-ci: failed: ${failed[*]}" >&2; exit 1; }
