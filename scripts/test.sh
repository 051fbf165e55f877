#!/usr/bin/env bash
# Builds everything and runs every test (including the content validator).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default
cmake --build --preset default
ctest --preset default
