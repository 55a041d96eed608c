#!/usr/bin/env bash
# screenshots.sh [OUT]: the pictures of the teachers' manual (docs/manual-ja.md), made
# from the builds themselves, into OUT (default docs/images):
#   window.png  the window at start, under an Xvfb of its own (its --screenshot flag)
#   page.png    the page opened from a link with words and a seed: its first preview
#   play.png    the same puzzle's solving link: the pupils' play view, at tablet size
# Builds the window (tools/build.sh run) and the page (tools/build-web.sh) first; with
# NAZORIO_PAGE_DIR=FOLDER it takes an already built page from FOLDER and builds only the
# window. Needs Xvfb (xvfb) and Chromium (chromium), both Debian's.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/images}
mkdir -p "$out"
out=$(realpath "$out")

tools/install-deps.sh run
tools/build.sh run nazorio >/dev/null
if [[ -n "${NAZORIO_PAGE_DIR:-}" ]]; then
  page=$(realpath "$NAZORIO_PAGE_DIR")/index.html
else
  tools/build-web.sh >/dev/null
  page=$PWD/build/web/page/index.html
fi
for tool in Xvfb chromium; do
  command -v "$tool" >/dev/null || { echo "screenshots: $tool is missing (tools/install-deps.sh test installs it)" >&2; exit 1; }
done

scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

# The window: a display of its own, a free number from 90 up.
display=90
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
mkdir -m 700 "$scratch/xdg"
DISPLAY=":$display" XDG_RUNTIME_DIR=$scratch/xdg CUPS_SERVER=$scratch/no-cups.sock \
  timeout 60 build/run/ui/nazorio --screenshot "$out/window.png"
kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true; xvfb_pid=

# The page, from disk, in a fresh profile each (the page keeps its form in the browser's
# storage). The virtual time budget lets the core load, the puzzle be made and drawn.
words=りんご,みかん,ぶどう,いちご,すいか,めろん
link="kind=hiragana&cols=12&rows=12&dirs=tate,naname,yoko&number=1&seed=5&words=$words"
shot() {  # shot FILE WIDTH HEIGHT FRAGMENT
  local sandbox=()
  [[ $(id -u) -eq 0 ]] && sandbox=(--no-sandbox)  # Chromium refuses to sandbox as root
  timeout 120 chromium --headless "${sandbox[@]}" --user-data-dir="$scratch/profile-$(basename "$1")" \
    --hide-scrollbars --force-device-scale-factor=1 --window-size="$2,$3" \
    --virtual-time-budget=8000 --screenshot="$1" "file://$page#$4" >"$scratch/chromium.log" 2>&1 \
    || { cat "$scratch/chromium.log" >&2; exit 1; }
}
shot "$out/page.png" 1000 760 "$link"
shot "$out/play.png" 800 560 "$link&mode=play"

for picture in window page play; do
  echo "screenshots: $out/$picture.png ($(stat -c %s "$out/$picture.png") bytes)"
done
