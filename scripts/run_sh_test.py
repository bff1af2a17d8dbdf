#!/usr/bin/env python3
"""Tests of scripts/run.sh: the agent it starts ends when the window does, an agent that ran already
is left running. run.sh runs from a copy of the scripts folder, with stand-ins for the dependency
check, the build (cmake) and the two programs; the case without a display starts Xvfb."""
import os
import selectors
import signal
import subprocess
import sys
import unittest

from script_test_support import copy_scripts, write_program

DEADLINE_S = 60

# Records its start, and SIGTERM, in $RECORDS/agent-<pid>; ends at once when the user's agent
# answers already, as the agent's single-instance check does.
FAKE_AGENT = """
import os, signal, socket, sys
socket_path = os.path.join(os.environ["XDG_RUNTIME_DIR"], "Velmara.TsccAgentServer")
def note(text):
    with open(os.path.join(os.environ["RECORDS"], f"agent-{os.getpid()}"), "a") as record:
        record.write(text + "\\n")
if os.path.exists(socket_path):
    note("another agent runs")
    sys.exit(1)
def end(*_):
    note("TERM")
    os.unlink(socket_path)
    sys.exit(0)
signal.signal(signal.SIGTERM, end)
server = socket.socket(socket.AF_UNIX, socket.SOCK_SEQPACKET)
server.bind(socket_path)
note("started")
print("agent listening", flush=True)
while True:
    signal.pause()
"""

# The window: "exit:<status>" ends at once with that status, "wait" runs until SIGTERM.
FAKE_CENTER = """
import os, signal, sys
def note(text):
    with open(os.path.join(os.environ["RECORDS"], "center"), "a") as record:
        record.write(text + "\\n")
note("shown on " + os.environ.get("DISPLAY", ""))
mode = os.environ["WINDOW"]
if mode.startswith("exit:"):
    sys.exit(int(mode[len("exit:"):]))
def end(*_):
    note("TERM")
    sys.exit(0)
signal.signal(signal.SIGTERM, end)
print("window shown", flush=True)
while True:
    signal.pause()
"""


class RunScript(unittest.TestCase):
    def setUp(self):
        self.folder = copy_scripts(self, "run-sh-test-", ("run.sh", "env.sh"))
        write_program(self.path("scripts/install-deps.sh"), "")
        # A build folder that build_targets takes as configured; cmake builds nothing.
        os.makedirs(self.path("build/bin"))
        with open(self.path("build/CMakeCache.txt"), "w") as cache:
            cache.write("CMAKE_UNITY_BUILD:BOOL=ON\n")
        open(self.path("build/build.ninja"), "w").close()
        os.makedirs(self.path("tools"))
        write_program(self.path("tools/cmake"), "")
        write_program(self.path("build/bin/TessaroAgent"), FAKE_AGENT)
        write_program(self.path("build/bin/TessaroCenter"), FAKE_CENTER)
        os.makedirs(self.path("records"))
        runtime = self.path("runtime")
        os.makedirs(runtime, mode=0o700)
        self.environment = {key: value for key, value in os.environ.items()
                            if not key.startswith("TESSARO_") and key not in ("DISPLAY", "WAYLAND_DISPLAY")}
        self.environment.update(PATH=self.path("tools") + os.pathsep + os.environ["PATH"], HOME=self.folder,
                                XDG_CONFIG_HOME=self.path("config"), XDG_RUNTIME_DIR=runtime,
                                RECORDS=self.path("records"))

    def path(self, relative):
        return os.path.join(self.folder, relative)

    def start(self, program, window="exit:0", display=":99"):
        """run.sh (or another program) with its output in a pipe; display "" leaves DISPLAY unset."""
        environment = dict(self.environment, WINDOW=window)
        if display:
            environment["DISPLAY"] = display
        return subprocess.Popen(program, env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                text=True)

    def run_script(self, **options):
        return self.start(["bash", self.path("scripts/run.sh")], **options)

    def read_until(self, process, text):
        """The output up to the line with the text; fails when the process ends or is silent too long."""
        selector = selectors.DefaultSelector()
        selector.register(process.stdout, selectors.EVENT_READ)
        seen = ""
        while text not in seen:
            if not selector.select(timeout=DEADLINE_S):
                process.kill()
                self.fail(f"no \"{text}\" within {DEADLINE_S} s:\n{seen}")
            line = process.stdout.readline()
            if not line:
                self.fail(f"the output ended before \"{text}\":\n{seen}")
            seen += line
        return seen

    def finish(self, run):
        """run.sh's status and output once it has ended."""
        try:
            output, _ = run.communicate(timeout=DEADLINE_S)
        except subprocess.TimeoutExpired:
            run.kill()
            output, _ = run.communicate()
            self.fail(f"run.sh did not end:\n{output}")
        return run.returncode, output

    def agents(self):
        """The agents started, each with the lines it recorded."""
        records = self.path("records")
        return {int(name[len("agent-"):]): self.lines(os.path.join(records, name))
                for name in os.listdir(records) if name.startswith("agent-")}

    def window(self):
        return self.lines(self.path("records/center"))

    @staticmethod
    def lines(path):
        with open(path) as record:
            return record.read().splitlines()

    def assert_one_agent_stopped_and_gone(self, output):
        (agent, lines), = self.agents().items()
        self.assertEqual(lines, ["started", "TERM"], output)
        with self.assertRaises(ProcessLookupError, msg=f"agent {agent} still runs after run.sh:\n{output}"):
            os.kill(agent, 0)

    def test_the_agent_ends_before_the_script_when_the_window_ends(self):
        code, output = self.finish(self.run_script(window="exit:3"))
        self.assertEqual(code, 3, output)
        self.assertEqual(self.window(), ["shown on :99"])
        self.assert_one_agent_stopped_and_gone(output)

    def test_without_a_display_the_window_and_the_agent_end_the_same_way(self):
        code, output = self.finish(self.run_script(display=""))
        self.assertEqual(code, 0, output)
        self.assertRegex(self.window()[0], r"^shown on :\d+$", output)
        self.assert_one_agent_stopped_and_gone(output)

    def test_sigterm_to_the_script_ends_the_window_then_the_agent(self):
        run = self.run_script(window="wait")
        seen = self.read_until(run, "window shown")
        run.send_signal(signal.SIGTERM)
        code, output = self.finish(run)
        self.assertEqual(code, 0, seen + output)
        self.assertEqual(self.window(), ["shown on :99", "TERM"])
        self.assert_one_agent_stopped_and_gone(seen + output)

    def test_an_agent_that_ran_already_is_used_and_left_running(self):
        earlier = self.start([self.path("build/bin/TessaroAgent")])
        self.addCleanup(earlier.communicate)
        self.addCleanup(earlier.terminate)
        self.read_until(earlier, "agent listening")
        code, output = self.finish(self.run_script())
        self.assertEqual(code, 0, output)
        self.assertIn("TessaroAgent runs already", output)
        agents = self.agents()
        self.assertEqual(agents.pop(earlier.pid), ["started"], output)
        self.assertEqual(list(agents.values()), [["another agent runs"]], output)
        self.assertIsNone(earlier.poll())


if __name__ == "__main__":
    unittest.main()
