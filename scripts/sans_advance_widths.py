#!/usr/bin/env python3
"""Prints the advance widths of the printable ASCII characters of a TrueType font, in font
units, with its units per em: the table cli/legend_text_width.cpp holds for DejaVu Sans.

    scripts/sans_advance_widths.py /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
"""
import struct
import sys


def tables(data):
    count = struct.unpack(">H", data[4:6])[0]
    found = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        found[tag.decode()] = (offset, length)
    return found


def glyph_of(data, cmap_offset, code):
    count = struct.unpack(">H", data[cmap_offset + 2:cmap_offset + 4])[0]
    for i in range(count):
        platform, encoding, offset = struct.unpack(
            ">HHI", data[cmap_offset + 4 + 8 * i:cmap_offset + 12 + 8 * i])
        sub = cmap_offset + offset
        if platform == 3 and encoding == 1 and struct.unpack(">H", data[sub:sub + 2])[0] == 4:
            segments = struct.unpack(">H", data[sub + 6:sub + 8])[0] // 2
            ends = sub + 14
            starts = ends + 2 * segments + 2
            deltas = starts + 2 * segments
            ranges = deltas + 2 * segments
            for s in range(segments):
                end = struct.unpack(">H", data[ends + 2 * s:ends + 2 * s + 2])[0]
                start = struct.unpack(">H", data[starts + 2 * s:starts + 2 * s + 2])[0]
                if start <= code <= end:
                    delta = struct.unpack(">h", data[deltas + 2 * s:deltas + 2 * s + 2])[0]
                    range_offset = struct.unpack(">H", data[ranges + 2 * s:ranges + 2 * s + 2])[0]
                    if range_offset == 0:
                        return (code + delta) & 0xFFFF
                    at = ranges + 2 * s + range_offset + 2 * (code - start)
                    glyph = struct.unpack(">H", data[at:at + 2])[0]
                    return (glyph + delta) & 0xFFFF if glyph else 0
    return 0


def main():
    data = open(sys.argv[1], "rb").read()
    found = tables(data)
    units_per_em = struct.unpack(">H", data[found["head"][0] + 18:found["head"][0] + 20])[0]
    metrics = struct.unpack(">H", data[found["hhea"][0] + 34:found["hhea"][0] + 36])[0]
    hmtx = found["hmtx"][0]

    def advance(glyph):
        glyph = min(glyph, metrics - 1)
        return struct.unpack(">H", data[hmtx + 4 * glyph:hmtx + 4 * glyph + 2])[0]

    print("units per em", units_per_em)
    widths = [advance(glyph_of(data, found["cmap"][0], code)) for code in range(32, 127)]
    for row in range(0, len(widths), 12):
        print("    " + " ".join(f"{w}," for w in widths[row:row + 12]))


main()
