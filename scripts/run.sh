#!/usr/bin/env bash
# Builds and runs the agent and the control center on the simulated device.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
bash "$REPO_ROOT/scripts/install-deps.sh"
configure_and_build
# The driver back end: simulated units (resources/simulator/units.json) unless told otherwise.
export TESSARO_DRIVER="${TESSARO_DRIVER:-sim}"
echo "The programs TessaroAgent and TessaroCenter are not built yet; only the libraries and their tests exist."
