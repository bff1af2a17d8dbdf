#!/usr/bin/env bash
# Builds the control center and starts it on the simulated units.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
bash "$REPO_ROOT/scripts/install-deps.sh"
configure_and_build

# Without a driver registry of the user's own, the simulated units stand in for the hardware.
config_home="${XDG_CONFIG_HOME:-$HOME/.config}/Velmara/TessaroCenter"
if [[ -z "${TESSARO_DRIVER:-}" && ! -f "$config_home/driver.conf" ]]; then
  export TESSARO_DRIVER=sim
fi

program="$BUILD_DIR/bin/TessaroCenter"
echo "Starting TessaroCenter (driver back end: ${TESSARO_DRIVER:-from $config_home/driver.conf})."
echo "Its log goes to the console and to $HOME/.local/share/Velmara/TessaroCenter/logs/."
echo "It ends with its window's close button, Ctrl+C or SIGTERM."
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$program" "$@"
fi

# No display: start a virtual X server for the program, hand it Ctrl+C and SIGTERM so it shuts
# down cleanly, then stop the server.
echo "No display: running it under a virtual X display (Xvfb)."
display_file=$(mktemp)
setsid Xvfb -displayfd 5 -screen 0 1600x1000x24 -nolisten tcp 5>"$display_file" 2>/dev/null &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 100); do
  [[ -s "$display_file" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start." >&2; exit 1; }
  sleep 0.1
done
export DISPLAY=":$(head -n 1 "$display_file")"
"$program" "$@" &
program_pid=$!
trap 'kill -TERM "$program_pid" 2>/dev/null' INT TERM
status=0
while kill -0 "$program_pid" 2>/dev/null; do
  wait "$program_pid" && status=0 || status=$?
done
exit "$status"
