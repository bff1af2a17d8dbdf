#!/usr/bin/env bash
# The file browsers against their references, in one run each: the compact file browser's menu of
# 5,000 files (beside a bare directory listing and that listing sorted by keys taken once), the
# column browser's first column of 10,000 files, the multi-column file tree, and a multi-column
# browser's column of 10,000 rows (first paint and one view of scrolling, beside a bare
# juce::ListBox). Prints the medians of the repetitions and the load average before and after.
#
# Usage: bench-browsers.sh [<repetitions>]   (default 5)
# Settings from the environment: BENCH_CORE (the one core the benchmarks run on, default 12).
# Builds the two benchmarks optimised into $TESSARO_BENCH_BUILD_DIR (default build-release).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

repetitions="${1:-5}"
core="${BENCH_CORE:-12}"
build="$(bench_build_folder mini_file_browser_bench multi_column_browser_bench)"

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for program in mini_file_browser_bench multi_column_browser_bench; do
  taskset -c "$core" "$build/bench/$program" --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true 2>&1 |
    grep -E '_median|^Benchmark'
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
