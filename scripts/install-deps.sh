#!/usr/bin/env bash
# Installs every Debian package the build, the programs and the tests need.
# Quick when everything is already present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache mold pkg-config git python3
  # JUCE 7.0.5 and what it needs on Linux
  juce-modules-source juce-tools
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
  # tests and tools
  googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb evilwm x11-utils xauth xdotool imagemagick umockdev
  # the fuzz targets: clang with libFuzzer and its sanitizer run-times
  clang libclang-rt-14-dev
  # the run-times of the sanitizer builds (g++ 12 brings them; listed because the tests need them)
  libasan8 libubsan1 libtsan2
)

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
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" "${apt_command[@]}"
