#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
bash "$REPO_ROOT/scripts/install-deps.sh"
configure_and_build
cd "$BUILD_DIR"
ctest --output-on-failure -j "$JOBS" --timeout 300
