#!/usr/bin/env bash
# The window benchmark: figures for the README, not a test. Under Xvfb and Mesa's llvmpipe:
#   1. the title and two room screens (100, the shop; 721, a lock upstairs) at 1080x1920, each
#      against an empty frame (clear and swap only) of the same size, the two in turn in one run;
#   2. frame times at the default window size (the screen scaled to 90% of a 1280x1024 display,
#      as the window checks run it) on the same screens, with llvmpipe's own thread count and
#      with LP_NUM_THREADS=4;
#   3. start to the first title frame against kissa-window-probe, which only opens the same
#      window and GL context and presents one cleared frame; with a saved game present, as at
#      every start but the first (the first also creates the store on disk).
# Every figure is the median of RUNS runs (default 5); the machine's load is printed before and
# after, as other work on the machine shows in every figure.
# Usage: bench/window/run.sh [BUILD_DIR] [RUNS]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-5}
for b in kissa kissa-window-probe; do
  [ -x "$build/$b" ] || { echo "window bench: missing $build/$b (build it first)"; exit 1; }
done
command -v xvfb-run > /dev/null || { echo "window bench: needs xvfb-run (xvfb, xauth)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export KISSA_DATA_DIR=$work/data LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe
small="-screen 0 1280x1024x24 -nolisten tcp"
tall="-screen 0 1200x2000x24 -nolisten tcp"

# x SCREEN ARGS...: kissa under its own Xvfb, standard output only.
x() {
  local screen=$1
  shift
  xvfb-run -a -s "$screen" "$@" 2> /dev/null
}
# The value of a number field in a JSON line; the Nth one with that name.
field() { grep -o "\"$1\":[0-9.e+-]*" | sed -n "${2:-1}p" | cut -d: -f2; }
# The field from every line of a file.
col() { while read -r l; do echo "$l" | field "$1" "${3:-1}"; done < "$2"; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "?" }'; }
fmt() { awk -v v="$1" 'BEGIN { if (v == "?" || v == "") print "?"; else printf "%.1f", v }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "?" || b == "?" || b == 0) print "?"; else printf "%.2f", a / b }'; }

echo "window bench: $(nproc) cores, $(uptime | sed 's/.*load/load/')"
echo "window bench: $(x "$small" glxinfo -B 2> /dev/null | grep -m1 'OpenGL renderer' || echo 'llvmpipe')"

screens="title 100 721"
to_screen() {  # the script lines that go from the boot screen to one of $screens
  echo "wait 4"
  [ "$1" = title ] && return
  echo "send UIController StartNewGame"
  echo "wait 3"
  [ "$1" = 100 ] || { echo "send PanelWall OnScreenButton $1"; echo "wait 2"; }
}

# ---- 1. frames at 1080x1920 against empty frames
echo
echo "| 1080x1920 | empty frame ms | frame ms | ratio | draw calls | state changes |"
echo "|---|---|---|---|---|---|"
for s in $screens; do
  { to_screen "$s"; echo "frame-bench 200"; } > "$work/full-$s.script"
  : > "$work/full-$s.txt"
  for _ in $(seq "$runs"); do
    x "$tall" "$build/kissa" --store "$work/full-$s.db" --window 1080x1920 --script "$work/full-$s.script" |
      grep frameBench >> "$work/full-$s.txt"
    rm -f "$work/full-$s.db"
  done
  e=$(col median_ms "$work/full-$s.txt" 1 | median)
  f=$(col median_ms "$work/full-$s.txt" 2 | median)
  r=$(col ratio "$work/full-$s.txt" | median)
  echo "| $s | $(fmt "$e") | $(fmt "$f") | $(awk -v v="$r" 'BEGIN { printf "%.2f", v }') |" \
    "$(col drawCalls "$work/full-$s.txt" | median) | $(col stateChanges "$work/full-$s.txt" | median) |"
done

# ---- 2. frame times at the default window size
echo
echo "| default window | threads | median ms | p99 ms | frames per second at p99 |"
echo "|---|---|---|---|---|"
for threads in default 4; do
  for s in $screens; do
    { to_screen "$s"; echo "frame-stats 600"; } > "$work/fps-$s.script"
    : > "$work/fps-$s.txt"
    for _ in $(seq "$runs"); do
      if [ "$threads" = default ]; then
        x "$small" "$build/kissa" --store "$work/fps.db" --script "$work/fps-$s.script"
      else
        LP_NUM_THREADS=$threads x "$small" "$build/kissa" --store "$work/fps.db" --script "$work/fps-$s.script"
      fi | grep frameStats >> "$work/fps-$s.txt"
      rm -f "$work/fps.db"
    done
    m=$(col median_ms "$work/fps-$s.txt" | median)
    p=$(col p99_ms "$work/fps-$s.txt" | median)
    echo "| $s | $threads | $(fmt "$m") | $(fmt "$p") | $(awk -v v="$p" 'BEGIN { printf "%.0f", 1000 / v }') |"
  done
done

# ---- 3. start to the first title frame against the probe (turn about)
printf 'frames 8\ntimings\n' > "$work/start.script"
: > "$work/probe.txt"
: > "$work/start.txt"
x "$small" "$build/kissa" --store "$work/start.db" --script "$work/start.script" > /dev/null  # the saved game
for _ in $(seq "$runs"); do
  x "$small" "$build/kissa-window-probe" | field probeFirstFrameMs >> "$work/probe.txt"
  x "$small" "$build/kissa" --store "$work/start.db" --script "$work/start.script" | field title >> "$work/start.txt"
done
p=$(median < "$work/probe.txt")
t=$(median < "$work/start.txt")
echo
echo "| start | window and GL context, one frame (probe) ms | first title frame ms | ratio |"
echo "|---|---|---|---|"
echo "| default window | $(fmt "$p") | $(fmt "$t") | $(ratio "$t" "$p") |"
echo
echo "window bench: done, $(uptime | sed 's/.*load/load/')"
