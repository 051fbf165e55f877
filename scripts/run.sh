#!/usr/bin/env bash
# Builds the game and starts it on the built-in content: in a window where a display
# exists, otherwise the headless runner on a short demo script.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default > /dev/null
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  cmake --build --preset default --target kissa
  exec build/kissa "$@"
fi
echo "run: no display (DISPLAY and WAYLAND_DISPLAY are unset); running the headless demo instead"
cmake --build --preset default --target kissa-headless
exec build/kissa-headless --script app/demo.script "$@"
