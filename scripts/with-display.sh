#!/bin/sh
# with-display.sh <program> [<argument>...]: runs a test program under an X display. A test that
# CTest handed a display (the resource "display" that run_tests in scripts/env.sh declares, one X
# server per parallel test) runs on that server; any other run gets a virtual X server of its own.
# Listing a program's tests needs no display.
set -eu
for argument in "$@"; do
    if [ "$argument" = "--gtest_list_tests" ]; then
        exec "$@"
    fi
done
if [ -n "${CTEST_RESOURCE_GROUP_0_DISPLAY:-}" ]; then
    # "id:d<number>,slots:1"
    display=${CTEST_RESOURCE_GROUP_0_DISPLAY#id:d}
    export DISPLAY=":${display%%,*}"
    exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1600x1000x24" "$@"
