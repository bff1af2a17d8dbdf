"""Test support of the scripts' own tests: a scratch folder with a copy of some scripts, and stand-in
programs written in Python."""
import os
import shutil
import sys
import tempfile
import textwrap

SCRIPTS = os.path.dirname(os.path.abspath(__file__))


def write_program(path, body):
    """An executable Python program at path with the (indented) body."""
    with open(path, "w") as program:
        program.write(f"#!{sys.executable}\n" + textwrap.dedent(body))
    os.chmod(path, 0o755)


def copy_scripts(test, prefix, names):
    """A scratch folder, removed after the test, with the named scripts in its scripts/ folder."""
    folder = tempfile.mkdtemp(prefix=prefix)
    test.addCleanup(shutil.rmtree, folder, True)
    os.makedirs(os.path.join(folder, "scripts"))
    for name in names:
        shutil.copy(os.path.join(SCRIPTS, name), os.path.join(folder, "scripts"))
    return folder
