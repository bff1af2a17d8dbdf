#!/usr/bin/env bash
# check-alone.sh: checks that every source and every header compiles on its own. A unity batch (what
# CI, scripts/run.sh and the package build) and a precompiled header hide an include a file forgets,
# because the files before it supply it; a build of one file at a time, an IDE's or a user's own,
# then fails. Builds every target in build-alone/ ($TESSARO_ALONE_DIR) without batches and without
# precompiled headers, going on past errors (ninja -k 0) so that all of them show at once, then
# compiles every header alone (scripts/check_headers_alone.py). Exits with 1 when anything fails.
# Not part of scripts/test.sh: it compiles everything once more (docs/development.md says when to
# run it).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
bash "$REPO_ROOT/scripts/install-deps.sh"
dir="${TESSARO_ALONE_DIR:-$REPO_ROOT/build-alone}"
status=0
cmake -S "$REPO_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_UNITY_BUILD:BOOL=OFF \
  -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DTESSARO_BUILD_BENCHMARKS=ON
cmake --build "$dir" -j "$JOBS" -- -k 0 || status=1
python3 "$REPO_ROOT/scripts/check_headers_alone.py" "$dir" "$JOBS" || status=1
if ((status != 0)); then
  echo "Some files do not compile on their own (above): include what they use." >&2
fi
exit "$status"
