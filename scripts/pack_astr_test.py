#!/usr/bin/env python3
"""Tests of pack_astr.py: the strip layout and the refusals."""
import os
import struct
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pack_astr  # noqa: E402


def png(width, height, tail=b""):
    return pack_astr.PNG_SIGNATURE + struct.pack(">I", 13) + b"IHDR" + struct.pack(">II", width, height) + tail


class PackAstrTest(unittest.TestCase):
    def test_layout_holds_header_offsets_and_frames_in_order(self):
        first, second = png(4, 3, b"first"), png(4, 3, b"second!")
        strip = pack_astr.pack([("a.png", first), ("b.png", second)])
        magic, reserved, count, width, height = struct.unpack("<4sIIII", strip[:20])
        self.assertEqual((magic, reserved, count, width, height), (b"ASTR", 0, 2, 4, 3))
        offsets = struct.unpack("<II", strip[20:28])
        self.assertEqual(offsets, (28, 28 + len(first)))
        self.assertEqual(strip[offsets[0]:offsets[1]], first)
        self.assertEqual(strip[offsets[1]:], second)

    def test_refuses_frames_of_different_sizes_and_non_png_files(self):
        with self.assertRaisesRegex(ValueError, "frames differ in size: 4x3, 5x3"):
            pack_astr.pack([("a.png", png(4, 3)), ("b.png", png(5, 3))])
        with self.assertRaisesRegex(ValueError, "b.jpg is not a PNG image"):
            pack_astr.pack([("a.png", png(4, 3)), ("b.jpg", b"\xff\xd8\xff" + bytes(30))])
        with self.assertRaisesRegex(ValueError, "at least one frame"):
            pack_astr.pack([])

    def test_main_writes_the_strip_file(self):
        with tempfile.TemporaryDirectory() as folder:
            frame = os.path.join(folder, "f.png")
            with open(frame, "wb") as out:
                out.write(png(2, 2))
            output = os.path.join(folder, "s.astr")
            self.assertEqual(pack_astr.main(["pack_astr.py", output, frame, frame]), 0)
            with open(output, "rb") as strip:
                self.assertEqual(struct.unpack("<I", strip.read(12)[8:])[0], 2)
            self.assertEqual(sorted(os.listdir(folder)), ["f.png", "s.astr"])


if __name__ == "__main__":
    unittest.main()
