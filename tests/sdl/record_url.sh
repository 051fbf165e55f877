#!/bin/sh
# Stands in for xdg-open in the window checks: writes how many arguments it got, then each one.
printf '%s\n' "$#" "$@" > "${KISSA_URL_RECORD:?}.tmp" && mv "${KISSA_URL_RECORD}.tmp" "$KISSA_URL_RECORD"
