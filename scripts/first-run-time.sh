#!/usr/bin/env bash
# first-run-time.sh [--cpus <list>] [--port <port>] [gallery] [<revision>]: measures the README's
# first command as a new user meets it. Runs `scripts/run.sh` (or `scripts/run.sh gallery`) in a
# fresh clone of <revision> (HEAD by default) with an empty compiler cache and a new user's folders
# of its own, pinned to the CPUs of <list> (default 0,1) with as many jobs, without a display (the
# script starts its own). Prints the seconds until the build ends, until the window is on the
# screen and, for the control center, until the agent answers GET /api/v1/devices on <port>
# (default 18765, written into the new user's HTTP API settings so that runs side by side do not
# meet). Everything lives in a folder under $CI_TIME_DIR (default /tmp), removed at the end.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cpus="0,1"
port=18765
mode=""
revision=HEAD
while [[ $# -gt 0 ]]; do
  case "$1" in
    --cpus) cpus="$2"; shift 2 ;;
    --port) port="$2"; shift 2 ;;
    gallery) mode=gallery; shift ;;
    -h|--help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) revision="$1"; shift ;;
  esac
done
jobs=$(taskset -c "$cpus" nproc)  # nproc counts the CPUs it may run on
commit=$(git -C "$repo" rev-parse "$revision")
work=$(mktemp -d "${CI_TIME_DIR:-/tmp}/first-run.XXXXXX")
run_pid=""
finish() {
  if [[ -n "$run_pid" ]]; then
    kill -TERM -- "-$run_pid" 2>/dev/null || true
    wait "$run_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap finish EXIT
git clone -q --no-local "$repo" "$work/clone"
git -C "$work/clone" checkout -q "$commit"
home="$work/home"
mkdir -p "$home/.config/Velmara/TessaroCenter/httpapi" "$home/runtime"
chmod 0700 "$home/runtime"
printf '{"enabled": true, "port": %d}\n' "$port" >"$home/.config/Velmara/TessaroCenter/httpapi/config.json"
program=TessaroCenter
[[ "$mode" == gallery ]] && program=ToolkitGallery
echo "first-run-time: scripts/run.sh ${mode} at $commit on CPUs $cpus ($jobs jobs), in $work"

log="$work/run.log"
start=$(date +%s.%N)
(cd "$work/clone" && exec setsid env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" \
   XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
   XDG_RUNTIME_DIR="$home/runtime" CCACHE_DIR="$work/ccache" JOBS="$jobs" \
   taskset -c "$cpus" bash scripts/run.sh $mode) >"$log" 2>&1 &
run_pid=$!

elapsed() { awk -v s="$start" -v n="$(date +%s.%N)" 'BEGIN { printf "%.0f", n - s }'; }
built="" window="" api=""
while kill -0 "$run_pid" 2>/dev/null; do
  if [[ -z "$built" ]] && grep -qE "^(Starting TessaroCenter|No display|TessaroAgent serves)" "$log"; then
    built=$(elapsed)
  fi
  display=$(sed -n 's/^No display .*virtual X display \(:[0-9]*\) .*/\1/p' "$log" | head -n 1)
  if [[ -z "$window" && -n "$display" ]] &&
     DISPLAY="$display" xdotool search --onlyvisible --name "^$program\$" >/dev/null 2>&1; then
    window=$(elapsed)
  fi
  if [[ -z "$api" && "$mode" != gallery ]] &&
     curl -sf "http://127.0.0.1:$port/api/v1/devices" >/dev/null 2>&1; then
    api=$(elapsed)
  fi
  [[ -n "$window" && ( -n "$api" || "$mode" == gallery ) ]] && break
  sleep 0.5
done
if [[ -z "$window" ]]; then
  echo "scripts/run.sh $mode ended before its window showed; its output:" >&2
  cat "$log" >&2
  exit 1
fi
echo "build done after ${built:-?} s; $program's window on the screen after $window s" \
     "${api:+; the agent answered GET /api/v1/devices after $api s}"
