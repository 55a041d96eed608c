#!/bin/sh
# fixtures-test.sh CLI FIXTURES: without --grade, nazorio-cli makes byte for byte the JSON
# that the command made before kanji grades existed (the fixtures, made by that version,
# with each place's first and last cells added since),
# over a table of kinds, seeds, sizes and class sets.
set -u
cli=$1
cd "$2" || exit 2
status=0
check() {
  expected=$1
  shift
  if ! "$cli" "$@" | cmp -s - "$expected"; then
    echo "FAIL: nazorio-cli $* differs from $expected"
    status=1
  fi
}
check kanji-seed42.json --kind kanji --seed 42 kanji-words.txt
check kanji-seed7-10x8.json --kind kanji --seed 7 --cols 10 --rows 8 --directions tate,yoko kanji-short.txt
check kanji-seed3-3x3.json --kind kanji --seed 3 --cols 3 --rows 3 kanji-short.txt
check kanji-seed2020-count3.json --kind kanji --seed 2020 --count 3 kanji-words.txt
check kanji-seed11-count8-6x6.json --kind kanji --seed 11 --count 8 --cols 6 --rows 6 kanji-one-cell.txt
# Seed 3: a puzzle in which no filler spelled a listed rude word (seed 5 now redraws one).
check hiragana-seed3.json --kind hiragana --seed 3 kana-words.txt
check upper-seed5-6x6.json --kind upper --seed 5 --cols 6 --rows 6 latin-words.txt
exit $status
