#!/usr/bin/env python3
"""ci_time_report.py <log> <clone> <start seconds>: the report of one CI run (scripts/ci-time.sh).

Reads the run's output (the "==== phase <name> at <seconds>" marks of scripts/env.sh, CTest's
summaries, ccache's statistics) and the .ninja_log of every build folder in the clone."""

import json
import pathlib
import re
import sys

PHASE = re.compile(r"^==== phase (\S+) at (\d+)$")
CTEST_SUMMARY = re.compile(r"tests passed, (\d+) tests failed out of (\d+)")
CCACHE_LINE = re.compile(r"^\s*(Hits|Misses|Cache size|Direct|Preprocessed)\b.*", re.IGNORECASE)


def phases(lines, start):
    """[(name, seconds)] between consecutive marks; the time before the first mark is "setup"."""
    marks = [("setup", start)]
    for line in lines:
        match = PHASE.match(line)
        if match:
            marks.append((match.group(1), int(match.group(2))))
    return [(name, marks[i + 1][1] - at) for i, (name, at) in enumerate(marks[:-1])], marks[-1][1] - start


def tests_per_phase(lines):
    """{phase: (tests run, tests failed)} from CTest's summary line of each test phase."""
    counts, current = {}, "setup"
    for line in lines:
        match = PHASE.match(line)
        if match:
            current = match.group(1)
            continue
        match = CTEST_SUMMARY.search(line)
        if match:
            counts[current] = (int(match.group(2)), int(match.group(1)))
    return counts


def failures(lines, limit=60):
    """The failed tests CTest names at the end of a test phase, then each GoogleTest failure
    ("<file>:<line>: Failure") with the five lines after it, at most limit lines in all."""
    names, details, listing = [], [], False
    for i, line in enumerate(lines):
        if line.startswith("The following tests FAILED:"):
            listing = True
            continue
        if listing and re.match(r"^\s+\d+ - ", line):
            names.append(line.strip())
            continue
        listing = False
        if line.endswith(": Failure") and len(details) < limit:
            details.extend(lines[i:i + 6])
    return names, details[:limit]


def gtest_cases(clone):
    """{build folder: (cases run, cases skipped)} from the GoogleTest reports of the test suites
    (<build>/test-reports/*.json, cmake/DiscoverSuites.cmake)."""
    counts = {}
    for report in sorted(pathlib.Path(clone).glob("*/test-reports/*.json")):
        folder = report.parent.parent.name
        run, skipped = counts.get(folder, (0, 0))
        try:
            suites = json.loads(report.read_text(errors="replace")).get("testsuites", [])
        except ValueError:
            continue
        for suite in suites:
            for case in suite.get("testsuite", []):
                if case.get("result") == "SKIPPED":
                    skipped += 1
                elif case.get("status") == "RUN":
                    run += 1
        counts[folder] = (run, skipped)
    return counts


def ninja_steps(clone):
    """[(seconds, folder, output)] of every step in the .ninja_log files below the clone: the last
    entry of an output wins, as in ninja itself, and a step with several outputs counts once."""
    steps = []
    for log in sorted(pathlib.Path(clone).glob("**/.ninja_log")):
        folder = str(log.parent.relative_to(clone))
        latest = {}
        for line in log.read_text(errors="replace").splitlines():
            fields = line.split("\t")
            if len(fields) == 5 and fields[0].isdigit():
                latest[fields[3]] = (int(fields[0]), int(fields[1]))
        first_output = {}
        for output, span in latest.items():
            first_output.setdefault(span, output)
        steps += [((end - start) / 1000.0, folder, output) for (start, end), output in first_output.items()]
    return steps


def kind(output):
    if output.endswith(".gch"):
        return "precompiled header"
    if output.endswith(".o"):
        return "compile"
    if output.endswith((".a", ".so")) or "/" not in output or "." not in output.rsplit("/", 1)[-1]:
        return "link"
    return "other"


def main(log, clone, start):
    lines = pathlib.Path(log).read_text(errors="replace").splitlines()
    spans, total = phases(lines, int(start))
    print(f"total: {total} s")
    for name, seconds in spans:
        print(f"  {name:<12} {seconds:>6} s")

    counts = tests_per_phase(lines)
    print("tests run:")
    for name, (run, failed) in counts.items():
        print(f"  {name:<12} {run:>6} CTest tests run, {failed} failed")
    for folder, (run, skipped) in gtest_cases(clone).items():
        print(f"  {folder:<12} {run:>6} GoogleTest cases run, {skipped} skipped")
    names, details = failures(lines)
    if names:
        print("failed tests:")
        for line in names + details:
            print(f"  {line}")

    steps = ninja_steps(clone)
    print("build steps (CPU seconds, summed over the steps):")
    sums = {}
    for seconds, folder, output in steps:
        key = (folder, kind(output))
        sums[key] = sums.get(key, 0.0) + seconds
    for (folder, what), seconds in sorted(sums.items()):
        print(f"  {folder:<24} {what:<20} {seconds:>8.0f} s")
    print("20 slowest build steps:")
    for seconds, folder, output in sorted(steps, reverse=True)[:20]:
        print(f"  {seconds:>7.1f} s  {folder}: {output}")

    print("compiler cache:")
    for line in lines:
        if CCACHE_LINE.match(line):
            print("  " + line.strip())


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
