#!/usr/bin/env bash
# install-deps.sh [PROFILE]: installs from Debian 12's packages what PROFILE needs:
#   run      building the window and nazorio-cli, and running them (tools/run.sh)
#   web      building the browser edition (tools/build-web.sh)
#   package  the release build with its tests, and the Debian package's checks
#   test     everything tools/test.sh runs (the default)
# Idempotent: when everything is there it only asks dpkg and returns.
set -euo pipefail

BUILD=(
  build-essential cmake ninja-build pkg-config
  kanjidic  # the school grades of the kanji, read at build time into the grade tables
)
RUN=(
  "${BUILD[@]}"
  qt6-base-dev qt6-base-dev-tools libqt6printsupport6 libfontconfig-dev
  libcups2-dev  # the printing service's answer to each print job
  librsvg2-bin  # rsvg-convert: the program's icon from its SVG to the PNG sizes, at build time
  fonts-ipafont-gothic fonts-ipafont-mincho
  fonts-morisawa-bizud-gothic fonts-morisawa-bizud-mincho fonts-klee  # grid faces a school wants, offered by name
  qt6-translations-l10n  # Qt's own dialog texts in Japanese (qtbase_ja.qm), loaded at start
)
WEB=(
  "${BUILD[@]}"
  emscripten node-acorn  # the browser edition's core
  # The page's own faces, subset at build time to the characters its sheets draw
  fonts-morisawa-bizud-gothic fonts-morisawa-bizud-mincho python3-fonttools python3-brotli kanjidic
  librsvg2-bin  # rsvg-convert: the page's icons from the program's SVG
)
TESTS=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-apps poppler-utils
  cups cups-client cups-ipp-utils printer-driver-cups-pdf ghostscript  # the print test's own scheduler
  python3-jsonschema  # the command's and the page's JSON checked against puzzle/puzzle.schema.json
)
PACKAGE_CHECKS=(lintian desktop-file-utils appstream)  # the Debian package and its desktop entry and metadata
FUZZ=(
  clang libclang-rt-14-dev  # libFuzzer targets in fuzz/
  llvm  # llvm-profdata and llvm-cov, for the fuzz corpus coverage report
)
# The browser edition's tests in three engines (Node and npm come with the machine): Chromium;
# Firefox ESR; WebKit through its WebDriver under Xvfb, and its own print path from Python.
BROWSER=(chromium firefox-esr webkit2gtk-driver xvfb python3-gi gir1.2-webkit2-4.1)

profile=${1:-test}
case $profile in
  run) PACKAGES=("${RUN[@]}") ;;
  web) PACKAGES=("${WEB[@]}") ;;
  package) PACKAGES=("${RUN[@]}" "${TESTS[@]}" "${PACKAGE_CHECKS[@]}") ;;
  test) PACKAGES=("${RUN[@]}" "${TESTS[@]}" "${PACKAGE_CHECKS[@]}" "${WEB[@]}" "${BROWSER[@]}" "${FUZZ[@]}") ;;
  *) echo "install-deps: unknown profile '$profile' (run, web, package or test)" >&2; exit 2 ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = 'install ok installed' ] || missing+=("$p")
done
((${#missing[@]})) || exit 0
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)

SUDO=
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: run as root (or install sudo) to install: ${missing[*]}" >&2; exit 1; }
  SUDO=sudo
fi

echo "install-deps: installing ${missing[*]}" >&2
# Keep the packages' scripts from starting a system print scheduler; the print test starts its own.
own_policy=0
if [ ! -e /usr/sbin/policy-rc.d ]; then
  printf '#!/bin/sh\nexit 101\n' | $SUDO tee /usr/sbin/policy-rc.d >/dev/null
  $SUDO chmod 755 /usr/sbin/policy-rc.d
  own_policy=1
fi
rc=0
$SUDO apt-get update -qq || rc=$?
if [ "$rc" -eq 0 ]; then
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    -o DPkg::Lock::Timeout=600 "${missing[@]}" || rc=$?
fi
[ "$own_policy" -eq 1 ] && $SUDO rm -f /usr/sbin/policy-rc.d
exit "$rc"
