#!/usr/bin/env bash
# no-qt-test.sh CLI DIR: nazorio-cli printing JSON loads no Qt library (neither linked,
# as its dynamic section shows, nor loaded, as the dynamic loader reports); writing a
# sheet does, which shows that the check can see Qt at all.
set -euo pipefail
cli=$1 dir=$2
mkdir -p "$dir"
printf 'CAT\nDOG\n' >"$dir/words.txt"
failed=0

# readelf, not ldd: the release build's command is static, which ldd refuses to list.
if readelf -d "$cli" | grep 'NEEDED' | grep -q 'libQt6'; then
  echo "FAIL: nazorio-cli links Qt:"; readelf -d "$cli" | grep 'libQt6'; failed=1
fi
LD_DEBUG=libs "$cli" --seed 1 "$dir/words.txt" >"$dir/puzzle.json" 2>"$dir/json-run.txt"
grep -q '"grid"' "$dir/puzzle.json" || { echo "FAIL: the JSON run printed no puzzle"; failed=1; }
if grep -q 'libQt6' "$dir/json-run.txt"; then
  echo "FAIL: the JSON run loaded Qt:"; grep 'libQt6' "$dir/json-run.txt" | head; failed=1
fi

LD_DEBUG=libs "$cli" --seed 1 --question "$dir/q.png" "$dir/words.txt" >/dev/null 2>"$dir/sheet-run.txt"
[ -s "$dir/q.png" ] || { echo "FAIL: the sheet run wrote no sheet"; failed=1; }
grep -q 'calling init: .*libQt6Gui' "$dir/sheet-run.txt" || { echo "FAIL: the sheet run shows no Qt loaded"; failed=1; }
exit "$failed"
