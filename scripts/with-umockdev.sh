#!/usr/bin/env bash
# with-umockdev.sh <program> [<argument>...]: runs the program under umockdev's preload library,
# which shows it the emulated /sys and /dev of a testbed that the program (or its parent) makes.
# A sanitizer build's run-time comes first in the preload list, as the sanitizer requires.
set -euo pipefail
program=$(command -v "$1")
runtime=$(env -u LD_PRELOAD ldd "$program" | awk '/lib(a|t)san\.so/ { print $3; exit }')
export LD_PRELOAD="${runtime:+$runtime:}libumockdev-preload.so.0${LD_PRELOAD:+:$LD_PRELOAD}"
exec "$@"
