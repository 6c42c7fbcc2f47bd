#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes a binary PPM (P6, 8 bits) as an XPM array for C++ with every colour in hex.

    xpm.py NAME < picture.ppm > NAME.xpm

The program builds its window icon from these arrays: Qt reads XPM without its image
plugins, and hex colours leave nothing to a colour-name table.
"""
import string
import sys


def tokens(data):
    """The PPM header's four fields, skipping comments; returns them and the pixel offset."""
    fields, i = [], 0
    while len(fields) < 4:
        while data[i:i + 1].isspace():
            i += 1
        if data[i:i + 1] == b"#":
            while data[i:i + 1] != b"\n":
                i += 1
            continue
        start = i
        while not data[i:i + 1].isspace():
            i += 1
        fields.append(data[start:i])
    return fields, i + 1


def main():
    name = sys.argv[1]
    data = sys.stdin.buffer.read()
    (magic, width, height, depth), offset = tokens(data)
    if magic != b"P6" or depth != b"255":
        sys.exit("expected an 8-bit binary PPM")
    width, height = int(width), int(height)
    pixels = data[offset:offset + width * height * 3]
    colours = [pixels[i:i + 3].hex().upper() for i in range(0, len(pixels), 3)]
    palette = sorted(set(colours))
    alphabet = string.ascii_letters + string.digits + ".+@#$%&*=-;>,')!~^/(_:<[]{}|"
    per_pixel = 1 if len(palette) <= len(alphabet) else 2
    codes = [alphabet[i] if per_pixel == 1 else alphabet[i // len(alphabet)] + alphabet[i % len(alphabet)]
             for i in range(len(palette))]
    code = dict(zip(palette, codes))
    out = ["/* XPM */", f"static const char* const {name}[] = {{",
           f'    "{width} {height} {len(palette)} {per_pixel}",']
    out += [f'    "{code[c]} c #{c}",' for c in palette]
    for y in range(height):
        row = "".join(code[c] for c in colours[y * width:(y + 1) * width])
        out.append(f'    "{row}",')
    out.append("};")
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
