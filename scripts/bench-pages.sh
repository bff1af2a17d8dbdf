#!/usr/bin/env bash
# What the toolkit gallery's moving pages repaint, against a static page, in one run: each page in
# its own virtual X display with a window manager, painted in software, under
# bench/window_damage_watch, which counts the areas drawn into the window (XDamage) once it has
# settled. Prints per page the rectangles drawn per second, the pixels per second and how many
# times the window's area that makes, then the rectangles drawn most (position, size, times per
# second): what moves, and what repaints more than what changed.
#
# Usage: bench-pages.sh [<seconds measured>] [<page>...]
#   <seconds>  how long each page is measured after 4 s of settling (default 10)
#   <page>     gallery page titles (default "Meters", "Live displays" and "Slider types")
# The programs come from $TESSARO_BENCH_BUILD_DIR as they are built there (ToolkitGallery and
# window_damage_watch); without it they are built optimised into build-release.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

seconds="${1:-10}"
shift || true
pages=("$@")
[[ ${#pages[@]} -gt 0 ]] || pages=("Meters" "Live displays" "Slider types")

build=$(bench_build_folder ToolkitGallery window_damage_watch)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for page in "${pages[@]}"; do
  home="$scratch/home-$RANDOM"
  mkdir -p "$home" && mkdir -m 0700 "$home/runtime"
  echo "== $page"
  HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" \
    "$REPO_ROOT/scripts/with-window-manager.sh" "$build/bench/window_damage_watch" 4 "$seconds" \
    "$build/bin/ToolkitGallery" --no-opengl --page "$page" | grep -E "^(Window damage:|[0-9]+,[0-9]+ )" || true
done
