#!/usr/bin/env bash
# Runs the fuzz targets for SECONDS each (default 30), side by side, on the fuzz build (preset
# "fuzz": clang-16 with libFuzzer, AddressSanitizer, UBSan and float-cast-overflow).
#   tests/fuzz/run_fuzzers.sh [SECONDS] [content|save|script ...]
# Seeds: every JSON file of content/ and tests/fixtures/, the test scripts, tests/fuzz/seeds/,
# and tests/fuzz/found/ (inputs that once failed). What a run learns stays in
# build-fuzz/fuzz-corpus/, so longer or repeated runs go deeper. A finding fails the run
# (exit 1); its input is kept under build-fuzz/findings/<target>/ and the log names it.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-30}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(content save script)

build=build-fuzz
[ -f "$build/CMakeCache.txt" ] || cmake --preset fuzz
cmake --build --preset fuzz --target kissa-fuzz-content kissa-fuzz-save kissa-fuzz-script

seeds=$build/fuzz-seeds
rm -rf "$seeds"
mkdir -p "$seeds/content" "$seeds/save" "$seeds/script"
flat() { while IFS= read -r f; do cp "$f" "$1/$(echo "$f" | tr '/' '_')"; done; }
find content tests/fixtures -name '*.json' | flat "$seeds/content"
find tests/fixtures app \( -name '*.txt' -o -name '*.script' \) | flat "$seeds/script"
find tests/fuzz/seeds/save -type f | flat "$seeds/save"
for t in content save script; do
  [ -d "tests/fuzz/found/$t" ] && find "tests/fuzz/found/$t" -type f | flat "$seeds/$t"
done

declare -A max_len=([content]=65536 [save]=8192 [script]=4096)
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
symbolizer=$(command -v llvm-symbolizer-16 || command -v llvm-symbolizer || true)
[ -n "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH=$symbolizer
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/fuzz-corpus/$t" "$build/findings/$t"
  "$build/kissa-fuzz-$t" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=3072 -max_len="${max_len[$t]}" \
    -print_final_stats=1 -artifact_prefix="$build/findings/$t/" \
    "$build/fuzz-corpus/$t" "$seeds/$t" > "$build/fuzz-$t.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz $t: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz-$t.log" | grep -o '[0-9]*$') inputs in ${seconds} s, no finding"
  else
    status=1
    echo "fuzz $t: FOUND A FAULT (input kept in $build/findings/$t/); the end of $build/fuzz-$t.log:"
    tail -40 "$build/fuzz-$t.log"
  fi
done
exit $status
