#!/usr/bin/env python3
"""check_headers_alone.py <build folder> [<jobs>]: compiles every header of the source tree on its
own (a file that includes only it, syntax only) and prints each one that does not compile alone,
with its first errors. A header is compiled with the flags of a source that includes it (ninja's
dependency records of the build folder): its own .cpp when there is one, else a source of its
folder, else any. Exits with 1 when one fails. Headers that no source includes are listed apart.

scripts/check-alone.sh runs it after a build without unity batches or precompiled headers, where
each source compiles alone too, so the dependency records are those of single files."""

import concurrent.futures as cf
import json
import os
import pathlib
import shlex
import subprocess
import sys
import tempfile

SKIPPED_TOP_FOLDERS = {"thirdparty"}


def split_command(entry):
    """(compiler and options without source, output and dependency files; the output file)."""
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    kept, output, skip = [], None, None
    for arg in args:
        if skip:
            if skip == "-o":
                output = arg
            skip = None
        elif arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = arg
        elif arg not in ("-c", "-MD", "-MMD") and arg != entry["file"]:
            kept.append(arg)
    return kept, output


def compilations(build):
    """{object file: (source, options, working folder)} of the build's compile_commands.json."""
    found = {}
    for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
        options, output = split_command(entry)
        if output:
            source = pathlib.Path(os.path.realpath(os.path.join(entry["directory"], entry["file"])))
            found[output] = (source, options, entry["directory"])
    return found


def includers(build):
    """{header (real path): [object files whose compilation read it]} from `ninja -t deps`."""
    listed = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True,
                            check=True).stdout
    readers, current = {}, None
    for line in listed.splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" "):
            current = line.split(": #deps")[0]
        elif current:
            path = line.strip()
            if not path.startswith("/"):
                path = os.path.join(build, path)
            readers.setdefault(os.path.realpath(path), []).append(current)
    return readers


def headers(root):
    listed = subprocess.run(["git", "-C", str(root), "ls-files", "*.h", "*.hpp"],
                            capture_output=True, text=True, check=True).stdout.split()
    return [root / name for name in listed if name.split("/")[0] not in SKIPPED_TOP_FOLDERS]


def best_compilation(header, objects, compiled):
    """The compilation to borrow flags from: the header's own .cpp, else one of its folder."""
    candidates = [compiled[o] for o in objects if o in compiled]
    if not candidates:
        return None

    def rank(candidate):
        source = candidate[0]
        return (source.stem != header.stem, source.parent != header.parent, str(source))

    return min(candidates, key=rank)


def check(number, header, compilation, scratch):
    _, options, directory = compilation
    unit = pathlib.Path(scratch) / f"header_{number}.cpp"
    unit.write_text(f'#include "{header}"\n')
    result = subprocess.run(options + ["-fsyntax-only", str(unit)], cwd=directory,
                            capture_output=True, text=True)
    errors = [line for line in result.stderr.splitlines() if "error" in line]
    return header, result.returncode, errors[:5]


def main():
    build = os.path.abspath(sys.argv[1])
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else os.cpu_count()
    root = pathlib.Path(__file__).resolve().parent.parent
    compiled = compilations(build)
    readers = includers(build)
    planned = [(h, best_compilation(h, readers.get(str(h), []), compiled)) for h in headers(root)]
    unread = [h for h, c in planned if c is None]
    failed = []
    with tempfile.TemporaryDirectory() as scratch, cf.ThreadPoolExecutor(jobs) as pool:
        futures = [pool.submit(check, n, h, c, scratch)
                   for n, (h, c) in enumerate(planned) if c is not None]
        for future in cf.as_completed(futures):
            header, status, errors = future.result()
            if status != 0:
                failed.append((header, errors))
    for header, errors in sorted(failed):
        print(f"{header.relative_to(root)} does not compile alone:")
        for line in errors:
            print(f"  {line}")
    print(f"{len(planned) - len(unread)} headers compiled alone, {len(failed)} failed; "
          f"{len(unread)} included by no compilation of {build}:")
    for header in unread:
        print(f"  {header.relative_to(root)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
