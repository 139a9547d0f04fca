#!/usr/bin/env python3
"""Writes the stand-in images of the example shot (examples/shot.aec) at the composition's size,
1440 x 1080: the plate (sky over sea, the horizon in the middle), the foreground sequence (a boat
crossing the sea, one frame per frame of the shot, 0001 to 0096, premultiplied over black) and
the depth pass. Flat colours in rows that repeat, so each file compresses to a few kilobytes.

    python3 packaging/make_example_images.py [EXAMPLES_FOLDER]
"""
import os
import struct
import sys
import zlib

WIDTH, HEIGHT = 1440, 1080
HORIZON = HEIGHT // 2
FRAMES = 96


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png(path, colour_type, rows, palette=None):
    """rows: one bytes object per line (samples, or palette indices for colour type 3); a
    palette is a list of (red, green, blue, alpha)."""
    raw = bytearray()
    previous = None
    for row in rows:
        # The "Up" filter turns a line equal to the one above into zeros.
        if previous is not None and row == previous:
            raw += b"\x02" + bytes(len(row))
        else:
            raw += b"\x00" + row
        previous = row
    data = b"\x89PNG\r\n\x1a\n" + chunk(
        b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, colour_type, 0, 0, 0))
    if palette is not None:
        data += chunk(b"PLTE", b"".join(bytes(entry[:3]) for entry in palette))
        if any(entry[3] != 255 for entry in palette):
            data += chunk(b"tRNS", bytes(entry[3] for entry in palette))
    data += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(data)


def mix(a, b, t):
    return bytes(round(x + (y - x) * t) for x, y in zip(a, b))


def background():
    """Palette rows: bands of 60 lines of one colour each, sky above the horizon, sea below."""
    sky_top, sky_low = (70, 120, 180), (190, 210, 225)
    sea_high, sea_low = (40, 95, 120), (15, 45, 70)
    palette, rows = [], []
    for y in range(HEIGHT):
        if y < HORIZON:
            colour = mix(sky_top, sky_low, (y // 60 * 60) / HORIZON)
        else:
            colour = mix(sea_high, sea_low, ((y - HORIZON) // 60 * 60) / (HEIGHT - HORIZON))
        entry = tuple(colour) + (255,)
        if entry not in palette:
            palette.append(entry)
        rows.append(bytes((palette.index(entry),)) * WIDTH)
    return rows, palette


# Premultiplied over black: transparent black, the hull, the wake at half cover.
FOREGROUND_PALETTE = [(0, 0, 0, 0), (60, 40, 30, 255), (110, 110, 110, 128)]


def foreground(frame):
    """A boat, hull and wake, crossing from x 200 to 1200 just below the horizon, transparent
    elsewhere."""
    left = 200 + (1200 - 200) * (frame - 1) // (FRAMES - 1) - 60
    empty = bytes(WIDTH)
    rows = []
    for y in range(HEIGHT):
        if 560 <= y < 590:    # hull
            index, start, end = 1, left, left + 120
        elif 590 <= y < 600:  # wake
            index, start, end = 2, left - 80, left + 120
        else:
            rows.append(empty)
            continue
        start, end = max(start, 0), min(end, WIDTH)
        rows.append(empty[:start] + bytes((index,)) * (end - start) + empty[end:])
    return rows


def depth():
    """Grey: far (white) above the horizon, nearer (darker) towards the bottom."""
    rows = []
    for y in range(HEIGHT):
        value = 255 if y < HORIZON else 255 - (y - HORIZON) // 60 * 60 * 255 // (HEIGHT - HORIZON)
        rows.append(bytes((value,)) * WIDTH)
    return rows


def main(argv):
    folder = argv[0] if argv else os.path.join(os.path.dirname(__file__), "..", "examples")
    rows, palette = background()
    png(os.path.join(folder, "shot_background.png"), 3, rows, palette)
    for frame in range(1, FRAMES + 1):
        png(os.path.join(folder, "shot_fg_%04d.png" % frame), 3, foreground(frame),
            FOREGROUND_PALETTE)
    png(os.path.join(folder, "shot_zdepth.png"), 0, depth())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
