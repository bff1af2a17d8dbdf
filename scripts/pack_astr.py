#!/usr/bin/env python3
"""Packs PNG frames into one ".astr" image strip.

Usage: pack_astr.py <output.astr> <frame.png>...

The strip holds the magic "ASTR", a reserved word (0), the frame count, the frame width and height
(unsigned 32-bit little-endian), one absolute file offset per frame, then the frames' PNG data in
the order given. Every frame must be a PNG of the same size.
"""
import os
import struct
import sys
import tempfile

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_size(data, name):
    """The width and height of a PNG from its IHDR chunk."""
    if len(data) < 24 or data[:8] != PNG_SIGNATURE or data[12:16] != b"IHDR":
        raise ValueError(f"{name} is not a PNG image")
    return struct.unpack(">II", data[16:24])


def pack(frames):
    """The bytes of a strip holding the frames (a list of (name, PNG bytes))."""
    if not frames:
        raise ValueError("a strip needs at least one frame")
    sizes = {png_size(data, name) for name, data in frames}
    if len(sizes) != 1:
        raise ValueError("frames differ in size: " + ", ".join(f"{w}x{h}" for w, h in sorted(sizes)))
    width, height = sizes.pop()
    offset = 20 + 4 * len(frames)
    table = b""
    for _, data in frames:
        table += struct.pack("<I", offset)
        offset += len(data)
    if offset > 0xFFFFFFFF:
        raise ValueError("the frames do not fit in a strip (offsets are 32-bit)")
    header = b"ASTR" + struct.pack("<IIII", 0, len(frames), width, height)
    return header + table + b"".join(data for _, data in frames)


def write_atomically(path, data):
    folder = os.path.dirname(os.path.abspath(path))
    handle, temporary = tempfile.mkstemp(dir=folder, prefix=".astr-")
    try:
        with os.fdopen(handle, "wb") as out:
            out.write(data)
            out.flush()
            os.fsync(out.fileno())
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    frames = []
    for name in argv[2:]:
        with open(name, "rb") as frame:
            frames.append((name, frame.read()))
    try:
        write_atomically(argv[1], pack(frames))
    except ValueError as error:
        print(f"pack_astr: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
