#!/usr/bin/env bash
# The windowed game under Xvfb and Mesa's software renderer, driven by scripts:
#   - the boot screen, the title and screen 100 are drawn and differ from one another;
#   - the upstairs kitchen (710, 730, 840) and cafe (800, 902, 970) are drawn;
#   - a tap at the pixel centre of an arrow moves to another screen;
#   - texts in the twelve languages (Japanese and Arabic checked) leave ink with the Noto fonts;
#   - the title and the menu in three scripts (Latin, Japanese, Arabic) draw their texts;
#   - shapes, sprites, the overlay camera over the UI (and its depth setting), scroll clipping,
#     a tapped button moving a slider;
#   - a picture made at run time (read back from a PNG file) drawn like any sprite;
#   - culled back faces never show as holes: the inside of a box around the camera, mirrored
#     shapes (a marker inside each stays hidden), a box the near plane cuts open;
#   - screenshots are the logical screen whatever the window's size and shape; the window itself
#     is drawn at its own size, the screen fitted in with black bars;
#   - a URL reaches the opener as one argument, no shell involved; other schemes are refused;
#   - the real-time loop draws and quits cleanly on a quit request (SIGTERM, as SDL turns it into one);
#   - adverts on the simulated network (banners, a rewarded video's stand-in) and the photo notebook's
#     modes, with a photo taken into its file.
# Screenshots and logs stay in the folder printed first (CI keeps it as an artifact).
# Usage: run_window_checks.sh [BUILD_DIR]   (exit 77: no display and no Xvfb, nothing checked)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)

. "$here/window_env.sh"
in_xvfb "window checks" "$0" "$build"

bin=$build/kissa
shot=$build/kissa-shot-check
need_tools "window checks" "$bin" "$shot"

out=${KISSA_SHOTS:-$build/window-shots}/$(date +%Y%m%d-%H%M%S)
mkdir -p "$out"
out=$(cd "$out" && pwd)
echo "window checks: screenshots and logs in $out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export KISSA_DATA_DIR=$work/data LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe
# Under AddressSanitizer: the window system libraries SDL loads and unloads at run time leave
# leaks that LeakSanitizer cannot even name, so the game's own leaks are left to the unit tests
# (kissa-tests, kissa-sdl-tests); every other sanitizer check stays on.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
fixtures=$here/fixtures

passed=0
failed=0
pass() { passed=$((passed + 1)); }
fail() { failed=$((failed + 1)); echo "window checks: FAIL: $*"; }
check() { if "$@"; then pass; else fail "$*"; fi; }

# game NAME [kissa options...]: runs the game on the script $work/NAME.script, fresh store.
game() {
  local name=$1
  shift
  timeout 300 "$bin" --store "$work/$name.db" --log --script "$work/$name.script" "$@" \
    > "$out/$name.out" 2> "$out/$name.log"
}
screen_of() { grep -o '"screen":[0-9]*' | tail -n 1 | cut -d: -f2; }

# ---- the built-in content: boot, title, screen 100, an arrow
arrows="CanvasUI/GameUIObj/GameUIMoveButtonCanvas/MoveButtonObj"
to100="frames 1
screenshot $out/boot.png
wait 4
screenshot $out/title.png
timings
send UIController StartNewGame
wait 3"
cat > "$work/content.script" << EOS
$to100
screenshot $out/screen100.png
dump
locate $arrows/LeftButton
locate $arrows/RightButton
locate $arrows/BackButton
EOS
if game content; then pass; else fail "the content run (see $out/content.log)"; fi
for s in boot title screen100; do check "$shot" drawn "$out/$s.png"; done
check "$shot" differ "$out/boot.png" "$out/title.png" "$out/screen100.png"
check test "$(screen_of < "$out/content.out")" = 100
grep -q 'first frame of scene "title"' "$out/content.log" && pass || fail "no title frame was drawn"

xy=$(sed -n 's/.*"active":true,"center":\[\([-0-9.e+]*\),\([-0-9.e+]*\)\].*/\1 \2/p' "$out/content.out" | head -n 1)
if [ -z "$xy" ]; then
  fail "no arrow is shown on screen 100"
else
  cat > "$work/arrow.script" << EOS
$to100
tapxy $xy
wait 2
screenshot $out/after-arrow.png
dump
EOS
  if game arrow; then pass; else fail "the arrow run (see $out/arrow.log)"; fi
  now=$(screen_of < "$out/arrow.out")
  if [ -n "$now" ] && [ "$now" != 100 ] && [ "$now" != 0 ]; then
    pass
    echo "window checks: the arrow at $xy moved from screen 100 to $now"
  else
    fail "a tap at the arrow's centre $xy left the game on screen '${now}'"
  fi
  check "$shot" differ "$out/screen100.png" "$out/after-arrow.png"
fi

# ---- the shop on the built-in content, part way through the story (lid box open, jigsaw pieces 1
#      and 3 on the board, three coins on the balance): screens 100, 600 and 680
progress=$(printf '0%.0s' $(seq 150) | sed 's/./1/13; s/./1/18; s/./1/20')
cat > "$work/shop.script" << EOS
set-store EventInfo string $progress
set-store TenbinCoinCount int 3
set-store SaveGameOn int 1
wait 4
tap CanvasUI/TitleUIObj/TitleUIDynamicCanvas/TitleButtonObj/LoadButton
wait 2
screenshot $out/shop-100.png
send PanelWall OnScreenButton 600
wait 2
screenshot $out/shop-600.png
send PanelWall OnScreenButton 680
wait 2
screenshot $out/shop-680.png
dump
EOS
if game shop; then pass; else fail "the shop run (see $out/shop.log)"; fi
for s in shop-100 shop-600 shop-680; do check "$shot" drawn "$out/$s.png"; done
check "$shot" differ "$out/shop-100.png" "$out/shop-600.png" "$out/shop-680.png"
check test "$(screen_of < "$out/shop.out")" = 680

# ---- the upstairs kitchen in the skip board's states: 710 and the bowl on 730 with the five
# ingredients in (after stage 11), the decoration counter on 840 with the strawberries (after 23)
kitchen_script() {  # kitchen_script STAGE SCREEN...
  printf 'wait 1\nsend UIController DispTestSkipBoard\nframes 1\n'
  printf 'tap CanvasUI/PanelCanvas/TestSkipBoard/P1Obj/SkipButton%s\nframes 1\n' "$1"
  printf 'tap CanvasUI/TitleUIObj/TitleUIDynamicCanvas/TitleButtonObj/LoadButton\nwait 1.5\n'
  shift
  for s in "$@"; do printf 'send PanelWall OnScreenButton %s\nwait 1.5\nscreenshot %s\n' "$s" "$out/kitchen-$s.png"; done
  printf 'dump\n'
}
kitchen_script 11 710 730 > "$work/kitchen.script"
if game kitchen; then pass; else fail "the kitchen run (see $out/kitchen.log)"; fi
check test "$(screen_of < "$out/kitchen.out")" = 730
kitchen_script 23 840 > "$work/counter.script"
if game counter; then pass; else fail "the decoration counter run (see $out/counter.log)"; fi
check test "$(screen_of < "$out/counter.out")" = 840
for s in 710 730 840; do check "$shot" drawn "$out/kitchen-$s.png"; done
check "$shot" differ "$out/kitchen-710.png" "$out/kitchen-730.png" "$out/kitchen-840.png"
check "$shot" ink "$out/kitchen-730.png" 340 1100 400 300 0.05  # the bowl in the middle of the view
check "$shot" ink "$out/kitchen-840.png" 755 670 100 100 0.05  # the strawberries in their bowl

# ---- the upstairs cafe after stage 24: the delivery counter (800), the koala's and the cat's tables
# (902) and the cat's close-up (970)
kitchen_script 24 800 902 970 > "$work/guests.script"
if game guests; then pass; else fail "the guests run (see $out/guests.log)"; fi
check test "$(screen_of < "$out/guests.out")" = 970
for s in 800 902 970; do check "$shot" drawn "$out/kitchen-$s.png"; done
check "$shot" differ "$out/kitchen-800.png" "$out/kitchen-902.png" "$out/kitchen-970.png"

# ---- texts in twelve languages
cat > "$work/texts.script" << EOS
frames 2
screenshot $out/texts.png
EOS
if game texts --content "$fixtures" --scene texts; then pass; else fail "the texts run"; fi
grep -q "Noto fonts missing" "$out/texts.log" && fail "the Noto fonts were not found"
# Row i of the fixture spans y 1750-130i .. 1880-130i; Japanese is row 1, Arabic row 11.
for row in 0 1 2 3 4 5 6 7 8 9 10 11; do
  check "$shot" ink "$out/texts.png" 40 $((1750 - 130 * row)) 1000 130 0.01
done
check "$shot" ink "$out/texts.png" 40 40 480 300 0.02    # Japanese, wrapped
check "$shot" ink "$out/texts.png" 560 40 480 300 0.02   # Arabic, wrapped

# ---- the title and the menu board in three scripts: English, Japanese, Arabic (the device language
# picks the game's at the first start)
for lang in en ja ar; do
  cat > "$work/menus-$lang.script" << EOS
wait 3
screenshot $out/title-$lang.png
send UIController StartNewGame
wait 1.5
tap CanvasUI/GameUIObj/GameUICanvas/MenuObj/MenuButton
frames 2
screenshot $out/menu-$lang.png
EOS
  if game "menus-$lang" --lang "$lang"; then pass; else fail "the $lang title and menu run (see $out/menus-$lang.log)"; fi
  check "$shot" ink "$out/title-$lang.png" 140 1000 800 200 0.02  # the logo
  check "$shot" ink "$out/menu-$lang.png" 240 1520 600 100 0.02   # the menu board's title
done
check "$shot" differ "$out/title-en.png" "$out/title-ja.png"      # the Japanese logo

# ---- shapes, sprites, overlay camera, scroll clipping, a button
cat > "$work/stage.script" << EOS
frames 2
screenshot $out/stage.png
tapxy 940 1780
frames 2
screenshot $out/stage-tapped.png
EOS
if game stage --content "$fixtures" --scene stage; then pass; else fail "the stage run"; fi
check "$shot" color "$out/stage.png" 540 960 255 0 255           # the item camera draws over the board
check "$shot" color "$out/stage.png" 90 1780 255 128 0           # picture, left half
check "$shot" color "$out/stage.png" 190 1780 0 200 255          # picture, right half
check "$shot" color "$out/stage.png" 380 1780 60 85 110 20       # black at half alpha over the sky
check "$shot" color "$out/stage.png" 240 400 220 60 60           # first cell of the strip
check "$shot" color "$out/stage.png" 1000 400 150 150 150 40     # past the strip: clipped, the floor shows
check "$shot" color "$out/stage.png" 365 600 255 255 255         # slider knob at 0.25
check "$shot" color "$out/stage-tapped.png" 715 600 255 255 255  # ... at 0.75 after the button
check "$shot" ink "$out/stage.png" 90 1570 900 100 0.02          # mixed-script label
cat > "$work/stage-under.script" << EOS
frames 2
screenshot $out/stage-overlay-off.png
EOS
if game stage-under --content "$fixtures" --scene stage --overlay-depth 5; then pass; else fail "the overlay-depth run"; fi
check "$shot" color "$out/stage-overlay-off.png" 540 960 250 250 250  # the board now covers the item
# The UI in a half-size window: texts drawn at their shown size still leave ink, the knob is in place.
printf 'frames 2\nwindow-shot %s\n' "$out/stage-window.png" > "$work/stage-window.script"
if game stage-window --content "$fixtures" --scene stage --window 540x960; then pass; else fail "the half-size stage run"; fi
check "$shot" ink "$out/stage-window.png" 45 785 450 50 0.02       # mixed-script label
check "$shot" color "$out/stage-window.png" 182 300 255 255 255 20  # slider knob at 0.25
check "$shot" color "$out/stage-window.png" 270 480 255 0 255      # the item camera over the board

# ---- back faces: seen from inside, mirrored, cut open by the near plane (shapes glow in flat
# colours, so every pixel is exact); the same picture from a window of another size and shape
cat > "$work/inside.script" << EOS
frames 2
screenshot $out/inside.png
EOS
if game inside --content "$fixtures" --scene inside; then pass; else fail "the inside run"; fi
check "$shot" color "$out/inside.png" 540 960 200 180 120 0  # the room box around the camera
check "$shot" color "$out/inside.png" 540 1360 0 255 0 0     # mirrored ball, its marker hidden
check "$shot" color "$out/inside.png" 264 601 0 0 255 0      # mirrored can
check "$shot" color "$out/inside.png" 831 535 255 255 0 0    # mirrored box
check "$shot" color "$out/inside.png" 10 10 255 0 255 0      # the box the near plane cuts
sed "s|inside.png|inside-small.png|" "$work/inside.script" > "$work/inside-small.script"
if game inside-small --content "$fixtures" --scene inside --window 300x700; then pass; else fail "the small window run"; fi
check "$shot" same "$out/inside.png" "$out/inside-small.png"
# The window as shown: 700x960 holds the screen at half size between bars 80 pixels wide.
printf 'frames 2\nwindow-shot %s\n' "$out/inside-window.png" > "$work/inside-window.script"
if game inside-window --content "$fixtures" --scene inside --window 700x960; then pass; else fail "the window-shot run"; fi
check "$shot" color "$out/inside-window.png" 40 480 0 0 0 0        # left bar
check "$shot" color "$out/inside-window.png" 660 480 0 0 0 0       # right bar
check "$shot" color "$out/inside-window.png" 350 480 200 180 120 0  # the room, (540, 960) on the screen
check "$shot" color "$out/inside-window.png" 350 680 0 255 0 0      # the ball, (540, 1360)
check "$shot" color "$out/inside-window.png" 85 5 255 0 255 0       # the cut box, (10, 10)

# ---- a picture made at run time (as a photo read back from disk) is drawn like any sprite
cat > "$work/runtime-picture.script" << EOS
frames 1
picture $fixtures/Pictures/runtime-halves.png Canvas/Picture
frames 2
screenshot $out/runtime-picture.png
EOS
if game runtime-picture --content "$fixtures" --scene stage; then pass; else fail "the run-time picture run"; fi
check "$shot" color "$out/runtime-picture.png" 90 1780 30 160 90    # left half
check "$shot" color "$out/runtime-picture.png" 190 1780 250 210 20  # right half

# ---- opening a web page: one argument, no shell; other schemes refused
url='https://example.com/a?b=1&c=$(touch%20x);d`id`'
cat > "$work/url.script" << EOS
open-url $url
frames 1
open-url file:///etc/passwd
frames 30
EOS
export KISSA_URL_RECORD=$work/url.txt
game url --content "$fixtures" --scene stage --url-program "$here/record_url.sh"
code=$?
unset KISSA_URL_RECORD
for _ in $(seq 50); do [ -f "$work/url.txt" ] && break; sleep 0.1; done
check test "$code" = 1
check grep -q "script line 3: open-url: not opened: file:///etc/passwd" "$out/url.log"
check test "$(grep -c '^script line' "$out/url.log")" = 1
if [ -f "$work/url.txt" ] && [ "$(sed -n 1p "$work/url.txt")" = 1 ] && [ "$(sed -n 2p "$work/url.txt")" = "$url" ]; then
  pass
else
  fail "the opener did not get the address as its one argument"
fi

# ---- the real-time loop: draws, then quits cleanly when asked
"$bin" --store "$work/live.db" --log --content "$fixtures" --scene stage > "$out/live.out" 2> "$out/live.log" &
pid=$!
for _ in $(seq 100); do grep -q 'first frame of scene' "$out/live.log" 2> /dev/null && break; sleep 0.2; done
sleep 1
kill -TERM "$pid" 2> /dev/null
for _ in $(seq 100); do kill -0 "$pid" 2> /dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2> /dev/null; then
  kill -KILL "$pid"
  fail "the live game did not quit on SIGTERM"
fi
wait "$pid"
check test $? = 0
check grep -q 'first frame of scene "stage"' "$out/live.log"

# ---- adverts on the simulated network and the photo notebook, on the built-in content: the
#      banners of both networks, the photo-slot gate, a rewarded video's stand-in counting down
#      and then closable, the notebook in capture mode, a photo taken (view mode, and its file),
#      a locked thumbnail's gate
camera=CanvasUI/GameUIObj/GameScreenShotCanvas/ScreenShotButton
notebook=CanvasUI/PanelCanvas/NoteBoard916
cat > "$work/adverts.script" << EOS
frames 1
workers
frames 1
wait 0.4
screenshot $out/adverts-title.png
send UIController StartNewGame
wait 2
tap $camera
frames 2
screenshot $out/photo-gate.png
tap CanvasUI/PanelCanvas/WatchAdsScreenShotBoard/CheckButton
wait 1
screenshot $out/advert-countdown.png
wait 4.6
screenshot $out/advert-reward.png
tap SimulatedAdvert/CloseButton
wait 1
tap $camera
frames 2
screenshot $out/notebook-capture.png
tap $notebook/CaptureButton
wait 0.3
workers
frames 2
screenshot $out/notebook-view.png
tap $notebook/ThumbnailButton3
frames 2
screenshot $out/notebook-locked-gate.png
dump
EOS
if game adverts --scene title --ads-load-delay 0.3; then pass; else fail "the adverts run (see $out/adverts.log)"; fi
for s in adverts-title photo-gate advert-countdown advert-reward notebook-capture notebook-view notebook-locked-gate; do
  check "$shot" drawn "$out/$s.png"
done
check "$shot" differ "$out/photo-gate.png" "$out/advert-countdown.png" "$out/advert-reward.png" \
  "$out/notebook-capture.png" "$out/notebook-view.png"
check "$shot" differ "$out/notebook-view.png" "$out/notebook-locked-gate.png"  # the gate only changes its text
check "$shot" color "$out/adverts-title.png" 20 10 236 236 236       # the SDK banner at the bottom
check "$shot" color "$out/adverts-title.png" 20 1910 255 238 206     # the second network's at the top
check "$shot" color "$out/advert-countdown.png" 100 100 28 30 44     # the video covers the screen
check "$shot" color "$out/advert-reward.png" 830 1730 240 240 240    # its close button, after the countdown
check grep -q '"ThumbnailInfo":"1022"' "$out/adverts.out"
check "$shot" drawn "$KISSA_DATA_DIR/ss1.png"                         # the photo, read back
cp "$KISSA_DATA_DIR/ss1.png" "$out/photo-ss1.png" 2> /dev/null

# ---- figures (not checks): start to the first title frame, frame times on the title
cat > "$work/perf.script" << EOS
wait 4
timings
frame-stats 120
EOS
if game perf; then
  title=$(grep -o '"title":[0-9.]*' "$out/perf.out" | cut -d: -f2)
  median=$(grep -o '"median_ms":[0-9.]*' "$out/perf.out" | cut -d: -f2)
  echo "window checks: first title frame ${title:-?} ms after start; median title frame ${median:-?} ms"
fi

echo "window checks: $passed passed, $failed failed"
[ "$failed" = 0 ]
