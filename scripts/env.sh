# Shared settings of the build scripts (sourced, not run).
REPO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${TESSARO_BUILD_DIR:-$REPO_ROOT/build}"
JOBS="${JOBS:-$(nproc)}"
# The compiler cache lives outside the clone so CI runs and sessions share it.
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/tessaro-ccache}"
export CCACHE_BASEDIR="$REPO_ROOT"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=time_macros
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"

# configure_and_build [<build dir> [<cmake option>...] [-- <target>...]]: configures a build folder
# ($BUILD_DIR by default) and builds the given targets, or everything.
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
  cmake -S "$REPO_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Debug}" "${options[@]}"
  cmake --build "$dir" -j "$JOBS" "${targets[@]}"
}

# run_tests <build dir> [<ctest option>...]: runs the tests of a build folder.
run_tests() {
  local dir="$1"
  shift
  ctest --test-dir "$dir" --output-on-failure -j "$JOBS" --timeout 300 "$@"
}
