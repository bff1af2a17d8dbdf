#!/usr/bin/env bash
# The start of the control center window against a bare JUCE window, in one run: TessaroCenter on
# one simulated unit of each model (meters silent, no agent beside it) and bench/bare_juce_window,
# alternating, each in its own virtual X display with a window manager, after one start of each
# that is not counted. Prints the median time from exec to "App Initialise done." (the bare window:
# to "Window shown.", both right after the window is made visible), its ratio to the bare window's,
# and the median of the device view's build timings from the log ("UIBuilder::BuildUI" and two of
# its phases: the components, the after-load hooks). "gallery" starts ToolkitGallery instead, to its
# "First page shown." (logged right after its first page, "Slider types", is built and shown).
#
# Usage: bench-start.sh [<rounds>] [<model>...]
#   <rounds>  how many starts of each program (default 5)
#   <model>   TS2, TSLoft, TSOctavo, TSRack16 or gallery (default TSRack16 TSLoft)
# The programs come from $TESSARO_BENCH_BUILD_DIR as they are built there (TessaroCenter,
# TessaroSimBus, ToolkitGallery and bare_juce_window); without it the ones the models need are
# built optimised into build-release. $CENTER_ARGS adds arguments to TessaroCenter's command line
# (e.g. --no-opengl: the window paints in software, as the bare window does).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

rounds="${1:-5}"
shift || true
models=("$@")
[[ ${#models[@]} -gt 0 ]] || models=(TSRack16 TSLoft)
targets=(bare_juce_window)
for model in "${models[@]}"; do
  case "$model" in
    TS2 | TSLoft | TSOctavo | TSRack16) targets+=(TessaroCenter TessaroSimBus) ;;
    gallery) targets+=(ToolkitGallery) ;;
    *) sed -n '2,18p' "$0" >&2; exit 2 ;;
  esac
done

build=$(bench_build_folder $(printf '%s\n' "${targets[@]}" | sort -u))

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The program's data: the source tree's, with a log on the console that keeps the timings.
mkdir -p "$scratch/share"
for entry in "$REPO_ROOT"/resources/*; do
  [[ "$(basename "$entry")" == log.conf ]] || ln -s "$entry" "$scratch/share/"
done
printf 'LogInRelease 1\nLogOutputColors 0\ninit info\ntiming info\n' >"$scratch/share/log.conf"

# Runs a program with its arguments in a fresh display and folders; prints its output, each line
# after the wall time in ms since exec at which it arrived. Line-buffered output (stdbuf) so that
# a line arrives when it is written.
stamped_run() {
  local home="$scratch/home-$RANDOM"
  mkdir -p "$home" && mkdir -m 0700 "$home/runtime"
  HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" \
    TESSARO_DATA_DIR="$scratch/share" TESSARO_DRIVER=sim TESSARO_SIM_UNITS="$scratch/units.json" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" \
    xvfb-run -a -s "-screen 0 1600x1000x24 +extension GLX" bash -c '
      evilwm -fn fixed >/dev/null 2>&1 &
      wm=$!
      sleep 1
      coproc program { echo "exec ${EPOCHREALTIME/./}"; exec stdbuf -oL "$@" 2>&1; }
      start=""
      while IFS= read -r line <&"${program[0]}"; do
        now=${EPOCHREALTIME/./}
        if [[ -z "$start" ]]; then start=${line#exec }; continue; fi
        printf "%d %s\n" $(((now - start) / 1000)) "$line"
        [[ "$line" == *"App Initialise done."* || "$line" == *"Window shown."* ||
           "$line" == *"First page shown."* ]] && break
      done
      kill "$program_PID" "$wm" 2>/dev/null || true
      wait 2>/dev/null || true
    ' bash "$@"
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "-" }'; }
# The ms of the last "<label> : <n> ms" timing line of one run's log (the device view's build comes
# after the base window's).
timing() { awk -v label="$1" 'index($0, "│ " label " : ") { n = $0; sub(/.* : /, "", n); sub(/ ms.*/, "", n) } END { if (n != "") print n }'; }

printf 'exec to the shown window, median of %d starts (ms)\n' "$rounds"
printf '%-9s %8s %8s %7s %9s %10s %10s\n' model program bare ratio BuildUI components after-load
for model in "${models[@]}"; do
  printf '{"units": [{"model": "%s", "serial": "BENCH0001", "meters": []}]}\n' "$model" >"$scratch/units.json"
  : >"$scratch/center" && : >"$scratch/bare" && : >"$scratch/build" && : >"$scratch/components" && : >"$scratch/after"
  if [[ "$model" == gallery ]]; then
    program=("$build/bin/ToolkitGallery" --page "Slider types") shown="First page shown."
  else
    read -ra extra <<<"${CENTER_ARGS:-}"
    program=("$build/bin/TessaroCenter" --disable-auto-update "${extra[@]}") shown="App Initialise done."
  fi
  # A first start of each, not counted, brings their files into the page cache.
  stamped_run "${program[@]}" >/dev/null
  stamped_run "$build/bench/bare_juce_window" >/dev/null
  for ((round = 0; round < rounds; round++)); do
    stamped_run "${program[@]}" >"$scratch/run"
    awk -v shown="$shown" 'index($0, shown) { print $1 }' "$scratch/run" >>"$scratch/center"
    timing UIBuilder::BuildUI <"$scratch/run" >>"$scratch/build"
    timing BuildComponentsNode <"$scratch/run" >>"$scratch/components"
    timing InitAfterAllGUILoaded <"$scratch/run" >>"$scratch/after"
    stamped_run "$build/bench/bare_juce_window" >"$scratch/run"
    awk '/Window shown\./ { print $1 }' "$scratch/run" >>"$scratch/bare"
  done
  c=$(median <"$scratch/center") b=$(median <"$scratch/bare")
  printf '%-9s %8s %8s %7s %9s %10s %10s\n' "$model" "$c" "$b" "$(ratio "$c" "$b")" \
    "$(median <"$scratch/build")" "$(median <"$scratch/components")" "$(median <"$scratch/after")"
done
