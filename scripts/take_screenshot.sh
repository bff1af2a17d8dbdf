#!/usr/bin/env bash
# Takes a screenshot of TessaroCenter on simulated units under a virtual X display.
#
# Usage: take_screenshot.sh <output.png> [<units.json>] [<seconds to wait>]
#   <units.json>  the simulated units (default resources/simulator/units.json); a file with
#                 {"units": []} shows the "No Device" panel, a file with one unit shows its model.
#   <seconds>     how long the program runs before the shot (default 8).
# The program is built when missing. It runs with its own temporary configuration, data and runtime
# folders, so the user's preferences are neither used nor changed; it and the agent it would start
# are ended by this script when the shot is taken.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

if [[ $# -lt 1 ]]; then
  sed -n '2,10p' "$0" >&2
  exit 2
fi
output="$(realpath -m "$1")"
units="$(realpath "${2:-$REPO_ROOT/resources/simulator/units.json}")"
wait_seconds="${3:-8}"

program="$BUILD_DIR/bin/TessaroCenter"
agent="$BUILD_DIR/bin/TessaroAgent"
[[ -x "$program" ]] || configure_and_build "$BUILD_DIR" -- TessaroCenter

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 0700 "$scratch/runtime"
export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/runtime"
# A user who was welcomed already: the shot shows the unit, not the first start's popup.
mkdir -p "$XDG_CONFIG_HOME/Velmara/TessaroCenter/tmp"
printf '%s\n' '<?xml version="1.0" encoding="utf-8"?><rootnode><param name="StartTutoOnLaunch" value="0.000000"/></rootnode>' \
  >"$XDG_CONFIG_HOME/Velmara/TessaroCenter/tmp/ts.pref.xml"
export TESSARO_DRIVER=sim TESSARO_SIM_UNITS="$units"

# Under xvfb-run: a window manager (JUCE reports "BadAtom" errors without one), the agent when it
# was built (so that the program does not start one of its own in another session), the program,
# then the shot of the program's window; each ended by its process id.
cat >"$scratch/shoot.sh" <<'SHOOT'
set -euo pipefail
pids=()
stop() { [[ ${#pids[@]} -gt 0 ]] && kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null || true; }
trap stop EXIT
evilwm -fn fixed >/dev/null 2>&1 &
pids+=($!)
if [[ -x "$agent" ]]; then
  "$agent" >"$scratch/agent.log" 2>&1 &
  pids+=($!)
fi
"$program" >"$scratch/program.log" 2>&1 &
pids+=($!)
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^TessaroCenter$' | head -n 1)
sleep "$wait_seconds"
import -window "$window" "$output"
SHOOT
export program agent output wait_seconds scratch
xvfb-run -a -s "-screen 0 1600x1000x24 +extension GLX" bash "$scratch/shoot.sh"
echo "Screenshot written to $output"
