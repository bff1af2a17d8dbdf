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


# A small table: "top" is built from two folders.
TABLE = [
    ("base", "base", []),
    ("side", "side", []),
    ("middle", "middle", ["base"]),
    (("top", "extra/top"), "top", ["middle", "side_testing"]),
]


class Table(unittest.TestCase):
    def test_a_library_or_folder_given_twice_and_an_unknown_edge_are_named(self):
        self.assertEqual(check_layers.table_errors([
            ("a", "lib", []), ("b", "lib", ["nothing"]), (("c", "a"), "other", ["lib"])]), [
            "lib: listed twice in the layer table (give its one entry every folder)",
            "a: the folder of two entries of the layer table",
            "lib: may include nothing, which is no library of the layer table"])

    def test_the_project_table_names_each_library_and_folder_once(self):
        self.assertEqual(check_layers.table_errors(), [])

    def test_every_folder_of_a_library_belongs_to_it(self):
        self.assertEqual(check_layers.node_of("jucevelmaralib/src/widgets/TextLayout/TextLayout.cpp"),
                         "smallwidgets")
        self.assertEqual(check_layers.node_of("jucevelmaralib/src/widgets/TextLayout/TextLayout_test.cpp"),
                         "smallwidgets_tests")


class Picture(unittest.TestCase):
    def test_each_library_stands_on_the_lowest_layer_above_what_it_may_include(self):
        self.assertEqual(check_layers.layers(TABLE), {"base": 0, "side": 0, "middle": 1, "top": 2})

    def test_a_cycle_is_refused(self):
        with self.assertRaisesRegex(ValueError, "cycle: a -> b -> a"):
            check_layers.layers([("a", "a", ["b"]), ("b", "b", ["a"])])

    def test_the_layers_are_drawn_top_down_with_the_folders_of_a_shared_library(self):
        self.assertEqual(check_layers.picture(TABLE), "\n".join([
            "layer | libraries, each on the lowest layer above every library it may include",
            "    2 |  top*",
            "    1 |  middle",
            "    0 |  base  side",
            "* top: one library of the folders",
            "      top",
            "      extra/top"]) + "\n")

    def test_a_long_layer_wraps_under_itself(self):
        table = [(f"f{i}", "library_with_a_long_name_" + str(i), []) for i in range(5)]
        lines = check_layers.picture(table).split("\n")
        self.assertEqual(lines[1:4], [
            "    0 |  library_with_a_long_name_0  library_with_a_long_name_1  library_with_a_long_name_2",
            "      |  library_with_a_long_name_3  library_with_a_long_name_4",
            ""])


DOCUMENT = "\n".join([
    "# Architecture",
    check_layers.PICTURE_START,
    "```text",
    "an old picture",
    "```",
    check_layers.PICTURE_END,
    check_layers.TABLE_SECTION,
    "| layer | folder | library |",
    "|---|---|---|",
    "| 0 | `thirdparty/juce` | `juce` |",
    "| 7 | `middle/` | `middle` |",
    "| 9 | `extra/top`, `extra/main.cpp` | `top` |",
    "## Elsewhere",
    "| 5 | `middle` | a table of another kind |",
    ""])


class DocumentedPicture(unittest.TestCase):
    def write(self, root, text):
        os.makedirs(os.path.join(root, "docs"))
        with open(os.path.join(root, check_layers.PICTURE_DOCUMENT), "w", encoding="utf-8") as stream:
            stream.write(text)

    def test_the_picture_and_the_layer_column_follow_the_table(self):
        text = check_layers.with_picture(DOCUMENT, TABLE)
        self.assertIn("```text\n" + check_layers.picture(TABLE) + "```\n" + check_layers.PICTURE_END, text)
        self.assertIn("| 0 | `thirdparty/juce` |", text)
        self.assertIn("| 1 | `middle/` | `middle` |", text)
        self.assertIn("| 2 | `extra/top`, `extra/main.cpp` | `top` |", text)
        self.assertIn("| 5 | `middle` | a table of another kind |", text)

    def test_a_stale_document_fails_with_the_command_that_mends_it_and_passes_after(self):
        with tempfile.TemporaryDirectory() as root:
            self.write(root, DOCUMENT)
            found = check_layers.picture_differences(root, TABLE)
            self.assertIn("-an old picture", found)
            self.assertIn("-| 7 | `middle/` | `middle` |", found)
            self.assertIn("python3 scripts/check_layers.py --write-picture .", found[-1])
            check_layers.write_picture(root, TABLE)
            self.assertEqual(check_layers.picture_differences(root, TABLE), [])

    def test_a_document_without_the_markers_is_named(self):
        with tempfile.TemporaryDirectory() as root:
            self.write(root, "# Architecture\n")
            found = check_layers.picture_differences(root, TABLE)
            self.assertEqual(len(found), 1)
            self.assertIn("no lines", found[0])


if __name__ == "__main__":
    unittest.main()
