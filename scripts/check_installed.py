#!/usr/bin/env python3
"""check_installed.py <prefix>: starts the installed TessaroAgent and TessaroCenter of <prefix> on
the simulated units, as a fresh user with only the installation's own data (no TESSARO_DATA_DIR),
asks the agent's HTTP API for the units while the control center runs, then ends both and checks
that they ended cleanly; then starts the installed ToolkitGallery until it shows its first page and
ends it the same way.
Needs an X display (DISPLAY). Prints what failed and exits 1 on failure."""

import json
import os
import subprocess
import sys
import tempfile
import time
import urllib.request
from pathlib import Path

SERIALS = ("TS2SIM0001", "TSLSIM0001", "TSOSIM0001", "TSRSIM0001")
DEADLINE_S = 120  # a sanitizer build of the control center takes a while to start


class CheckFailed(Exception):
    pass


def wait_for(what, condition, programs):
    """Waits until condition() is true; fails when the deadline passes or a program ends first."""
    end = time.monotonic() + DEADLINE_S
    while not condition():
        for name, process in programs.items():
            if process.poll() is not None:
                raise CheckFailed(f"{name} ended with {process.returncode} before {what}")
        if time.monotonic() > end:
            raise CheckFailed(f"no {what} within {DEADLINE_S} s")
        time.sleep(0.1)


def end_cleanly(programs, name):
    """Ends the program with SIGTERM and takes it out of programs; fails unless it exits with 0."""
    programs[name].terminate()
    status = programs.pop(name).wait(timeout=DEADLINE_S)
    if status != 0:
        raise CheckFailed(f"{name} ended with {status} on SIGTERM")


def kill_all(programs):
    """Kills the programs still running (after a failure) and waits for them."""
    for process in programs.values():
        process.kill()
        process.wait()


def contains(path, text):
    return path.is_file() and text in path.read_text(errors="replace")


def user_environment(home):
    environment = {key: value for key, value in os.environ.items() if not key.startswith("TESSARO_")}
    runtime = home / "runtime"
    runtime.mkdir(mode=0o700)
    environment.update(HOME=str(home), XDG_CONFIG_HOME=str(home / "config"),
                       XDG_DATA_HOME=str(home / "data"), XDG_RUNTIME_DIR=str(runtime),
                       TESSARO_DRIVER="sim")
    return environment


def check(prefix, home):
    environment = user_environment(home)
    http_config = home / "config/Velmara/TessaroCenter/httpapi/config.json"
    http_config.parent.mkdir(parents=True)
    http_config.write_text('{"enabled": true, "port": 0}')  # any free port
    logs = home / "data/Velmara/TessaroCenter/logs"
    programs = {}
    try:
        for name in ("TessaroAgent", "TessaroCenter"):
            arguments = [str(prefix / "bin" / name)]
            if name == "TessaroCenter":
                # Software painting: Mesa's allocations are leaks to LeakSanitizer.
                arguments += ["--no-opengl", "--disable-auto-update"]
            output = open(home / f"{name}.out", "w")
            programs[name] = subprocess.Popen(arguments, env=environment, stdout=output,
                                              stderr=subprocess.STDOUT, cwd=home)
            done = "Agent Initialise done." if name == "TessaroAgent" else "App Initialise done."
            wait_for(f"\"{done}\" in {name}'s log", lambda: contains(logs / f"{name}_0.log", done),
                     programs)

        port = json.loads(http_config.read_text())["port"]
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/api/v1/devices", timeout=30) as reply:
            body = reply.read().decode()
        missing = [serial for serial in SERIALS if serial not in body]
        if missing:
            raise CheckFailed(f"the HTTP API's devices lack {missing}: {body}")

        for name in ("TessaroCenter", "TessaroAgent"):
            end_cleanly(programs, name)
        # Both programs used the simulated units' bus; it ends with the last of them.
        bus = Path(environment["XDG_RUNTIME_DIR"]) / "Velmara.TessaroSimBus"
        wait_for("end of the simulated units' bus after its programs", lambda: not bus.exists(), {})
    finally:
        kill_all(programs)


def check_gallery(prefix, home):
    """The gallery finds its pages in the installation's data and shows the first one."""
    environment = user_environment(home / "gallery")
    log = home / "gallery/data/Velmara/TessaroCenter/logs/ToolkitGallery_0.log"
    output = open(home / "ToolkitGallery.out", "w")
    programs = {"ToolkitGallery": subprocess.Popen([str(prefix / "bin/ToolkitGallery")], env=environment,
                                                   stdout=output, stderr=subprocess.STDOUT, cwd=home)}
    try:
        wait_for("\"First page shown.\" in ToolkitGallery's log", lambda: contains(log, "First page shown."),
                 programs)
        if contains(log, "ERROR"):
            raise CheckFailed("ToolkitGallery logged an error while it showed its first page")
        end_cleanly(programs, "ToolkitGallery")  # its shutdown removes its fixture folders
    finally:
        kill_all(programs)


def main():
    prefix = Path(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="tessaro-installed-") as folder:
        home = Path(folder)
        try:
            check(prefix, home)
            (home / "gallery").mkdir()
            check_gallery(prefix, home)
        except (CheckFailed, OSError, ValueError) as error:
            print(f"check_installed: {error}", file=sys.stderr)
            for output in sorted(home.glob("*.out")) + sorted(home.glob("data/**/*.log")):
                print(f"---- {output.name}\n{output.read_text(errors='replace')[-4000:]}", file=sys.stderr)
            return 1
    print(f"The installed programs in {prefix} started, served the simulated units and ended; the "
          "gallery showed its first page.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
