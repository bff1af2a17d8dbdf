#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test twice: built with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer (without its checks on every pointer use,
# cmake/Sanitizers.cmake; the fuzz targets and the libraries they fuzz instrumented for libFuzzer, so that
# they are real fuzzers that replay their corpora and fuzz briefly among the tests; the benchmarks
# only with TESSARO_BUILD_BENCHMARKS=ON), then built with gcc and ThreadSanitizer (every test program but the
# single-threaded and the window ones, cmake/Testing.cmake; TESSARO_TSAN_WINDOW_TESTS=ON adds the
# window ones). Prints the compiler cache's statistics at the end.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
phase "install"
bash "$REPO_ROOT/scripts/install-deps.sh"

# Every C++ file as .clang-format says; the check names the files and how to mend them.
phase "format"
python3 "$REPO_ROOT/scripts/check_format.py" "$REPO_ROOT"

# The two build folders and the compiler cache take about 25 GB (the clang AddressSanitizer build
# 13 GB of it); a full disk shows up as unrelated test failures.
free_gb=$(df -Pk "$REPO_ROOT" | awk 'NR == 2 { print int($4 / 1048576) }')
if ((free_gb < 25)); then
    echo "warning: the builds need about 25 GB of free disk space, ${free_gb} GB are free" >&2
fi

# Unity builds (configure_and_build). The AddressSanitizer build has no debug information (its
# reports name functions, not lines: 13 % less compilation); the ThreadSanitizer build keeps line
# tables for its race reports, compressed in the programs.
asan_debug=(-DCMAKE_C_FLAGS_DEBUG=-g0 -DCMAKE_CXX_FLAGS_DEBUG=-g0)
tsan_debug=(-DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1
            -DCMAKE_EXE_LINKER_FLAGS=-Wl,--compress-debug-sections=zlib
            -DCMAKE_SHARED_LINKER_FLAGS=-Wl,--compress-debug-sections=zlib)
# A warning in the project's code fails either build (cmake/Toolchain.cmake).
warnings=(-DTESSARO_WARNINGS_AS_ERRORS=ON)
ccache --zero-stats >/dev/null

phase "build-asan"
# A folder that another compiler configured is configured anew (CMake keeps a folder's compiler).
asan_compiler=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
if [[ -f "$REPO_ROOT/build-asan/CMakeCache.txt" ]] &&
    ! grep -qE '^CMAKE_CXX_COMPILER:[A-Z]+=.*clang\+\+' "$REPO_ROOT/build-asan/CMakeCache.txt"; then
    rm -rf "$REPO_ROOT/build-asan/CMakeCache.txt" "$REPO_ROOT/build-asan/CMakeFiles"
fi
configure_and_build "$REPO_ROOT/build-asan" "${asan_compiler[@]}" "${asan_debug[@]}" "${warnings[@]}" \
    -DTESSARO_SANITIZE=address,undefined -DTESSARO_BUILD_BENCHMARKS="${TESSARO_BUILD_BENCHMARKS:-OFF}"
phase "test-asan"
run_tests "$REPO_ROOT/build-asan"

phase "build-tsan"
configure_and_build "$REPO_ROOT/build-tsan" "${tsan_debug[@]}" "${warnings[@]}" -DTESSARO_SANITIZE=thread \
    -DTESSARO_TSAN_WINDOW_TESTS="${TESSARO_TSAN_WINDOW_TESTS:-OFF}"
phase "test-tsan"
# A first ThreadSanitizer run takes the timings of the first run, so that CTest starts the longest
# suites first here too.
costs="$REPO_ROOT/build-tsan/Testing/Temporary/CTestCostData.txt"
if [[ ! -f "$costs" ]]; then
    mkdir -p "$(dirname "$costs")"
    cp "$REPO_ROOT/build-asan/Testing/Temporary/CTestCostData.txt" "$costs"
fi
run_tests "$REPO_ROOT/build-tsan"

phase "done"
ccache --show-stats
