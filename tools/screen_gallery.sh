#!/usr/bin/env bash
# A screenshot of every screen (or of the screens named), for tuning camera rows and tap areas by
# eye: the windowed game under Xvfb jumps to each screen in turn and photographs it once the camera
# has arrived. With -k K the walkthrough's stages 1..K are played first (headless, on the same save
# file), so the screens show the room as it stands after stage K; without it, a new game's room.
# The pictures are OUT/<screen>.png at the logical screen size, with contact-sheet.png beside them
# (row by row in screen order, 8 across). Jumping skips the screens' own arrival rules, so a screen
# is shown as its camera row frames it, whatever flags would send the player on.
# Usage: screen_gallery.sh [-b BUILD_DIR] [-s WxH] [-k STAGE] OUT_DIR [SCREEN...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=$root/build
size=1080x1920
stage=0
while getopts "b:s:k:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    s) size=$OPTARG ;;
    k) stage=$OPTARG ;;
    *) sed -n '2,9p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || { sed -n '2,9p' "$0"; exit 2; }
out=$1
shift
build=$(cd "$build" && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)

if [ -z "${KISSA_IN_XVFB:-}" ] && command -v xvfb-run > /dev/null; then
  KISSA_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    "$0" -b "$build" -s "$size" -k "$stage" "$out" "$@"
fi

screens=("$@")
if [ ${#screens[@]} -eq 0 ]; then
  for f in "$root"/content/Screen/Screen*.json; do
    n=$(basename "$f" .json)
    screens+=("${n#Screen}")
  done
  IFS=$'\n' read -r -d '' -a screens < <(printf '%s\n' "${screens[@]}" | sort -n && printf '\0') || true
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export KISSA_DATA_DIR=$work/data LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe
walk=$root/tests/walkthrough
store=$work/gallery.db

# The stages before, headless: the same save file the window then continues.
if [ "$stage" -gt 0 ]; then
  for k in $(seq -w 1 "$stage"); do
    if [ "$k" = 01 ]; then prologue=new-game.txt; else prologue=continue.txt; fi
    cat "$walk/$prologue" "$walk/stage$k.txt" > "$work/stage$k.script"
    "$build/kissa-headless" --no-ads --content "$root/content" --store "$store" --script "$work/stage$k.script" \
        > /dev/null 2> "$work/stage$k.log" ||
      { echo "screen gallery: stage $k failed:"; grep '^script line' "$work/stage$k.log" | head -n 5; exit 1; }
  done
  prologue=$walk/continue.txt
else
  prologue=$walk/new-game.txt
fi

{
  cat "$prologue"
  for n in "${screens[@]}"; do
    printf 'send PanelWall OnScreenButton %s\nwait 1.5\nscreenshot %s/%s.png\n' "$n" "$out" "$n"
  done
} > "$work/gallery.script"
"$build/kissa" --no-ads --content "$root/content" --store "$store" --screen "$size" --window 270x480 \
  --script "$work/gallery.script" > /dev/null 2> "$work/gallery.log" ||
  { echo "screen gallery: the game failed:"; grep '^script line' "$work/gallery.log" | head -n 5; exit 1; }

pictures=()
for n in "${screens[@]}"; do pictures+=("$out/$n.png"); done
"$build/kissa-contact-sheet" "$out/contact-sheet.png" 8 216 "${pictures[@]}" > /dev/null
echo "screen gallery: ${#screens[@]} screens in $out (contact-sheet.png)"
