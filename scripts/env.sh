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

configure_and_build() {
  cmake -S "$REPO_ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Debug}"
  cmake --build "$BUILD_DIR" -j "$JOBS"
}
