#!/usr/bin/env python3
"""Draws Pelloro's icon and writes it as a Windows .ico file, or as PNG files in a
freedesktop icon theme folder.

The icon is the product's badge in the light colour scheme: a square with rounded
corners (radius 0.28 x size), filled with a linear gradient from the primary colour
at the top-left corner to the tertiary colour at the bottom-right corner, with a
white, extra bold capital H in its centre (font size 0.62 x size). Every size is
drawn for itself, anti-aliased by supersampling, so small sizes stay crisp.

Images: 16, 24, 32, 48, 64, 128 and 256 pixels square, 32 bits per pixel (alpha).
Up to 128 pixels they are stored as bitmaps, the 256-pixel one as PNG, as Windows
expects them. Only the standard library is used.

Usage: make_icon.py OUTPUT.ico
       make_icon.py --hicolor FOLDER    (writes FOLDER/NxN/apps/pelloro.png for each size)
"""

import os
import struct
import sys
import zlib

SIZES = (16, 24, 32, 48, 64, 128, 256)
PRIMARY = (0x44, 0x5A, 0xA3)   # light scheme's primary colour
TERTIARY = (0x7A, 0x50, 0x78)  # light scheme's tertiary colour
LETTER = (0xFF, 0xFF, 0xFF)    # the scheme's on-primary colour
CORNER_RADIUS = 0.28
FONT_SIZE = 0.62
# The H of an extra bold (weight 800) sans-serif face, in units of the font size.
CAP_HEIGHT = 0.72
LETTER_WIDTH = 0.62
STEM_WIDTH = 0.17
BAR_HEIGHT = 0.14
BAR_CENTRE = 0.52  # from the baseline, in units of the cap height
SUBSAMPLES = 4


def inside_badge(x, y, size):
    radius = CORNER_RADIUS * size
    if not (0.0 <= x <= size and 0.0 <= y <= size):
        return False
    corner_x = min(max(x, radius), size - radius)
    corner_y = min(max(y, radius), size - radius)
    return (x - corner_x) ** 2 + (y - corner_y) ** 2 <= radius * radius


def letter_boxes(size):
    """The H as three rectangles (left, top, right, bottom), centred in the badge."""
    font = FONT_SIZE * size
    height = CAP_HEIGHT * font
    width = LETTER_WIDTH * font
    stem = STEM_WIDTH * font
    bar = BAR_HEIGHT * font
    left = (size - width) / 2.0
    top = (size - height) / 2.0
    right = left + width
    bottom = top + height
    bar_middle = bottom - BAR_CENTRE * height
    return (
        (left, top, left + stem, bottom),
        (right - stem, top, right, bottom),
        (left, bar_middle - bar / 2.0, right, bar_middle + bar / 2.0),
    )


def draw(size):
    """Rows of (red, green, blue, alpha) tuples, top row first."""
    boxes = letter_boxes(size)
    step = 1.0 / SUBSAMPLES
    offsets = [(index + 0.5) * step for index in range(SUBSAMPLES)]
    samples = SUBSAMPLES * SUBSAMPLES
    rows = []
    for row in range(size):
        pixels = []
        for column in range(size):
            badge = 0
            letter = 0
            for dy in offsets:
                y = row + dy
                for dx in offsets:
                    x = column + dx
                    if inside_badge(x, y, size):
                        badge += 1
                        if any(l <= x < r and t <= y < b for (l, t, r, b) in boxes):
                            letter += 1
            if badge == 0:
                pixels.append((0, 0, 0, 0))
                continue
            t = min(max((column + 0.5 + row + 0.5) / (2.0 * size), 0.0), 1.0)
            fill = [PRIMARY[i] + (TERTIARY[i] - PRIMARY[i]) * t for i in range(3)]
            share = letter / badge
            colour = [round(fill[i] + (LETTER[i] - fill[i]) * share) for i in range(3)]
            pixels.append((colour[0], colour[1], colour[2], round(255 * badge / samples)))
        rows.append(pixels)
    return rows


def png(rows):
    size = len(rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(value for pixel in row for value in pixel) for row in rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def bitmap(rows):
    size = len(rows)
    # The height counts the colour image and the transparency mask below it.
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        line = bytearray(mask_stride)
        for column, pixel in enumerate(row):
            if pixel[3] == 0:
                line[column // 8] |= 0x80 >> (column % 8)
        mask += line
    return header + colour + bytes(mask)


def icon(sizes):
    images = [(size, png(draw(size)) if size >= 256 else bitmap(draw(size))) for size in sizes]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b""
    for size, data in images:
        edge = 0 if size >= 256 else size
        entries += struct.pack("<BBBBHHII", edge, edge, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return directory + entries + b"".join(data for _, data in images)


def write_hicolor(folder, sizes):
    for size in sizes:
        apps = os.path.join(folder, f"{size}x{size}", "apps")
        os.makedirs(apps, exist_ok=True)
        with open(os.path.join(apps, "pelloro.png"), "wb") as output:
            output.write(png(draw(size)))


def main(arguments):
    if len(arguments) == 3 and arguments[1] == "--hicolor":
        write_hicolor(arguments[2], SIZES)
        return 0
    if len(arguments) != 2:
        sys.stderr.write("usage: make_icon.py OUTPUT.ico | make_icon.py --hicolor FOLDER\n")
        return 2
    with open(arguments[1], "wb") as output:
        output.write(icon(SIZES))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
