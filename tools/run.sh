#!/usr/bin/env bash
# Installs everything, builds, and starts the program. Without a display it makes a
# sample question and answer sheet with the headless command instead.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh build/release -DCMAKE_BUILD_TYPE=Release >/dev/null

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec build/release/ui/nazorio "$@"
fi

out=build/release/sample
mkdir -p "$out"
echo "No display here (neither DISPLAY nor WAYLAND_DISPLAY is set): the window cannot open." >&2
echo "Making a sample hiragana puzzle from samples/words.txt with the headless command instead." >&2
status=0
build/release/cli/nazorio-cli --kind hiragana \
    --question "$out/question.pdf" --answer "$out/answer.pdf" \
    samples/words.txt >"$out/puzzle.json" || status=$?
if [[ $status -le 1 ]]; then
    echo "Question sheet: $PWD/$out/question.pdf" >&2
    echo "Answer sheet:   $PWD/$out/answer.pdf" >&2
    echo "The puzzle as JSON: $PWD/$out/puzzle.json" >&2
fi
exit "$status"
