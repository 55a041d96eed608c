#!/usr/bin/env bash
# Builds the Debian package (tools/package.sh) and checks it as a distribution would:
# its files and fields, the desktop entry and the AppStream data under their validators,
# lintian (errors fail), and the programs run from the package extracted into a scratch
# folder: nazorio-cli makes a question PDF, nazorio shows its first frame offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(tools/package.sh | tail -n 1)
echo "test-package: $deb ($(stat -c %s "$deb") bytes)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "test-package: FAIL: $*" >&2; failures=$((failures + 1)); }

# The version, the AppStream id and the icon sizes, as the build defines them.
source build/release/packaging/package-facts.sh
expected=(
  usr/bin/nazorio usr/bin/nazorio-cli usr/libexec/nazorio/nazorio-cli-sheets
  "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml"
  usr/share/icons/hicolor/scalable/apps/nazorio.svg
  usr/share/man/man1/nazorio.1.gz usr/share/man/man1/nazorio-cli.1.gz
  usr/share/doc/nazorio/copyright usr/share/doc/nazorio/changelog.gz
)
for size in $icon_sizes; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/nazorio.png"); done
listing=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||')
for file in "${expected[@]}"; do
  grep -qx "$file" <<<"$listing" || fail "the package lacks $file"
done

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version), the project's is $version"
[ "$(basename "$deb")" = "nazorio_${version}_amd64.deb" ] || fail "named $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
for dep in fonts-ipafont-gothic fonts-ipafont-mincho qt6-translations-l10n libqt6widgets6 libqt6printsupport6; do
  grep -q "\b$dep\b" <<<"$depends" || fail "Depends lacks $dep: $depends"
done
recommends="cups, fonts-morisawa-bizud-gothic, fonts-morisawa-bizud-mincho, fonts-klee"
[ "$(dpkg-deb -f "$deb" Recommends)" = "$recommends" ] || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"

dpkg-deb -x "$deb" "$scratch/root"
root=$scratch/root
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" >"$scratch/appstream.txt" 2>&1 \
  || { cat "$scratch/appstream.txt" >&2; fail "appstreamcli validate"; }
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$app_id.metainfo.xml" \
  || fail "the AppStream release is not $version"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$root/usr/share/metainfo/$app_id.metainfo.xml" \
  || fail "the AppStream data does not name the licence"
grep -qx 'License: GPL-3.0+' "$root/usr/share/doc/nazorio/copyright" || fail "the copyright file does not name GPL-3.0+"
said=$("$root/usr/bin/nazorio" --version 2>&1)
[ "$said" = "nazorio $version" ] || fail "nazorio --version says '$said', not 'nazorio $version'"
said=$("$root/usr/bin/nazorio-cli" --version 2>&1)
[ "$said" = "nazorio-cli $version" ] || fail "nazorio-cli --version says '$said', not 'nazorio-cli $version'"
for program in nazorio nazorio-cli; do
  # Every option the program's help names is in its manual page.
  for option in $("$root/usr/bin/$program" --help | sed -n 's/^  *\(--[a-z0-9-]*\).*/\1/p'); do
    zcat "$root/usr/share/man/man1/$program.1.gz" | grep -q "^\.B ${option//-/\\\\-}" \
      || fail "$program.1 lacks $option"
  done
done

# Lintian refuses nothing here but prefers not to run as root; its errors fail the check.
lintian --fail-on error "$deb" 2>&1 | grep -v '^running with root privileges' | tee "$scratch/lintian.txt" || true
grep -q '^E:' "$scratch/lintian.txt" && fail "lintian reports errors"

printf 'ねこ\nいぬ\nうさぎ\n' >"$scratch/words.txt"
status=0
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch timeout 60 "$root/usr/bin/nazorio-cli" --kind hiragana \
  --question "$scratch/question.pdf" "$scratch/words.txt" >"$scratch/puzzle.json" || status=$?
[ "$status" -eq 0 ] || fail "nazorio-cli ended with status $status"
head -c 5 "$scratch/question.pdf" 2>/dev/null | grep -q '%PDF-' || fail "nazorio-cli wrote no question PDF"
pdftotext "$scratch/question.pdf" - 2>/dev/null | grep -q 'ねこ' || fail "the question PDF does not list ねこ"
creator=$(pdfinfo "$scratch/question.pdf" 2>/dev/null | sed -n 's/^Creator: *//p')
[ "$creator" = "nazorio $version" ] || fail "the question PDF's creator is '$creator', not 'nazorio $version'"

status=0
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch CUPS_SERVER=$scratch/no-cups.sock \
  timeout 60 "$root/usr/bin/nazorio" --quit-after-first-paint || status=$?
[ "$status" -eq 0 ] || fail "nazorio did not show its first frame (status $status)"

if [ "$failures" -ne 0 ]; then
  echo "test-package: $failures check(s) failed" >&2
  exit 1
fi
echo "test-package: all checks passed"
