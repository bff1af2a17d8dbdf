#!/usr/bin/env bash
# Builds the programs (the control center, the agent and the updater) and starts the agent and the
# control center on the simulated units; when the window ends, the script stops the agent it started
# (an agent that runs already, such as an installed TessaroCenter's, is used and left running).
# run.sh --emulated-usb: the simulated units become USB devices of an emulated bus (umockdev, made by
# TessaroUsbEmulator), which both programs reach through the libusb back end and the real libusb.
# run.sh gallery [--page <title>]: builds and starts the toolkit gallery (ToolkitGallery) alone.
# Without a display, either runs on a virtual X display of its own.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
# show_window <program> [<argument>...]: runs the program (behind $preload) on the display, or, with
# none, on a virtual X server with a small window manager, until it ends; INT and TERM go to it. The
# script then ends with its status, and the EXIT trap stops the agent and the helpers. The program
# gets SIGTERM and the helpers SIGKILL when this script ends however it ends (parent-death signal).
# The helpers' own sessions keep a Ctrl+C meant for the program from stopping them first.
show_window() {
  local program="$1"
  shift
  if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    start_virtual_display
  fi
  setpriv --pdeathsig TERM -- "${preload[@]}" "$program" "$@" &
  program_pid=$!
  trap 'kill -TERM "$program_pid" 2>/dev/null' INT TERM
  local status=0
  while kill -0 "$program_pid" 2>/dev/null; do
    wait "$program_pid" && status=0 || status=$?
  done
  exit "$status"
}
start_virtual_display() {
  display_file=$(mktemp)
  trap stop_helpers EXIT
  setpriv --pdeathsig KILL -- setsid Xvfb -displayfd 5 -screen 0 1600x1000x24 -nolisten tcp \
    5>"$display_file" 2>/dev/null &
  helper_pids+=($!)
  for _ in $(seq 100); do
    [[ -s "$display_file" ]] && break
    kill -0 "${helper_pids[0]}" 2>/dev/null || { echo "Xvfb did not start." >&2; exit 1; }
    sleep 0.1
  done
  export DISPLAY=":$(head -n 1 "$display_file")"
  echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): started the virtual X display $DISPLAY" \
       "(Xvfb, 1600x1000, window manager evilwm), which ends with this script."
  echo "  A picture of it: DISPLAY=$DISPLAY import -window root shot.png"
  # Without a window manager JUCE reports "BadAtom" errors for every window it shows: start one and
  # wait until it announces itself. Its window titles need a core font; "fixed" is built into Xvfb.
  setpriv --pdeathsig KILL -- setsid evilwm -fn fixed >/dev/null 2>&1 &
  helper_pids+=($!)
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
}
agent_pid=""
stop_agent() {
  if [[ -n "$agent_pid" ]]; then
    kill -TERM "$agent_pid" 2>/dev/null || true
    wait "$agent_pid" 2>/dev/null || true
    agent_pid=""
  fi
}
display_file=""
helper_pids=()
stop_helpers() {
  stop_agent
  [[ ${#helper_pids[@]} -gt 0 ]] && kill "${helper_pids[@]}" 2>/dev/null
  [[ -n "$display_file" ]] && rm -f "$display_file"
}
preload=()

if [[ "${1:-}" == "gallery" ]]; then
  shift
  bash "$REPO_ROOT/scripts/install-deps.sh"
  build_targets "$BUILD_DIR" ToolkitGallery
  show_window "$BUILD_DIR/bin/ToolkitGallery" "$@"
fi
emulated=false
if [[ "${1:-}" == "--emulated-usb" ]]; then
  emulated=true
  shift
fi
# Run again as the emulator's child, which sees its bus (UMOCKDEV_DIR): the build is done by then.
if $emulated && [[ -n "${UMOCKDEV_DIR:-}" ]]; then
  preload=("$REPO_ROOT/scripts/with-umockdev.sh")
else
  bash "$REPO_ROOT/scripts/install-deps.sh"
fi
# The programs `cmake --install` installs, with their libraries (the agent's plug-ins among them),
# and no test; an existing build folder reconfigures itself when a CMakeLists.txt changes.
programs=(TessaroCenter TessaroAgent updater TessaroSimBus)
$emulated && programs+=(TessaroUsbEmulator)
[[ ${#preload[@]} -gt 0 ]] || build_targets "$BUILD_DIR" "${programs[@]}"
if $emulated && [[ ${#preload[@]} -eq 0 ]]; then
  export TESSARO_DRIVER=libusb
  exec "$BUILD_DIR/bin/TessaroUsbEmulator" -- bash "$0" --emulated-usb "$@"
fi

# Without a driver registry of the user's own, the simulated units stand in for the hardware.
config_home="${XDG_CONFIG_HOME:-$HOME/.config}/Velmara/TessaroCenter"
if [[ -z "${TESSARO_DRIVER:-}" && ! -f "$config_home/driver.conf" ]]; then
  export TESSARO_DRIVER=sim
fi

# The agent first, so the control center finds it running instead of starting one of its own, which
# would go on after the window. The EXIT trap stops it when the window ends; it gets SIGTERM too when
# this script ends otherwise (parent-death signal).
trap stop_agent EXIT
started_marker=$(mktemp)
setpriv --pdeathsig TERM -- "${preload[@]}" "$BUILD_DIR/bin/TessaroAgent" &
agent_pid=$!
# Its IPC server starts once the HTTP API is bound and the settings file written back.
agent_socket="${XDG_RUNTIME_DIR:-/tmp/velmara-$(id -u)}/Velmara.TsccAgentServer"
for _ in $(seq 100); do
  [[ -S "$agent_socket" && "$agent_socket" -nt "$started_marker" ]] && break
  kill -0 "$agent_pid" 2>/dev/null || break
  sleep 0.1
done
rm -f "$started_marker"
if ! kill -0 "$agent_pid" 2>/dev/null; then
  wait "$agent_pid" 2>/dev/null || true
  agent_pid=""
  # It ends at once when the user's agent runs already.
  [[ -S "$agent_socket" ]] &&
    echo "TessaroAgent runs already (an installed TessaroCenter's agent goes on after its window):" \
         "this demo uses it and leaves it running (pkill -x -u \"\$USER\" TessaroAgent stops it)."
fi
http_config="$config_home/httpapi/config.json"
echo "TessaroAgent serves the HTTP API as $http_config says (\"enabled\", \"port\"):"
cat "$http_config" 2>/dev/null && echo
echo "  for example: curl http://127.0.0.1:<port>/api/v1/devices"
if [[ "${TESSARO_DRIVER:-}" == sim* ]]; then
  echo "Both programs open the same simulated units, the login's bus ${agent_socket%/*}/Velmara.TessaroSimBus"
  echo "  (TessaroSimBus, ended with the last of them): a value set through the HTTP API shows in the window"
  echo "  and the reverse, e.g. curl -X PUT -H 'Content-Type: application/json' -d '{\"sample_rate\":96000}' http://127.0.0.1:<port>/api/v1/clock"
fi

echo "Starting TessaroCenter (driver back end: ${TESSARO_DRIVER:-from $config_home/driver.conf})."
echo "Its log goes to the console and to ${XDG_DATA_HOME:-$HOME/.local/share}/Velmara/TessaroCenter/logs/."
echo "It ends with its window's close button, Ctrl+C or SIGTERM; then this script stops the agent it started."
show_window "$BUILD_DIR/bin/TessaroCenter" "$@"
