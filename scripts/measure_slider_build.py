#!/usr/bin/env python3
"""Measures what the slider compositions cost to build: for every compositions file of
jucevelmaralib/src/widgets/sliders/compositions and for the library's precompiled header, the
compile's wall and CPU time, its peak memory and the object's size, with and without the
precompiled header; then the same for one synthetic file holding N compositions of distinct tags
(ISlider with the empty feature), which bounds from below what a kind's file costs once all its
rows are built. Compiles one file at a time, with the commands of the build's
compile_commands.json.

Usage: measure_slider_build.py <build folder> [N]
"""
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

SLIDERS = "jucevelmaralib/src/widgets/sliders"


def measure(command, output):
    """Runs one compile under /usr/bin/time; returns (wall s, cpu s, peak MiB, object KiB)."""
    timed = ["/usr/bin/time", "-f", "%e %U %S %M"] + command
    result = subprocess.run(timed, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(result.stderr)
    wall, user, system, peak_kib = result.stderr.strip().splitlines()[-1].split()
    size = os.path.getsize(output) / 1024 if output and os.path.exists(output) else 0
    return float(wall), float(user) + float(system), int(peak_kib) / 1024, size


def with_output(arguments, output):
    arguments = list(arguments)
    arguments[arguments.index("-o") + 1] = output
    return arguments


def without_pch(arguments):
    stripped = []
    skip = False
    for argument in arguments:
        if skip:
            skip = False
            continue
        if argument == "-include" :
            skip = True
            continue
        if argument == "-Winvalid-pch":
            continue
        stripped.append(argument)
    return stripped


def synthetic_source(count):
    lines = ['#include "jucevelmaralib/src/widgets/sliders/SliderCompositions.h"',
             "namespace Velmara::JuceVelmaraLib {"]
    for i in range(count):
        lines.append(f'struct MeasureTag{i} {{ static constexpr std::string_view kTypeName = "t{i}"; }};')
    lines.append("const SliderCreateFunction kMeasured[] = {")
    lines += [f"    SliderCreatorOf<ISlider, MeasureTag{i}, WithNoFeature>()," for i in range(count)]
    lines.append("};")
    lines.append("}")
    return "\n".join(lines) + "\n"


def main():
    build = os.path.abspath(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 46
    commands = json.load(open(os.path.join(build, "compile_commands.json")))
    entries = [e for e in commands if f"{SLIDERS}/compositions/" in e["file"]]
    if not entries:
        sys.exit("no compositions files in compile_commands.json")
    pch = os.path.join(build, SLIDERS, "CMakeFiles/sliders.dir/cmake_pch.hxx")
    scratch = tempfile.mkdtemp(prefix="slider-build-")
    print(f"| file | PCH | wall s | CPU s | peak MiB | object KiB |")
    print(f"|---|---|---|---|---|---|")

    # The precompiled header itself, built from the first file's flags.
    first = shlex.split(entries[0]["command"])
    pch_command = [a for a in without_pch(first) if a not in ("-c",)]
    source = pch_command.index(entries[0]["file"])
    pch_out = os.path.join(scratch, "pch.gch")
    pch_command = with_output(pch_command[:source] + pch_command[source + 1:], pch_out)
    pch_command += ["-x", "c++-header", pch]
    wall, cpu, peak, size = measure(pch_command, pch_out)
    print(f"| precompiled header | built | {wall:.1f} | {cpu:.1f} | {peak:.0f} | {size:.0f} |")

    for entry in sorted(entries, key=lambda e: e["file"]):
        arguments = shlex.split(entry["command"])
        name = os.path.basename(entry["file"])
        for label, variant in (("yes", arguments), ("no", without_pch(arguments))):
            out = os.path.join(scratch, name + ".o")
            variant = with_output(variant, out)
            if label == "yes":
                variant[variant.index("-include") + 1] = pch_out[:-len(".gch")]
            wall, cpu, peak, size = measure(variant, out)
            print(f"| {name} | {label} | {wall:.1f} | {cpu:.1f} | {peak:.0f} | {size:.0f} |")

    synthetic = os.path.join(scratch, f"Synthetic{count}.cpp")
    with open(synthetic, "w") as f:
        f.write(synthetic_source(count))
    arguments = shlex.split(entries[0]["command"])
    arguments[arguments.index(entries[0]["file"])] = synthetic
    for label, variant in (("yes", arguments), ("no", without_pch(arguments))):
        out = os.path.join(scratch, "synthetic.o")
        variant = with_output(variant, out)
        if label == "yes":
            variant[variant.index("-include") + 1] = pch_out[:-len(".gch")]
        wall, cpu, peak, size = measure(variant, out)
        print(f"| {count} compositions (synthetic) | {label} | {wall:.1f} | {cpu:.1f} | {peak:.0f} | {size:.0f} |")


if __name__ == "__main__":
    main()
