#!/usr/bin/env bash
# Installs what building, running and testing need, from Debian 12's packages.
# Idempotent: when everything is there it only asks dpkg and returns.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6printsupport6 libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  xvfb xauth x11-apps poppler-utils
  cups cups-client cups-ipp-utils printer-driver-cups-pdf ghostscript
  libcups2-dev  # the printing service's answer to each print job
  clang libclang-rt-14-dev  # libFuzzer targets in fuzz/
  llvm  # llvm-profdata and llvm-cov, for the fuzz corpus coverage report
  emscripten node-acorn  # the browser edition's core (tools/build-web.sh)
  chromium               # the browser edition's tests (Node and npm come with the machine)
  qt6-translations-l10n  # Qt's own dialog texts in Japanese (qtbase_ja.qm), loaded at start
  librsvg2-bin  # rsvg-convert: the program's icon from its SVG to the PNG sizes, at build time
  lintian desktop-file-utils appstream  # the Debian package and its desktop entry and metadata, checked
  python3-jsonschema  # the command's and the page's JSON checked against puzzle/puzzle.schema.json
)

missing=()
for p in "${PACKAGES[@]}"; do
  [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = 'install ok installed' ] || missing+=("$p")
done
((${#missing[@]})) || exit 0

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
