#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then runs every test again built
# with AddressSanitizer and UndefinedBehaviorSanitizer, and the tests of the thread-heavy libraries
# built with ThreadSanitizer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
bash "$REPO_ROOT/scripts/install-deps.sh"

configure_and_build "$BUILD_DIR"
run_tests "$BUILD_DIR"

configure_and_build "$REPO_ROOT/build-asan" -DTESSARO_SANITIZE=address,undefined
run_tests "$REPO_ROOT/build-asan"

# Each test executable carries its own name as CTest label.
threaded_tests=(velmarausblib_tests simulator_tests ipc_tests server_core_tests statecontrollers_tests
                tscc_core_tests tscc_platform_tests firmware_update_tests updatemanager_tests)
configure_and_build "$REPO_ROOT/build-tsan" -DTESSARO_SANITIZE=thread -- "${threaded_tests[@]}"
run_tests "$REPO_ROOT/build-tsan" -L "^($(IFS='|'; echo "${threaded_tests[*]}"))\$"
