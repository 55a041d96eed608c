#!/usr/bin/env bash
# Installs what the window and nazorio-cli need (tools/install-deps.sh run), builds them
# without the tests and benchmarks (the build tree build/run), and starts the program.
# Without a display it makes a sample question and answer sheet with the headless
# command instead.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh run
tools/build.sh run >/dev/null

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec build/run/ui/nazorio "$@"
fi

out=build/run/sample
mkdir -p "$out"
echo "No display here (neither DISPLAY nor WAYLAND_DISPLAY is set): the window cannot open." >&2
echo "Making a sample hiragana puzzle from samples/words.txt with the headless command instead." >&2
status=0
build/run/cli/nazorio-cli --kind hiragana \
    --question "$out/question.pdf" --answer "$out/answer.pdf" \
    samples/words.txt >"$out/puzzle.json" || status=$?
if [[ $status -le 1 ]]; then
    echo "Question sheet: $PWD/$out/question.pdf" >&2
    echo "Answer sheet:   $PWD/$out/answer.pdf" >&2
    echo "The puzzle as JSON: $PWD/$out/puzzle.json" >&2
fi
exit "$status"
