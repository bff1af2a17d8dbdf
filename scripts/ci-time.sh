#!/usr/bin/env bash
# ci-time.sh [--cpus <list>] [--warm] [--cache <folder>] [--keep] [<revision>]: measures what CI
# costs. Runs `.ci/run` in a fresh clone of <revision> (HEAD by default) with an empty compiler cache
# of its own (--cache: a copy of the compiler cache in <folder>, a warm run), pinned to the CPUs
# of <list> (default 0,1) with as many jobs, and prints the report of scripts/ci_time_report.py:
# total seconds, seconds per phase, the 20 slowest build steps, compile and link time per build
# folder, the tests run per build, the compiler cache's hit rate and the disk used. --warm then
# runs it again from another fresh clone on the cache the first run filled. Everything lives in a
# folder under $CI_TIME_DIR (default /tmp), removed at the end unless --keep is given.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cpus="0,1"
warm=0
keep=0
cache=""
revision=HEAD
while [[ $# -gt 0 ]]; do
  case "$1" in
    --cpus) cpus="$2"; shift 2 ;;
    --warm) warm=1; shift ;;
    --keep) keep=1; shift ;;
    --cache) cache="$2"; shift 2 ;;
    -h|--help) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) revision="$1"; shift ;;
  esac
done
jobs=$(taskset -c "$cpus" nproc)  # nproc counts the CPUs it may run on
commit=$(git -C "$repo" rev-parse "$revision")
work=$(mktemp -d "${CI_TIME_DIR:-/tmp}/ci-time.XXXXXX")
if ((keep == 0)); then
  trap 'rm -rf "$work"' EXIT
fi
echo "ci-time: $commit on CPUs $cpus ($jobs jobs), in $work"

# run <name>: one CI run from a fresh clone; its log and clone stay in $work/<name>.
run() {
  local name="$1" clone="$work/$1"
  git clone -q --no-local "$repo" "$clone"
  git -C "$clone" checkout -q "$commit"
  local start status=0
  start=$(date +%s)
  (cd "$clone" && CCACHE_DIR="$work/ccache" JOBS="$jobs" taskset -c "$cpus" bash .ci/run) \
    >"$clone.log" 2>&1 || status=$?
  echo "==== phase end at $(date +%s)" >>"$clone.log"
  echo
  echo "## $name run (exit status $status, started at $start)"
  python3 "$repo/scripts/ci_time_report.py" "$clone.log" "$clone" "$start"
  if ((status != 0)); then  # the whole output of a failed run outlives the work folder
    cp "$clone.log" "${CI_TIME_DIR:-/tmp}/ci-time-failed-${commit:0:8}-$name.log"
    echo "the run's output: ${CI_TIME_DIR:-/tmp}/ci-time-failed-${commit:0:8}-$name.log"
  fi
  echo "disk at the end:"
  du -sh "$clone" "$work/ccache" | sed 's/^/  /'
  return "$status"
}

if [[ -n "$cache" ]]; then
  cp -a "$cache" "$work/ccache"
  run warm
  exit
fi
mkdir -p "$work/ccache"
run cold
if ((warm)); then
  rm -rf "$work/cold"  # the cache stays; the build folders go, as on a new clone
  run warm
fi
