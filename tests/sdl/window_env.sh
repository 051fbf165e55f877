# Shared by the window scripts (sourced): run under Xvfb, or on the display there is, and check that
# the tools a script needs are built.

# in_xvfb LABEL SCRIPT ARGS...: re-runs SCRIPT ARGS under xvfb-run once; without Xvfb uses $DISPLAY,
# and without either exits 77 (nothing checked).
in_xvfb() {
  local label=$1
  shift
  [ -n "${KISSA_IN_XVFB:-}" ] && return 0
  if command -v xvfb-run > /dev/null && command -v Xvfb > /dev/null; then
    KISSA_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$@"
  elif [ -z "${DISPLAY:-}" ]; then
    echo "$label: SKIP: no display and no Xvfb (install xvfb and xauth)"
    exit 77
  fi
  echo "$label: no Xvfb; using the display $DISPLAY"
}

# need_tools LABEL BINARY...: exits 1 naming the first binary that is not built.
need_tools() {
  local label=$1 b
  shift
  for b in "$@"; do
    [ -x "$b" ] || { echo "$label: missing $b (build the $(basename "$b") target)"; exit 1; }
  done
}
