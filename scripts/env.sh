# Shared settings of the build scripts (sourced, not run).
REPO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${TESSARO_BUILD_DIR:-$REPO_ROOT/build}"
JOBS="${JOBS:-$(nproc)}"
# The compiler cache lives outside the clone so CI runs and sessions share it.
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/tessaro-ccache}"
export CCACHE_BASEDIR="$REPO_ROOT"
export CCACHE_NOHASHDIR=1
# JUCE uses __DATE__ and __TIME__; the precompiled headers need the other three.
export CCACHE_SLOPPINESS=time_macros,pch_defines,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"

# phase <name>: marks the start of a step of a run in its output (scripts/ci-time.sh reads the marks).
phase() {
  echo "==== phase $1 at $(date +%s)"
}

# configure_and_build [<build dir> [<cmake option>...] [-- <target>...]]: configures a build folder
# ($BUILD_DIR by default) and builds the given targets, or everything. Every folder is a unity build,
# in the same batches as CI's (cmake/BuildSpeed.cmake), so that what CI compiles is what users
# compile; -DCMAKE_UNITY_BUILD=OFF among the options compiles each source alone
# (scripts/check-alone.sh).
configure_and_build() {
  local dir="${1:-$BUILD_DIR}"
  shift || true
  local options=() targets=()
  while [[ $# -gt 0 && "$1" != "--" ]]; do
    options+=("$1")
    shift
  done
  [[ $# -gt 0 ]] && shift
  for target in "$@"; do
    targets+=(--target "$target")
  done
  cmake -S "$REPO_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Debug}" \
    -DCMAKE_UNITY_BUILD:BOOL=ON "${options[@]}"
  cmake --build "$dir" -j "$JOBS" "${targets[@]}"
}

# build_targets <build dir> <target>...: builds the targets in a folder that configure_and_build
# configured, configuring it first when it is new. A folder configured otherwise (each source compiled
# alone, as scripts/run.sh once did) is configured again, with a message: it is rebuilt in the batches.
build_targets() {
  local dir="$1"
  shift
  local unity=false
  grep -qsE '^CMAKE_UNITY_BUILD:[A-Z]+=ON$' "$dir/CMakeCache.txt" && unity=true
  if $unity && [[ -f "$dir/build.ninja" ]]; then
    cmake --build "$dir" -j "$JOBS" --target "$@"
    return
  fi
  if ! $unity && [[ -f "$dir/CMakeCache.txt" ]]; then
    echo "$dir was configured to compile each source alone; configuring it again in the unity" \
         "batches that CI builds (everything in it is compiled again once)."
  fi
  configure_and_build "$dir" -- "$@"
}

# bench_build_folder <target>...: prints $TESSARO_BENCH_BUILD_DIR, whose programs are taken as they
# are built there, or else build-release after building the targets optimised into it.
bench_build_folder() {
  if [[ -n "${TESSARO_BENCH_BUILD_DIR:-}" ]]; then
    echo "$TESSARO_BENCH_BUILD_DIR"
    return
  fi
  BUILD_TYPE=Release configure_and_build "$REPO_ROOT/build-release" -DTESSARO_BUILD_BENCHMARKS=ON -- "$@" >&2
  echo "$REPO_ROOT/build-release"
}

# programs_without_agent <program> [<name>...]: a new folder beside the program's own (in its build
# tree, so that it still reads that tree's sources) with hard links (else copies) of the program and
# of the programs named from its folder; prints the folder, which the caller removes. The control
# center run from there finds no agent to start: an agent it starts outlives its window (and keeps
# the simulated units' bus running with it).
programs_without_agent() {
  local from folder name
  from=$(dirname "$1")
  folder=$(mktemp -d "$(dirname "$from")/no-agent.XXXXXX")
  for name in "$(basename "$1")" "${@:2}"; do
    ln -f "$from/$name" "$folder/" 2>/dev/null || cp "$from/$name" "$folder/"
  done
  echo "$folder"
}

# Tests run one more at a time than there are jobs: the window tests spend about a fifth of their
# time waiting on their X server and event loops (docs/build-time.md).
TEST_JOBS="${TEST_JOBS:-$((JOBS + 1))}"

# run_tests <build dir> [<ctest option>...]: runs the tests of a build folder, $TEST_JOBS at a time,
# the longest first: a folder without timings of its own starts from scripts/test-costs.txt (CTest's
# cost data of an earlier run; a test missing there runs last). The tests that need a display share
# $TEST_JOBS virtual X servers started here, one test on a server at a time (CTest's resource
# "display", which scripts/with-display.sh reads); the servers end with the run. They do not reset
# when their last client leaves: a server that resets refuses the next test's connection for a
# moment.
run_tests() {
  local dir="$1"
  shift
  local costs="$dir/Testing/Temporary/CTestCostData.txt"
  if [[ ! -f "$costs" ]]; then
    mkdir -p "$(dirname "$costs")"
    cp "$REPO_ROOT/scripts/test-costs.txt" "$costs"
  fi
  (
    servers=()
    trap 'kill "${servers[@]}" 2>/dev/null || true; wait' EXIT
    local entries="" ready number
    for ((i = 0; i < TEST_JOBS; i++)); do
      ready=$(mktemp)
      Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1600x1000x24 3>"$ready" >/dev/null 2>&1 &
      servers+=($!)
      number=$(display_number "$ready" $!) || return 1
      entries+="${entries:+,}{\"id\": \"d$number\", \"slots\": 1}"
    done
    local spec
    spec="$(cd "$dir" && pwd)/displays.json"
    printf '{"version": {"major": 1, "minor": 0}, "local": [{"display": [%s]}]}\n' "$entries" > "$spec"
    ctest --test-dir "$dir" --output-on-failure -j "$TEST_JOBS" --timeout 300 --resource-spec-file "$spec" "$@"
  )
}

# display_number <file> <pid>: waits until the X server <pid>, started with -displayfd writing to
# <file>, accepts clients, and prints its display number; fails when the server ends first.
display_number() {
  for _ in $(seq 200); do
    if [[ -s "$1" ]]; then  # Xvfb writes the number in one piece when it is ready
      tr -d '\n' < "$1"
      rm -f "$1"
      return 0
    fi
    kill -0 "$2" 2>/dev/null || break
    sleep 0.05
  done
  rm -f "$1"
  echo "Xvfb did not start" >&2
  return 1
}
