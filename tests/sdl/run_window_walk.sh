#!/usr/bin/env bash
# The walkthrough bot in the windowed game under Xvfb and Mesa's software renderer: stages 1-33 of
# tests/walkthrough from a new game to the clear screen, on one save file, each stage one run of
# build/kissa (a new game before stage 1, "continue" before the others: the player quitting and
# coming back, as the headless walkthrough plays it). The taps are the stage files' own `tap PATH`
# lines, which the window takes through its hit test at the centre of the object, as a finger would.
# Checked:
#   - every line of every stage ran (a tap with nothing under it fails its line);
#   - no tap was taken by something over its target (a board or area covering it);
#   - the screenshot after each stage differs from the one before;
#   - after the last stage the game is cleared (flag 0 set) and the clear screen shows.
# The screenshots, their contact sheet (contact-sheet.png, row by row in stage order) and the logs
# stay in the folder printed first. A stage that fails ends the walk: the later ones build on it.
# Stages run in a quarter-size window (each frame shades a sixteenth of the pixels); screenshots
# are drawn at the full logical screen, 1080x1920, whatever the window.
# Usage: run_window_walk.sh [BUILD_DIR]   (exit 77: no display and no Xvfb, nothing checked)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)

. "$here/window_env.sh"
in_xvfb "window walk" "$0" "$build"

bin=$build/kissa
shot=$build/kissa-shot-check
sheet=$build/kissa-contact-sheet
need_tools "window walk" "$bin" "$shot" "$sheet"

out=${KISSA_SHOTS:-$build/window-walk}/$(date +%Y%m%d-%H%M%S)
mkdir -p "$out"
out=$(cd "$out" && pwd)
echo "window walk: screenshots and logs in $out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export KISSA_DATA_DIR=$work/data LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"  # as in run_window_checks.sh
walk=$root/tests/walkthrough
last=33

failed=0
fail() { failed=$((failed + 1)); echo "window walk: FAIL: $*"; }

start=$(date +%s)
shots=()
for k in $(seq -w 1 "$last"); do
  if [ "$k" = 01 ]; then prologue=new-game.txt; else prologue=continue.txt; fi
  {
    cat "$walk/$prologue" "$walk/stage$k.txt"
    # After the last stage the bookshelf opens by itself and the game ends on the clear screen.
    [ "$k" = "$last" ] && printf 'wait 20\n'
    printf 'screenshot %s\ndump\n' "$out/stage$k.png"
  } > "$work/stage$k.script"
  t0=$(date +%s.%N)
  "$bin" --no-ads --content "$root/content" --store "$work/walk.db" --window 270x480 --log \
    --script "$work/stage$k.script" > "$out/stage$k.out" 2> "$out/stage$k.log"
  code=$?
  t1=$(date +%s.%N)
  echo "window walk: stage $k in $(awk "BEGIN { printf \"%.1f\", $t1 - $t0 }") s"
  if [ "$code" != 0 ]; then
    fail "stage $k ended with status $code:"
    grep '^script line' "$out/stage$k.log" | head -n 5
    break
  fi
  if grep -q ': taken by ' "$out/stage$k.log"; then
    fail "stage $k: taps landed on something else:"
    grep -o 'tap [^ ]*: taken by .*' "$out/stage$k.log" | head -n 5
    break
  fi
  [ -f "$out/stage$k.png" ] || { fail "stage $k: no screenshot"; break; }
  if [ "${#shots[@]}" -gt 0 ] && ! "$shot" differ "${shots[-1]}" "$out/stage$k.png" > "$work/differ.txt"; then
    fail "the screenshot after stage $k looks like the one before: $(cat "$work/differ.txt")"
  fi
  shots+=("$out/stage$k.png")
done
echo "window walk: ${#shots[@]} of $((10#$last)) stages played in $(($(date +%s) - start)) s"

if [ "${#shots[@]}" = "$((10#$last))" ]; then
  dump=$(tail -n 1 "$out/stage$last.out")
  events=$(sed -n 's/.*"events":"\([01]*\)".*/\1/p' <<< "$dump")
  [ "${events:0:1}" = 1 ] || fail "the game is not cleared after stage $last (flag 0 unset)"
  grep -q '"clear":true' <<< "$dump" || fail "the clear screen does not show after stage $last"
fi
if [ "${#shots[@]}" -gt 0 ]; then
  "$sheet" "$out/contact-sheet.png" 11 216 "${shots[@]}" || fail "no contact sheet"
fi

[ "$failed" = 0 ] && echo "window walk: passed" || echo "window walk: $failed failed"
[ "$failed" = 0 ]
