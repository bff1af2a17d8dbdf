#!/usr/bin/env python3
"""Checks that every C++ file of the project is formatted as .clang-format says.

Usage: check_format.py <source root> [--fix]

Lists the files git tracks (thirdparty/ left out), runs clang-format --dry-run --Werror on them and
names each file it would change; --fix formats them in place instead. Exits 1 when a file is not
formatted.
"""
import subprocess
import sys

SUFFIXES = ("*.cpp", "*.h", "*.cxx", "*.hpp")
LEFT_OUT = ("thirdparty/",)
BATCH = 100


def tracked_sources(root):
    listed = subprocess.run(["git", "-C", root, "ls-files", "-z", "--", *SUFFIXES], check=True,
                            capture_output=True, text=True).stdout
    return [path for path in listed.split("\0") if path and not path.startswith(LEFT_OUT)]


def unformatted(root, files):
    """The files, relative to root, that clang-format would change."""
    found = set()
    for start in range(0, len(files), BATCH):
        batch = files[start:start + BATCH]
        run = subprocess.run(["clang-format", "--dry-run", "--Werror", *batch], cwd=root,
                             capture_output=True, text=True)
        if run.returncode == 0:
            continue
        for line in run.stderr.splitlines():
            name = line.split(":", 1)[0]
            if name in batch:
                found.add(name)
    return sorted(found)


def main(arguments):
    if not arguments or arguments[0].startswith("-"):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = arguments[0]
    files = tracked_sources(root)
    if "--fix" in arguments[1:]:
        subprocess.run(["clang-format", "-i", *unformatted(root, files)], cwd=root, check=True)
        return 0
    wrong = unformatted(root, files)
    for name in wrong:
        print(f"{name}: not formatted as .clang-format says")
    if wrong:
        print(f"{len(wrong)} file(s) to format: run scripts/check_format.py . --fix "
              "(or clang-format -i <file>) and commit the result", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
