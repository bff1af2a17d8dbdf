#!/usr/bin/env bash
# The start of the control center window against a bare JUCE window of the same size, in one run:
# TessaroCenter on one simulated unit of each model (meters silent, no agent beside it) and
# bench/bare_juce_window, alternating, each in its own virtual X display with a window manager,
# after one start of each that is not counted (which also gives the bare window the program's
# size). Each start runs under bench/window_start_watch, which times from exec: the window mapped
# at its full size (the first moment it is mapped at the size it has at the end), and the view
# ready ("App Initialise done."; the bare window: "Window shown."; both right after the window is
# made visible). Prints the medians of both with their ratios to the bare window's, the size the
# window had when it was first mapped, and the median of the device view's build timings from the
# log ("UIBuilder::BuildUI" and two of its phases: the components, the after-load hooks).
# "gallery" starts ToolkitGallery instead, ready at its "First page shown." (logged once its first
# page, "Slider types" or the one $GALLERY_PAGE names, is built and shown).
#
# Usage: bench-start.sh [<rounds>] [<model>...]
#   <rounds>  how many starts of each program (default 5)
#   <model>   TS2, TSLoft, TSOctavo, TSRack16 or gallery (default TSRack16 TSLoft)
# The programs come from $TESSARO_BENCH_BUILD_DIR as they are built there (TessaroCenter,
# TessaroSimBus, ToolkitGallery, bare_juce_window and window_start_watch); without it the ones the
# models need are built optimised into build-release. TessaroCenter runs from a temporary folder in
# the build folder with the bus's program and without the agent. $CENTER_ARGS adds arguments to TessaroCenter's
# command line (e.g. --no-opengl: the window paints in software, as the bare window does).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

rounds="${1:-5}"
shift || true
models=("$@")
[[ ${#models[@]} -gt 0 ]] || models=(TSRack16 TSLoft)
targets=(bare_juce_window window_start_watch)
for model in "${models[@]}"; do
  case "$model" in
    TS2 | TSLoft | TSOctavo | TSRack16) targets+=(TessaroCenter TessaroSimBus) ;;
    gallery) targets+=(ToolkitGallery) ;;
    *) sed -n '2,22p' "$0" >&2; exit 2 ;;
  esac
done

build=$(bench_build_folder $(printf '%s\n' "${targets[@]}" | sort -u))

scratch=$(mktemp -d) center_folder=""
trap 'rm -rf "$scratch" $center_folder' EXIT
if [[ " ${targets[*]} " == *" TessaroCenter "* ]]; then
  center_folder=$(programs_without_agent "$build/bin/TessaroCenter" TessaroSimBus)
fi
# The program's data: the source tree's, with a log on the console that keeps the timings.
mkdir -p "$scratch/share"
for entry in "$REPO_ROOT"/resources/*; do
  [[ "$(basename "$entry")" == log.conf ]] || ln -s "$entry" "$scratch/share/"
done
printf 'LogInRelease 1\nLogOutputColors 0\ninit info\ntiming info\n' >"$scratch/share/log.conf"

# Runs a program with its arguments in a fresh display and folders under the window timer, which
# waits for the ready text; prints the program's output, then the timer's "Window start:" line.
timed_run() {
  local ready="$1" home
  shift
  home=$(mktemp -d "$scratch/home-XXXXXX") && mkdir -m 0700 "$home/runtime"
  HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" \
    TESSARO_DATA_DIR="$scratch/share" TESSARO_DRIVER=sim TESSARO_SIM_UNITS="$scratch/units.json" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" \
    "$REPO_ROOT/scripts/with-window-manager.sh" "$build/bench/window_start_watch" "$ready" 1000 stdbuf -oL "$@"
}

# A field of the "Window start:" line: first-map, first-size, full, full-size or ready.
window() {
  awk -v field="$1" '/^Window start: first map/ {
    split("first-map 5 first-size 6 full 9 full-size 10 ready 12", f, " ")
    for (i = 1; i < 10; i += 2) if (f[i] == field) print $(f[i + 1]) }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "-" }'; }
# The ms of the last "<label> : <n> ms" timing line of one run's log (the device view's build comes
# after the base window's).
timing() { awk -v label="$1" 'index($0, "│ " label " : ") { n = $0; sub(/.* : /, "", n); sub(/ ms.*/, "", n) } END { if (n != "") print n }'; }

printf 'exec to the window mapped at full size and to the view ready, median of %d starts (ms)\n' "$rounds"
printf '%-9s %10s %8s %8s %6s %8s %8s %6s %9s %10s %10s\n' model first-map mapped bare ratio ready bare ratio \
  BuildUI components after-load
for model in "${models[@]}"; do
  printf '{"units": [{"model": "%s", "serial": "BENCH0001", "meters": []}]}\n' "$model" >"$scratch/units.json"
  for file in mapped ready bare-mapped bare-ready first build components after; do : >"$scratch/$file"; done
  if [[ "$model" == gallery ]]; then
    program=("$build/bin/ToolkitGallery" --page "${GALLERY_PAGE:-Slider types}") shown="First page shown."
  else
    read -ra extra <<<"${CENTER_ARGS:-}"
    program=("$center_folder/TessaroCenter" --disable-auto-update "${extra[@]}") shown="App Initialise done."
  fi
  # A first start of each, not counted, brings their files into the page cache and gives the
  # program's size.
  size=$(timed_run "$shown" "${program[@]}" | window full-size)
  bare=("$build/bench/bare_juce_window" "${size%x*}" "${size#*x}")
  timed_run "Window shown." "${bare[@]}" >/dev/null
  for ((round = 0; round < rounds; round++)); do
    timed_run "$shown" "${program[@]}" >"$scratch/run"
    window full <"$scratch/run" >>"$scratch/mapped"
    window ready <"$scratch/run" >>"$scratch/ready"
    window first-size <"$scratch/run" >>"$scratch/first"
    timing UIBuilder::BuildUI <"$scratch/run" >>"$scratch/build"
    timing BuildComponentsNode <"$scratch/run" >>"$scratch/components"
    timing InitAfterAllGUILoaded <"$scratch/run" >>"$scratch/after"
    timed_run "Window shown." "${bare[@]}" >"$scratch/run"
    window full <"$scratch/run" >>"$scratch/bare-mapped"
    window ready <"$scratch/run" >>"$scratch/bare-ready"
  done
  m=$(median <"$scratch/mapped") bm=$(median <"$scratch/bare-mapped")
  r=$(median <"$scratch/ready") br=$(median <"$scratch/bare-ready")
  printf '%-9s %10s %8s %8s %6s %8s %8s %6s %9s %10s %10s\n' "$model" "$(sort -u "$scratch/first" | paste -sd/)" \
    "$m" "$bm" "$(ratio "$m" "$bm")" "$r" "$br" "$(ratio "$r" "$br")" \
    "$(median <"$scratch/build")" "$(median <"$scratch/components")" "$(median <"$scratch/after")"
done
