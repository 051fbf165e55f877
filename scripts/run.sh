#!/usr/bin/env bash
# Builds the game and starts it on the built-in content.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default > /dev/null
cmake --build --preset default --target kissa-headless
exec build/kissa-headless --script app/demo.script "$@"
