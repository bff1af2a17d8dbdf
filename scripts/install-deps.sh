#!/usr/bin/env bash
# install-deps.sh [--package]: installs every Debian package the build, the programs and the tests
# need; with --package also what scripts/package.sh uses to make and check the Debian package.
# Quick when everything is already present. A busy package manager (an unattended upgrade, another
# install) is waited for, up to 10 minutes, instead of failing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache mold pkg-config git python3
  # JUCE 7.0.5 and what it needs on Linux; patch applies our patches to it (docs/juce-patches.md)
  juce-modules-source juce-tools patch
  libx11-dev libxext-dev libxrandr-dev libxinerama-dev libxcursor-dev libxrender-dev
  libgl-dev libfreetype-dev libfontconfig-dev libpng-dev libjpeg-dev zlib1g-dev libasound2-dev
  # libraries
  libpoco-dev libboost-dev libboost-serialization-dev libboost-filesystem-dev libboost-system-dev libssl-dev libspdlog-dev libfmt-dev nlohmann-json3-dev
  libtomlplusplus-dev librapidxml-dev libutfcpp-dev libmsgsl-dev libcpp-httplib-dev
  libsqlite3-dev libhunspell-dev hunspell-en-us libusb-1.0-0-dev libsndfile1-dev
  libavahi-compat-libdnssd-dev robin-map-dev
  # the text fonts the look and feel ships (resources/fonts links to them) and the icon font's generator
  fonts-inter fonts-font-awesome python3-fonttools
  # the generated art (scripts/make_gui_art.py)
  python3-pil
  # tests and tools (libxdamage-dev: the damage counter of scripts/bench-pages.sh)
  googletest libgtest-dev libgmock-dev libbenchmark-dev libxdamage-dev xvfb evilwm x11-utils xauth xdotool imagemagick umockdev libumockdev-dev
  # the fuzz targets: clang with libFuzzer and its sanitizer run-times; the format check
  clang libclang-rt-14-dev clang-format
  # the run-times of the sanitizer builds (g++ 12 brings them; listed because the tests need them)
  libasan8 libubsan1 libtsan2
)
if [[ "${1:-}" == "--package" ]]; then
  # CPack's Debian generator finds the programs with file and their dependencies with
  # dpkg-shlibdeps (dpkg-dev); lintian checks the package.
  PACKAGES+=(file dpkg-dev lintian)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "All build packages are installed."
  exit 0
fi

echo "Missing Debian packages: ${missing[*]}"
apt_command=(apt-get install -y --no-install-recommends "${missing[@]}")
SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Installing them needs root and there is no sudo here. As root, run:" >&2
    echo "  apt-get update && ${apt_command[*]}" >&2
    exit 1
  fi
  SUDO=(sudo)
  echo "Installing them as root through sudo (it may ask for your password)."
fi
export DEBIAN_FRONTEND=noninteractive
lock_wait_s=600

# apt_get <argument>...: apt-get that waits while another package manager holds apt's locks,
# saying so. apt waits for dpkg's lock itself (and prints "Waiting for cache lock"); the package
# lists' lock that "update" takes is waited for here.
apt_get() {
  local errors waited=0
  errors=$(mktemp)
  while true; do
    local status=0
    # Its errors shown and kept (pipefail: the pipeline fails when apt-get does).
    { "${SUDO[@]}" apt-get -o DPkg::Lock::Timeout="$lock_wait_s" "$@" 2>&1 1>&3 | tee "$errors" >&2; } 3>&1 ||
      status=$?
    if ((status == 0)); then
      rm -f "$errors"
      return 0
    fi
    if ! grep -q "Could not get lock" "$errors" || ((waited >= lock_wait_s)); then
      rm -f "$errors"
      return 1
    fi
    echo "Another package manager is busy (it holds apt's lock); waiting for it to finish" \
         "(${waited} of ${lock_wait_s} s)..." >&2
    sleep 5
    waited=$((waited + 5))
  done
}

apt_get update -qq
apt_get "${apt_command[@]:1}"
