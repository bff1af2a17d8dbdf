#!/usr/bin/env python3
"""Tests of check_format.py on a small repository of its own."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_format  # noqa: E402

STYLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".clang-format")
FORMATTED = "int Twice(int value)\n{\n    return value * 2;\n}\n"
UNFORMATTED = "int Twice(int value) {\n  return value*2;\n}\n"


class CheckFormat(unittest.TestCase):
    def check(self, files, *options):
        with tempfile.TemporaryDirectory() as root:
            shutil.copy(STYLE, os.path.join(root, ".clang-format"))
            for path, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as stream:
                    stream.write(text)
            subprocess.run(["git", "init", "-q", root], check=True)
            subprocess.run(["git", "-C", root, "add", "."], check=True)
            code = check_format.main([root, *options])
            return code, check_format.unformatted(root, check_format.tracked_sources(root))

    def test_a_badly_formatted_file_fails_the_check_and_is_named(self):
        code, wrong = self.check({"lib/Good.cpp": FORMATTED, "lib/Bad.cpp": UNFORMATTED})
        self.assertEqual(code, 1)
        self.assertEqual(wrong, ["lib/Bad.cpp"])

    def test_formatted_files_and_third_party_code_pass(self):
        code, wrong = self.check({"lib/Good.h": FORMATTED, "thirdparty/Other.cpp": UNFORMATTED})
        self.assertEqual((code, wrong), (0, []))

    def test_fix_formats_the_files_in_place(self):
        code, wrong = self.check({"lib/Bad.cpp": UNFORMATTED}, "--fix")
        self.assertEqual((code, wrong), (0, []))


if __name__ == "__main__":
    unittest.main()
