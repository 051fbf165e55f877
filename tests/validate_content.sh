#!/usr/bin/env bash
# kissa-validate on the built-in content. It passes when the validator finds no error but the
# known gaps listed in tests/known_content_gaps.txt (lines starting with '#' are notes).
# Usage: validate_content.sh KISSA_VALIDATE SOURCE_DIR
set -uo pipefail
validate=$1
cd "$2" || exit 2
out=$("$validate" content)
printf '%s\n' "$out"
unknown=$(printf '%s\n' "$out" | sed -n 's/^error: //p' | grep -vxF -f <(grep -v '^#' tests/known_content_gaps.txt))
if [ -n "$unknown" ]; then
  printf 'errors not among the known gaps:\n%s\n' "$unknown"
  exit 1
fi
exit 0
