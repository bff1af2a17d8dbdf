#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, the fuzz targets included (a
# bounded number of runs each); then runs every test again built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and again built with ThreadSanitizer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
bash "$REPO_ROOT/scripts/install-deps.sh"

# The three build folders take about 30 GB; a full disk shows up as unrelated test failures.
free_gb=$(df -Pk "$REPO_ROOT" | awk 'NR == 2 { print int($4 / 1048576) }')
if ((free_gb < 35)); then
    echo "warning: the builds need about 35 GB of free disk space, ${free_gb} GB are free" >&2
fi

configure_and_build "$BUILD_DIR" -DTESSARO_BUILD_FUZZERS=ON
run_tests "$BUILD_DIR"

configure_and_build "$REPO_ROOT/build-asan" -DTESSARO_SANITIZE=address,undefined
run_tests "$REPO_ROOT/build-asan"

# Every test: threads start in most libraries, and the programs' tests run the programs' shutdown.
configure_and_build "$REPO_ROOT/build-tsan" -DTESSARO_SANITIZE=thread
run_tests "$REPO_ROOT/build-tsan"
