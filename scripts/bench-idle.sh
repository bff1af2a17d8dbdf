#!/usr/bin/env bash
# The cost of an idle control center window against a bare JUCE window of the same size, in one
# run: TessaroCenter on one simulated unit of the model, its meters silent, and
# bench/bare_juce_window, each in its own virtual X display with a window manager. Prints each
# one's CPU in % of one core over the measured seconds (after the window has settled), its
# resident memory at the end, and the ratios, for three paths: "default" (what a user of this
# display gets: in software over Mesa's llvmpipe), "opengl" (forced by the preference "OpenGL" at
# "1") and "software" (--no-opengl); $PATHS picks some of them. "gallery" measures ToolkitGallery on its page of moving scopes
# ("Live displays"; $GALLERY_PAGE names another page, e.g. "Meters") instead.
#
# Usage: bench-idle.sh [<model>] [<seconds measured>] [<rounds>]
#   <model>    TS2, TSLoft, TSOctavo, TSRack16 or gallery (default TSLoft)
#   <seconds>  how long each case is measured (default 20)
#   <rounds>   how many times each case runs, alternating (default 2); the figures are the means
# The programs come from $TESSARO_BENCH_BUILD_DIR as they are built there (TessaroCenter with
# TessaroSimBus, or ToolkitGallery, and bare_juce_window); without it they are built optimised into
# build-release. TessaroCenter runs from a temporary folder in the build folder with the bus's
# program and without the agent (which it would start). A sanitized build measures the sanitizers
# too: compare its ratios only with the same build's.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

model="${1:-TSLoft}"
seconds="${2:-20}"
rounds="${3:-2}"
settle_seconds=15
case "$model" in
  TS2 | TSLoft | TSOctavo | TSRack16)
    program=TessaroCenter beside=(TessaroSimBus) arguments=(--disable-auto-update)
    preferences=Velmara/TessaroCenter/tmp/ts.pref.xml ;;
  gallery)
    program=ToolkitGallery beside=() arguments=(--page "${GALLERY_PAGE:-Live displays}")
    preferences=Velmara/TessaroCenter/ToolkitGallery/preferences.xml ;;
  *) sed -n '2,19p' "$0" >&2; exit 2 ;;
esac

build=$(bench_build_folder "$program" "${beside[@]}" bare_juce_window)
bare="$build/bench/bare_juce_window"

scratch=$(mktemp -d) center_folder=""
trap 'rm -rf "$scratch" $center_folder' EXIT
center="$build/bin/$program"
if [[ "$program" == TessaroCenter ]]; then
  center_folder=$(programs_without_agent "$center" "${beside[@]}")
  center="$center_folder/$program"
fi
printf '{"units": [{"model": "%s", "serial": "BENCH0001", "meters": []}]}\n' "$model" >"$scratch/units.json"

# Runs a program with its arguments in a fresh display and folders (the preferences of $forced in
# its configuration); prints "<cpu %> <rss MB> <width>x<height>" (scripts/measure-window.sh).
measure() {
  local home="$scratch/home-$RANDOM"
  mkdir -p "$home" "$(dirname "$home/config/$preferences")" && mkdir -m 0700 "$home/runtime"
  [[ -n "$forced" ]] && printf '%s\n' "$forced" >"$home/config/$preferences"
  XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" \
    TESSARO_DRIVER=sim TESSARO_SIM_UNITS="$scratch/units.json" ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" \
    "$REPO_ROOT/scripts/measure-window.sh" "$settle_seconds" "$seconds" "$@"
}

mean() { awk '{ s += $1 } END { printf "%.2f", s / NR }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "-" }'; }

printf '%s idle, %d s measured, %d rounds (CPU in %% of one core, RSS in MB)\n' "$model" "$seconds" "$rounds"
printf '%-10s %10s %10s %8s %10s %10s %8s\n' path center bare ratio center-MB bare-MB ratio
for path in ${PATHS:-default opengl software}; do
  switches=() forced=""
  [[ "$path" == software ]] && switches=(--no-opengl)
  [[ "$path" == opengl ]] &&
    forced='<?xml version="1.0" encoding="utf-8"?><rootnode><param name="OpenGL" value="1"/></rootnode>'
  : >"$scratch/center" && : >"$scratch/bare"
  for ((round = 0; round < rounds; round++)); do
    read -r cpu rss size < <(measure "$center" "${switches[@]}" "${arguments[@]}")
    echo "$cpu $rss" >>"$scratch/center"
    width="${size%x*}" height="${size#*x}"
    [[ "$size" == "?" ]] && width=1200 height=800
    read -r cpu rss _ < <(measure "$bare" "$width" "$height")
    echo "$cpu $rss" >>"$scratch/bare"
  done
  c=$(mean <"$scratch/center") b=$(mean <"$scratch/bare")
  cm=$(awk '{print $2}' "$scratch/center" | mean) bm=$(awk '{print $2}' "$scratch/bare" | mean)
  printf '%-10s %10s %10s %8s %10s %10s %8s\n' "$path" "$c" "$b" \
    "$(ratio "$c" "$b")" "$cm" "$bm" \
    "$(ratio "$cm" "$bm")"
done
