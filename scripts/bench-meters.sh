#!/usr/bin/env bash
# The CPU the control center's window spends on moving meters: one simulated unit of the model, its
# meters silent (idle) and then every meter on a sine sweep (moving), with OpenGL on and off, all in
# one run under a virtual X display with Mesa. Prints the share of one core and the resident memory
# for each case. The
# "default" rows are what a user of this display gets (in software over Mesa's llvmpipe); the
# "opengl" rows force OpenGL (the preference "OpenGL" at "1"), the "opengl-whole" rows too, with
# every frame going to the window whole (TESSARO_OPENGL_WHOLE_FRAMES), as where the display cannot
# show parts of a frame.
# Then the reference of the same run: what the moving window repaints in software, counted by
# bench/window_damage_watch, repainted at the same rates by bench/repainting_juce_window, a bare
# JUCE window of the program's size that only fills those rectangles, beside the bare window
# (bench/bare_juce_window) of that size; the software row's ratios to it: moving / reference, and
# what the meters add / what the repaints add to the bare window.
#
# Usage: bench-meters.sh [<model>] [<seconds measured>]
#   <model>    TS2, TSLoft, TSOctavo or TSRack16 (default TSOctavo)
#   <seconds>  how long each case is measured once its window has settled (default 20)
# TessaroCenter and the reference windows come from $TESSARO_BENCH_BUILD_DIR as they are built
# there; without it, they are built optimised into build-release. PATHS picks some of the paths
# (default "default opengl opengl-whole software"; the reference is measured with "software"),
# CENTER_PROGRAM another TessaroCenter (an older build, measured against the same reference).
# Every case runs with its own temporary configuration, data and runtime folders, TessaroCenter from
# a temporary folder in its build folder with the bus's program and without the agent (which it
# would start).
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

build=$(bench_build_folder TessaroCenter TessaroSimBus bare_juce_window repainting_juce_window window_damage_watch)
center="${CENTER_PROGRAM:-$build/bin/TessaroCenter}"
read -r -a paths <<<"${PATHS:-default opengl opengl-whole software}"

scratch=$(mktemp -d) center_folder=""
trap 'rm -rf "$scratch" $center_folder' EXIT
center_folder=$(programs_without_agent "$center" TessaroSimBus)
program="$center_folder/$(basename "$center")"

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

# Runs the command (the program on a units file with its arguments, or a reference window) in the
# variables of $environment, with the program's own folders and the preferences of $forced.
in_home() {
  local units="$1"
  shift
  local home="$scratch/home-$RANDOM"
  mkdir -p "$home/config/Velmara/TessaroCenter/tmp" && mkdir -m 0700 "$home/runtime"
  [[ -n "$forced" ]] && printf '%s\n' "$forced" >"$home/config/Velmara/TessaroCenter/tmp/ts.pref.xml"
  env "${environment[@]}" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_RUNTIME_DIR="$home/runtime" TESSARO_DRIVER=sim TESSARO_SIM_UNITS="$units" "$@"
}

# Prints the command's CPU in % of one core over the measured seconds, after its window has settled,
# and its resident memory in MB at the end (scripts/measure-window.sh).
measure_command() {
  in_home "$scratch/idle.json" "$REPO_ROOT/scripts/measure-window.sh" "$settle_seconds" "$seconds" "$@" |
    awk '{ print $1, $2 }'
}

# The same for the program on the units file with the extra arguments.
measure() {
  local units="$1"
  shift
  in_home "$units" "$REPO_ROOT/scripts/measure-window.sh" "$settle_seconds" "$seconds" "$program" \
    --disable-auto-update "$@" | awk '{ print $1, $2 }'
}

# Writes what the moving window repaints in software over the measured seconds to the file
# (bench/window_damage_watch --all: "Window damage: <W>x<H> ..." and one rectangle a line).
count_damage() {
  in_home "$scratch/moving.json" "$REPO_ROOT/scripts/with-window-manager.sh" "$build/bench/window_damage_watch" \
    --all "$settle_seconds" "$seconds" "$program" --disable-auto-update --no-opengl 2>/dev/null |
    grep -E "^(Window damage:|[0-9]+,[0-9]+ )" >"$1" || true
}

ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "?" }'
}

write_units "$scratch/idle.json" 0
write_units "$scratch/moving.json" 1
printf '%s, %d meters, %d s measured per case (%% of one core)\n' "$model" "$count" "$seconds"
printf '%-12s %8s %8s %8s %9s %9s\n' path idle moving added idle-MB moving-MB
software_idle="" software_moving=""
for path in "${paths[@]}"; do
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
  [[ "$path" == software ]] && software_idle="$idle" software_moving="$moving"
done
[[ -n "$software_moving" ]] || exit 0

environment=() forced=""
count_damage "$scratch/damage.txt"
read -r _ _ size rectangles pixels areas < <(grep '^Window damage:' "$scratch/damage.txt")
grep -E '^[0-9]+,[0-9]+ ' "$scratch/damage.txt" >"$scratch/rectangles.txt"
width="${size%x*}" height="${size#*x}"
read -r bare bare_mb < <(measure_command "$build/bench/bare_juce_window" "$width" "$height")
read -r reference reference_mb < <(measure_command "$build/bench/repainting_juce_window" "$width" "$height" \
  "$scratch/rectangles.txt")
printf 'reference: %s, %s rectangles and %s pixels a second in software (%s window areas), %d distinct\n' \
  "$size" "$rectangles" "$pixels" "$areas" "$(wc -l <"$scratch/rectangles.txt")"
printf '%-12s %8s %8s %8s %9s %9s\n' reference "$bare" "$reference" \
  "$(awk -v a="$reference" -v b="$bare" 'BEGIN { printf "%.1f", a - b }')" "$bare_mb" "$reference_mb"
printf 'software / reference: idle %s, moving %s, added %s\n' "$(ratio "$software_idle" "$bare")" \
  "$(ratio "$software_moving" "$reference")" \
  "$(ratio "$(awk -v a="$software_moving" -v b="$software_idle" 'BEGIN { print a - b }')" \
    "$(awk -v a="$reference" -v b="$bare" 'BEGIN { print a - b }')")"
