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
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display: run it under a virtual one, for example"
  echo "    xvfb-run -a -s '-screen 0 1600x1000x24' $program"
  exit 1
fi
echo "Starting TessaroCenter (driver back end: ${TESSARO_DRIVER:-from $config_home/driver.conf})."
echo "The device views are not built yet: the window stays empty."
exec "$program" "$@"
