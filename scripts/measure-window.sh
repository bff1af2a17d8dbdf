#!/usr/bin/env bash
# measure-window.sh <settle seconds> <measured seconds> <program> [<argument>...]: runs the program
# with the current environment in a virtual X display of its own (1600x1000, GLX) with a window
# manager; once the settle seconds have passed, measures its CPU over the measured seconds. Prints
# "<CPU in % of one core> <resident memory in MB at the end> <width>x<height of its window, or ?>".
set -euo pipefail
SETTLE="$1" SECONDS_MEASURED="$2" xvfb-run -a -s "-screen 0 1600x1000x24 +extension GLX" bash -c '
  set -euo pipefail
  evilwm -fn fixed >/dev/null 2>&1 &
  wm=$!
  "$@" >/dev/null 2>&1 &
  pid=$!
  ticks() { awk "{print \$14 + \$15}" "/proc/$pid/stat"; }
  sleep "$SETTLE"
  before=$(ticks)
  sleep "$SECONDS_MEASURED"
  after=$(ticks)
  rss=$(awk "/^VmRSS/ {print \$2}" "/proc/$pid/status")
  window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1 || true)
  size=$(xdotool getwindowgeometry "$window" 2>/dev/null | awk "/Geometry/ {print \$2}" || true)
  kill "$pid" "$wm" 2>/dev/null || true
  wait 2>/dev/null || true
  awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$SECONDS_MEASURED" -v r="$rss" \
    -v size="${size:-?}" "BEGIN { printf \"%.2f %.0f %s\\n\", 100 * t / hz / s, r / 1024, size }"
' bash "${@:3}"
