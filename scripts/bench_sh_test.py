#!/usr/bin/env python3
"""Tests of scripts/bench-start.sh, scripts/bench-meters.sh and scripts/bench-idle.sh: the control
center they start leaves no agent and no bus of simulated units running. The scripts run from a copy
of the scripts folder over a build folder of stand-ins: a control center that, as the real one does,
starts the agent it finds beside itself (which then outlives it, keeping the bus it started), else
the bus itself (which ends with it), and the window timers, which end the program once it is
ready."""
import os
import signal
import subprocess
import unittest

from script_test_support import copy_scripts, write_program

DEADLINE_S = 120

# Records its pid in $RECORDS/bus-<pid> and runs until the program that started it lets it go (closes
# its standard input), as the bus ends with the last program that uses it.
FAKE_BUS = """
import os, sys
open(os.path.join(os.environ["RECORDS"], f"bus-{os.getpid()}"), "w").close()
sys.stdin.read()
"""

# Starts the bus beside it when there is one (with a pipe that only it holds): the bus it holds
# then runs as long as it does.
START_BUS = """
def start_bus(folder):
    bus = os.path.join(folder, "TessaroSimBus")
    if os.path.exists(bus):
        return subprocess.Popen([bus], stdin=subprocess.PIPE, start_new_session=True)
    return None
"""

# Records its pid in $RECORDS/agent-<pid>, starts the bus beside it, says so, and runs until it is
# ended.
FAKE_AGENT = """
import os, signal, subprocess, sys
""" + START_BUS + """
open(os.path.join(os.environ["RECORDS"], f"agent-{os.getpid()}"), "w").close()
bus = start_bus(os.path.dirname(os.path.realpath(sys.argv[0])))
print("agent listening", flush=True)
while True:
    signal.pause()
"""

# Records the folder it runs from; starts the agent it finds there or in the folder above, as the
# control center does (in a session of its own), and waits until the agent runs; without an agent it
# starts the bus beside it. Then it is ready until SIGTERM, and lets its bus go as it ends.
FAKE_CENTER = """
import os, signal, subprocess, sys
""" + START_BUS + """
folder = os.path.dirname(os.path.realpath(sys.argv[0]))
with open(os.path.join(os.environ["RECORDS"], "center"), "a") as record:
    record.write(folder + "\\n")
agents = [os.path.join(place, "TessaroAgent") for place in (folder, os.path.dirname(folder))]
bus = None
for agent in filter(os.path.exists, agents):
    started = subprocess.Popen([agent], stdout=subprocess.PIPE, text=True, start_new_session=True)
    started.stdout.readline()
    break
else:
    bus = start_bus(folder)

def end(*_):
    if bus:
        bus.stdin.close()
        bus.wait()
    sys.exit(0)

signal.signal(signal.SIGTERM, end)
print("App Initialise done.", flush=True)
while True:
    signal.pause()
"""

# A bare window: ready at once, until SIGTERM.
FAKE_WINDOW = """
import signal, sys
signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
print("Window shown.", flush=True)
while True:
    signal.pause()
"""

# window_start_watch <ready text> <settle ms> <program> [<argument>...]: passes the program's
# output on until the ready text, prints its timings and ends the program.
FAKE_WINDOW_START_WATCH = """
import subprocess, sys
ready, _, *command = sys.argv[1:]
program = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
for line in program.stdout:
    print(line, end="")
    if ready in line:
        break
print("Window start: first map 10 100x100 full size 20 100x100 ready 30", flush=True)
program.terminate()
program.wait()
"""

# measure-window.sh <settle s> <measured s> <program> [<argument>...]: runs the program until it is
# ready, ends it and prints its CPU, memory and window size.
FAKE_MEASURE_WINDOW = """
import subprocess, sys
program = subprocess.Popen(sys.argv[3:], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
program.stdout.readline()
program.terminate()
program.wait()
print("1.00 100 100x100")
"""


class BenchScripts(unittest.TestCase):
    def setUp(self):
        self.folder = copy_scripts(self, "bench-sh-test-", ("bench-start.sh", "bench-meters.sh", "bench-idle.sh", "env.sh"))
        self.addCleanup(self.end_leftovers)
        with open(self.path("scripts/with-window-manager.sh"), "w") as script:
            script.write('#!/usr/bin/env bash\nexec "$@"\n')
        os.chmod(self.path("scripts/with-window-manager.sh"), 0o755)
        write_program(self.path("scripts/measure-window.sh"), FAKE_MEASURE_WINDOW)
        os.makedirs(self.path("resources/devices"))
        for folder in ("build/bin", "build/bench", "records"):
            os.makedirs(self.path(folder))
        write_program(self.path("build/bin/TessaroAgent"), FAKE_AGENT)
        write_program(self.path("build/bin/TessaroCenter"), FAKE_CENTER)
        write_program(self.path("build/bin/TessaroSimBus"), FAKE_BUS)
        write_program(self.path("build/bench/bare_juce_window"), FAKE_WINDOW)
        write_program(self.path("build/bench/window_start_watch"), FAKE_WINDOW_START_WATCH)
        self.environment = {key: value for key, value in os.environ.items() if not key.startswith("TESSARO_")}
        self.environment.update(TESSARO_BENCH_BUILD_DIR=self.path("build"), RECORDS=self.path("records"),
                                PATHS="default")

    def path(self, relative):
        return os.path.join(self.folder, relative)

    def started(self):
        """(name, pid) of every agent and bus that was started."""
        return [(name.split("-")[0], int(name.split("-")[1])) for name in os.listdir(self.path("records"))
                if name.startswith(("agent-", "bus-"))]

    def end_leftovers(self):
        for _, pid in self.started():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass

    def run_script(self, *arguments):
        """The script's output once it has ended with status 0."""
        run = subprocess.run(["bash", *arguments], env=self.environment, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, text=True, timeout=DEADLINE_S)
        self.assertEqual(run.returncode, 0, run.stdout)
        return run.stdout

    def assert_no_agent_or_bus_runs(self, output):
        """The control center ran, from a folder that is gone, with a bus, and left no agent and no
        bus running."""
        with open(self.path("records/center")) as record:
            folders = record.read().splitlines()
        self.assertTrue(folders, output)
        self.assertIn("bus", [name for name, _ in self.started()], output)
        for name, pid in self.started():
            with self.assertRaises(ProcessLookupError, msg=f"{name} {pid} still runs after the script:\n{output}"):
                os.kill(pid, 0)
        self.assertFalse(any(map(os.path.exists, folders)), output)

    def test_the_start_benchmark_leaves_no_agent_or_bus_running(self):
        self.assert_no_agent_or_bus_runs(self.run_script(self.path("scripts/bench-start.sh"), "1", "TSLoft"))

    def test_the_meters_benchmark_leaves_no_agent_or_bus_running(self):
        self.assert_no_agent_or_bus_runs(self.run_script(self.path("scripts/bench-meters.sh"), "TSOctavo", "1"))

    def test_the_idle_benchmark_leaves_no_agent_or_bus_running(self):
        self.assert_no_agent_or_bus_runs(self.run_script(self.path("scripts/bench-idle.sh"), "TSLoft", "1", "1"))


if __name__ == "__main__":
    unittest.main()
