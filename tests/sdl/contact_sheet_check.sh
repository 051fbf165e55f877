#!/usr/bin/env bash
# kissa-contact-sheet on the two-colour fixture pictures: cells row by row in the order given,
# each picture shrunk whole into its cell, the ground in the gaps and the empty cells; bad
# arguments and unreadable pictures refused without a sheet.
# Usage: contact_sheet_check.sh BUILD_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
sheet=$build/kissa-contact-sheet
shot=$build/kissa-shot-check
pics=$here/fixtures/Pictures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { failed=$((failed + 1)); echo "contact sheet: FAIL: $*"; }

# Three 64x64 pictures at 32 across, two columns: an 88x88 sheet, the third picture alone on row 2.
"$sheet" "$work/sheet.png" 2 32 "$pics/halves.png" "$pics/runtime-halves.png" "$pics/halves.png" ||
  fail "the sheet was not written"
while read -r x y r g b what; do
  "$shot" color "$work/sheet.png" "$x" "$y" "$r" "$g" "$b" 2 > /dev/null || fail "$what at $x $y"
done << 'EOS'
12 67 255 128 0 first picture, left half
36 67 0 200 255 first picture, right half
52 67 30 160 90 second picture, left half
76 67 250 210 20 second picture, right half
12 27 255 128 0 third picture, on the second row
36 27 0 200 255 third picture, right half
44 67 48 48 48 the gap between the first two
60 27 48 48 48 the empty last cell
4 4 48 48 48 the margin
EOS

# Refused: status and no sheet left behind.
while read -r want args; do
  rm -f "$work/bad.png"
  # shellcheck disable=SC2086
  "$sheet" "$work/bad.png" $args > /dev/null 2>&1
  code=$?
  [ "$code" = "$want" ] || fail "'$args' ended with $code, want $want"
  [ -e "$work/bad.png" ] && fail "'$args' left a sheet"
done << EOS
2 0 32 $pics/halves.png
2 2 0 $pics/halves.png
2 2 32x $pics/halves.png
2 2 32
2 1000 2000 $pics/halves.png $pics/halves.png $pics/halves.png $pics/halves.png $pics/halves.png
1 2 32 $pics/halves.png $work/missing.png
1 2 32 $here/contact_sheet_check.sh
EOS

[ "$failed" = 0 ] && echo "contact sheet: passed"
[ "$failed" = 0 ]
