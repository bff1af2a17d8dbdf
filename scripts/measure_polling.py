#!/usr/bin/env python3
"""Runs TessaroCenter on the simulated units for a few seconds and reports, from the requests the
simulator recorded, how often each periodic read reached each unit.

    scripts/measure_polling.py [--seconds 5] [--program build/bin/TessaroCenter] [-- --serial TSLSIM0001]

Needs xvfb-run when there is no display. The result is a measurement, not a test: it prints the
mean and spread of the intervals of each (product, operation, entity, wValue) read.
"""
import argparse
import collections
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def run(program, arguments, seconds, log_path):
    env = dict(os.environ, TESSARO_DRIVER="sim", TESSARO_SIM_LOG=log_path)
    command = [program] + arguments
    if not env.get("DISPLAY") and shutil.which("xvfb-run"):
        command = ["xvfb-run", "-a", "-s", "-screen 0 1600x1000x24"] + command
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True)
    try:
        time.sleep(seconds)
    finally:
        os.killpg(process.pid, signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()


def report(log_path):
    times = collections.defaultdict(list)
    with open(log_path, encoding="utf-8") as log:
        for line in log:
            fields = line.split()
            if len(fields) < 6 or not fields[1].endswith("Get"):
                continue
            times[(fields[2], fields[1], fields[3], fields[5])].append(int(fields[0]))
    if not times:
        print("no periodic reads recorded")
        return 1
    print(f"{'product':8} {'operation':24} {'entity':10} {'wValue':14} {'reads':>5} {'mean ms':>8} {'min':>5} {'max':>5}")
    for key, stamps in sorted(times.items()):
        gaps = [b - a for a, b in zip(stamps, stamps[1:])]
        if not gaps:
            continue
        print(f"{key[0]:8} {key[1]:24} {key[2]:10} {key[3]:14} {len(stamps):5} "
              f"{statistics.mean(gaps):8.1f} {min(gaps):5} {max(gaps):5}")
    return 0


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seconds", type=float, default=5.0)
    parser.add_argument("--program", default=os.path.join(root, "build", "bin", "TessaroCenter"))
    parser.add_argument("program_arguments", nargs="*", help="passed to the program, after --")
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        log_path = os.path.join(folder, "requests.log")
        run(arguments.program, arguments.program_arguments, arguments.seconds, log_path)
        return report(log_path)


if __name__ == "__main__":
    sys.exit(main())
