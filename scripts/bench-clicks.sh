#!/usr/bin/env bash
# How fast the toolkit gallery's moving pages answer a click, in one run: each page in its own
# virtual X display with a window manager, painted in software, under bench/click_answer_watch,
# which presses through the X server's pointer (XTest) and times from the press to the first
# damage that changes a pixel the click changes. The pages take turns, round after round.
#   "Tracers and lo-fi screen": the lo-fi screen's "pre-filter" and "post-filter" buttons in turn;
#     the answer is a pixel above the pre-filter curve's slope, bright while that curve is shown.
#   "Live displays": the equaliser's low shelf and bell points in turn; the answer is the centre of
#     the point pressed before, whose disc goes once it is no longer the edited band.
# Prints each click's time and each page's median, least and most (ms).
#
# Usage: bench-clicks.sh [<clicks>] [<rounds>]
#   <clicks>  clicks per page and round (default 20), after 4 s of settling and one uncounted click
#   <rounds>  rounds (default 3)
# The programs come from $TESSARO_BENCH_BUILD_DIR as they are built there (ToolkitGallery and
# click_answer_watch); without it they are built optimised into build-release.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

clicks="${1:-20}"
rounds="${2:-3}"
declare -A targets=(
  ["Tracers and lo-fi screen"]="275,751@570,473 375,751@570,473"
  ["Live displays"]="451,373@593,468 593,468@451,373"
)

build=$(bench_build_folder ToolkitGallery click_answer_watch)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for ((round = 1; round <= rounds; round++)); do
  for page in "Tracers and lo-fi screen" "Live displays"; do
    home="$scratch/home-$RANDOM"
    mkdir -p "$home" && mkdir -m 0700 "$home/runtime"
    echo "== round $round: $page"
    read -r -a points <<<"${targets[$page]}"
    HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" \
      ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" \
      "$REPO_ROOT/scripts/with-window-manager.sh" "$build/bench/click_answer_watch" 4 "$clicks" "${points[@]}" \
      -- "$build/bin/ToolkitGallery" --no-opengl --page "$page" | grep -E "^(click|Click answer)" || true
  done
done
