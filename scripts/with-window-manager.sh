#!/usr/bin/env bash
# with-window-manager.sh <program> [<argument>...]: runs the program in a virtual X display of its
# own (1600x1000, GLX) with a window manager (evilwm, given a second to start first), passes its
# output through and exits with its status. For the benchmarks that watch a program's window.
set -euo pipefail
exec xvfb-run -a -s "-screen 0 1600x1000x24 +extension GLX" bash -c '
  evilwm -fn fixed >/dev/null 2>&1 &
  wm=$!
  sleep 1
  status=0
  "$@" || status=$?
  # evilwm sometimes ignores its SIGTERM: a second later it is killed outright.
  kill "$wm" 2>/dev/null || true
  for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$wm" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$wm" 2>/dev/null || true
  wait 2>/dev/null || true
  exit "$status"
' bash "$@"
