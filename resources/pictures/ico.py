#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Packs PNG pictures of a square icon into one Windows icon file, each size as a PNG entry.

    ico.py OUT.ico SMALLEST.png ... LARGEST.png

Windows takes the size it needs from the file: 16 and 32 pixels for lists and title bars, 48
for the desktop, 256 for large views. The bytes depend on the PNGs only.
"""
import struct
import sys


def png_size(data):
    """Width and height from a PNG's header chunk."""
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise SystemExit("not a PNG")
    return struct.unpack(">II", data[16:24])


def main():
    out, pngs = sys.argv[1], sys.argv[2:]
    pictures = [open(name, "rb").read() for name in pngs]
    header = struct.pack("<HHH", 0, 1, len(pictures))
    directory, offset = b"", 6 + 16 * len(pictures)
    for data in pictures:
        width, height = png_size(data)
        if width != height or width > 256:
            raise SystemExit("an icon is square and at most 256 pixels")
        # A size of 256 is written as 0; 32 bits per pixel, one plane.
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32,
                                 len(data), offset)
        offset += len(data)
    with open(out, "wb") as file:
        file.write(header + directory + b"".join(pictures))


main()
