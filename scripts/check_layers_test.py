#!/usr/bin/env python3
"""Tests of check_layers.py on small trees of its own."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402


def write_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as stream:
            stream.write(text)


class IncludeEdges(unittest.TestCase):
    def check(self, files):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, files)
            return check_layers.violations(root)

    def test_a_lower_library_reaching_up_is_named_with_its_include(self):
        found = self.check({
            "basictools/log/CLog.cpp": '#include "basictools/log/CLog.h"\n\n'
                                       '#include "tscc/src/Controller/params/ParamValue.h"\n',
        })
        self.assertEqual(found, [
            'basictools/log/CLog.cpp:3: #include "tscc/src/Controller/params/ParamValue.h": '
            "basictools may not use params"])

    def test_edges_down_the_layers_are_allowed_transitively(self):
        self.assertEqual(self.check({
            "tscc/src/Controller/core/A.cpp": '#include "basictools/core/CException.h"\n'
                                              '#include "tscc/src/StateControllers/B.h"\n',
            "tscc/src/StateControllers/B.h": '#include "velmarausblib/src/Device.h"\n',
        }), [])

    def test_test_support_stays_out_of_production_code(self):
        found = self.check({
            "velmarausblib/src/Device.cpp": '#include "velmarausblib/src/testing/ScriptedLibusb.h"\n',
            "velmarausblib/src/Device_test.cpp": '#include "velmarausblib/src/testing/ScriptedLibusb.h"\n'
                                                 '#include "simulator/testing/DeviceTestSupport.h"\n',
        })
        self.assertEqual(found, [
            'velmarausblib/src/Device.cpp:1: #include "velmarausblib/src/testing/ScriptedLibusb.h": '
            "velmarausblib may not use velmarausblib_testing"])

    def test_tests_may_use_the_test_support_of_lower_libraries(self):
        self.assertEqual(self.check({
            "tscc/src/Controller/params/P_test.cpp": '#include "basictools/testing/TestEnvironment.h"\n',
        }), [])

    def test_a_file_outside_every_library_is_reported(self):
        self.assertEqual(self.check({"stray/Thing.cpp": ""}),
                         ["stray/Thing.cpp: the file belongs to no library of the layer table"])


if __name__ == "__main__":
    unittest.main()
