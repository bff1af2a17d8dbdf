#!/usr/bin/env bash
# The CPU the control center's window spends on moving meters: one simulated unit of the model, its
# meters silent (idle) and then every meter on a sine sweep (moving), with OpenGL on and off, all in
# one run under a virtual X display with Mesa. Prints the share of one core and the resident memory
# for each case. The
# "default" rows are what a user of this display gets (in software over Mesa's llvmpipe); the
# "opengl" rows force OpenGL (the preference "OpenGL" at "1"), the "opengl-whole" rows too, with
# every frame going to the window whole (TESSARO_OPENGL_WHOLE_FRAMES), as where the display cannot
# show parts of a frame.
#
# Usage: bench-meters.sh [<model>] [<seconds measured>]
#   <model>    TS2, TSLoft, TSOctavo or TSRack16 (default TSOctavo)
#   <seconds>  how long each case is measured once its window has settled (default 20)
# TessaroCenter comes from $TESSARO_BENCH_BUILD_DIR as it is built there; without it, it is built
# optimised into build-release.
# Every case runs with its own temporary configuration, data and runtime folders and no agent.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

model="${1:-TSOctavo}"
seconds="${2:-20}"
settle_seconds=15
declare -A meter_words=([TS2]=22 [TSLoft]=48 [TSOctavo]=38 [TSRack16]=118)
count="${meter_words[$model]:-}"
if [[ -z "$count" ]]; then
  sed -n '2,11p' "$0" >&2
  exit 2
fi

build=$(bench_build_folder TessaroCenter)
program="$build/bin/TessaroCenter"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The units file: the meters list is empty (silent) or sweeps every channel between -60 and 0 dBFS.
write_units() {
  local file="$1" moving="$2" meters="" channel
  if [[ "$moving" == 1 ]]; then
    for ((channel = 0; channel < count; channel++)); do
      meters+="${meters:+,}{\"channel\": $channel, \"signal\": \"sweep\", \"from\": -60, \"to\": 0, "
      meters+="\"periodMs\": $((3000 + 97 * channel))}"
    done
  fi
  printf '{"units": [{"model": "%s", "serial": "BENCH0001", "meters": [%s]}]}\n' "$model" "$meters" >"$file"
}

# Runs the program on the units file with the extra arguments, the variables of $environment and
# the preferences of $forced; prints its CPU in % of one core over the measured seconds, after the
# window has settled, and its resident memory in MB at the end (scripts/measure-window.sh).
measure() {
  local units="$1"
  shift
  local home="$scratch/home-$RANDOM"
  mkdir -p "$home/config/Velmara/TessaroCenter/tmp" && mkdir -m 0700 "$home/runtime"
  [[ -n "$forced" ]] && printf '%s\n' "$forced" >"$home/config/Velmara/TessaroCenter/tmp/ts.pref.xml"
  env "${environment[@]}" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_RUNTIME_DIR="$home/runtime" TESSARO_DRIVER=sim TESSARO_SIM_UNITS="$units" \
    "$REPO_ROOT/scripts/measure-window.sh" "$settle_seconds" "$seconds" "$program" --disable-auto-update "$@" |
    awk '{ print $1, $2 }'
}

write_units "$scratch/idle.json" 0
write_units "$scratch/moving.json" 1
printf '%s, %d meters, %d s measured per case (%% of one core)\n' "$model" "$count" "$seconds"
printf '%-12s %8s %8s %8s %9s %9s\n' path idle moving added idle-MB moving-MB
for path in default opengl opengl-whole software; do
  arguments=() forced=""
  [[ "$path" == software ]] && arguments=(--no-opengl)
  [[ "$path" == opengl* ]] &&
    forced='<?xml version="1.0" encoding="utf-8"?><rootnode><param name="OpenGL" value="1"/></rootnode>'
  environment=()
  [[ "$path" == opengl-whole ]] && environment=(TESSARO_OPENGL_WHOLE_FRAMES=1)
  read -r idle idle_mb < <(measure "$scratch/idle.json" "${arguments[@]}")
  read -r moving moving_mb < <(measure "$scratch/moving.json" "${arguments[@]}")
  printf '%-12s %8s %8s %8s %9s %9s\n' "$path" "$idle" "$moving" \
    "$(awk -v a="$moving" -v b="$idle" 'BEGIN { printf "%.1f", a - b }')" "$idle_mb" "$moving_mb"
done
