#!/usr/bin/env python3
"""Shows a screen as players with weak colour vision see it.

    tools/colour_vision.py OUT.png PICTURE.png [TOP BOTTOM]

Writes, side by side at half size, the picture as it is, in greyscale, and as seen with
protanopia, deuteranopia and tritanopia (the full deficiencies, after Machado, Oliveira and
Fernandes, 2009). TOP and BOTTOM keep only those rows, in pixels of the picture. Needs nothing
beyond Python itself, so it is slow: some seconds a picture.
"""

import struct
import sys
import zlib

SIMULATIONS = {
    "protanopia": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779), (-0.078411, 0.930809, 0.147602),
                   (0.004733, 0.691367, 0.303900)),
}
GREY = ((0.2126, 0.7152, 0.0722),) * 3
LINEAR_STEPS = 4096


def to_linear(value):
    c = value / 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def to_srgb(linear):
    c = 12.92 * linear if linear <= 0.0031308 else 1.055 * linear ** (1 / 2.4) - 0.055
    return max(0, min(255, round(c * 255)))


LINEAR = [to_linear(v) for v in range(256)]
SRGB = [to_srgb(i / (LINEAR_STEPS - 1)) for i in range(LINEAR_STEPS)]


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path} is no PNG")
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                sys.exit(f"{path}: only 8-bit RGB or RGBA without interlacing")
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                corner = previous[i - channels] if i >= channels else 0
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(row)
        previous = row
    return width, height, channels, rows


def halved(width, height, channels, rows, top, bottom):
    """RGB pixels at half size, each the mean of four."""
    out = []
    for y in range(top, bottom - 1, 2):
        a, b = rows[y], rows[y + 1]
        line = []
        for x in range(0, width - 1, 2):
            i, j = x * channels, (x + 1) * channels
            line.append(tuple((a[i + c] + a[j + c] + b[i + c] + b[j + c]) // 4 for c in range(3)))
        out.append(line)
    return out


def simulated(pixels, matrix):
    cache, out = {}, []
    for line in pixels:
        new = []
        for pixel in line:
            seen = cache.get(pixel)
            if seen is None:
                lin = [LINEAR[v] for v in pixel]
                seen = tuple(
                    SRGB[max(0, min(LINEAR_STEPS - 1,
                                    round((r[0] * lin[0] + r[1] * lin[1] + r[2] * lin[2]) *
                                          (LINEAR_STEPS - 1))))] for r in matrix)
                cache[pixel] = seen
            new.append(seen)
        out.append(new)
    return out


def write_png(path, panels):
    height = len(panels[0])
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for panel in panels:
            for pixel in panel[y]:
                raw.extend(pixel)
    width = sum(len(panel[0]) for panel in panels)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(bytes(raw), 6)))
        out.write(chunk(b"IEND", b""))


def main():
    if len(sys.argv) not in (3, 5):
        sys.exit(__doc__)
    width, height, channels, rows = read_png(sys.argv[2])
    top, bottom = (int(sys.argv[3]), int(sys.argv[4])) if len(sys.argv) == 5 else (0, height)
    pixels = halved(width, height, channels, rows, max(0, top), min(height, bottom))
    panels = [pixels, simulated(pixels, GREY)] + [simulated(pixels, m) for m in SIMULATIONS.values()]
    write_png(sys.argv[1], panels)


if __name__ == "__main__":
    main()
