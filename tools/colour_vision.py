#!/usr/bin/env python3
"""Shows a screen as players with weak colour vision see it, and checks the boards' screws.

    tools/colour_vision.py OUT.png PICTURE.png [TOP BOTTOM]
    tools/colour_vision.py levels DRIVE OUT_DIR [--easier-ten] [--seed N] [NUMBER...]

The first writes, side by side at half size, the picture as it is, in greyscale, and as seen with
protanopia, deuteranopia and tritanopia (the full deficiencies, after Machado, Oliveira and
Fernandes, 2009). TOP and BOTTOM keep only those rows, in pixels of the picture.

The second opens each fixed level (or those NUMBERs) in the test driver DRIVE, as a player at that
level would, and pictures its start: the board as it stands still once the intro has ended, before
it turns by itself. --easier-ten takes levels 1 to 10 from the easier first ten, and --seed gives
the driver's seed, on which the screws' colours depend. Of every screw that a touch would pick there, it counts the
pixels of its colour's mark near the point that the driver gives. A screw that a touch would take
now, and whose head looks like the head of a screw of another colour on that board, in greyscale or
under one of the deficiencies, must show its mark; the check fails if one does not. Held screws
without a mark in sight are only named, since their ice, lock or key may stand over it. It writes OUT_DIR/level_NNN.png, the same
seen in the four ways as level_NNN_seen.png, and a line for each level.

Needs nothing beyond Python itself, so it is slow: some seconds a picture.
"""

import json
import os
import sqlite3
import subprocess
import struct
import sys
import tempfile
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


ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
# Heads that differ by less than this, in 0..255 sRGB units, are taken for one colour.
LEAST_HEAD_DISTANCE = 40
# A mark shows when so many of its pixels lie within REACH of the screw's point, over so many rows
# and columns at least: a top seen edge-on leaves a sliver of its mark, too thin to read.
LEAST_MARK_PIXELS = 16
LEAST_MARK_SPAN = 5
REACH = 30
# Of an unlit mark's own colour, give or take the edges' blending.
INK_TOLERANCE = 24
# The board counts as still when its screws stand where they stood in so many looks in a row, so
# far apart in seconds.
CALM_LOOKS = 4
LOOK_STEP = 0.25
# Buttons that close what stands between the home screen and a level, in order of preference.
CLOSERS = ("btnClose", "btnX", "btnBack", "btnGotIt", "tutorialButton", "gameBoosterTutorialButton",
           "btnClaim", "btnCollect",
           "_BtnContinue", "btnContinue", "btnOk", "btnPlay", "btnStart")


def screw_colours():
    """sRGB 0..255 of each colour's head and of its mark's ink, as the board paints them."""
    config = json.load(open(os.path.join(ASSETS, "config", "ColorConfig.json")))
    colours = {}
    for entry in config["objectColorConfigs"]:
        code = entry["dovezColor"].lstrip("#")
        base = [int(code[i:i + 2], 16) / 255 for i in (0, 2, 4)]
        if 0.299 * base[0] + 0.587 * base[1] + 0.114 * base[2] > 0.55:
            ink = [base[0] * 0.3, base[1] * 0.3, base[2] * 0.34]
        else:
            ink = [c + (1 - c) * 0.8 for c in base]
        colours[entry["colorType"]] = (tuple(round(c * 255) for c in base),
                                       tuple(round(c * 255) for c in ink))
    return colours


def seen_as(pixel, matrix):
    lin = [LINEAR[v] for v in pixel]
    return tuple(to_srgb(sum(r[i] * lin[i] for i in range(3))) for r in matrix)


def distance(a, b):
    return sum((x - y) ** 2 for x, y in zip(a, b)) ** 0.5


class Drive:
    """The test driver, one command a line."""

    def __init__(self, drive, data, level, easier_ten=False, seed=None):
        prefs = os.path.join(data, "prefs.db")
        with sqlite3.connect(prefs) as db:
            db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)")
            # The boosters shown already, so that no lesson stands over the board.
            unlocked = [(f"booster_unlock_{name}", "true")
                        for name in ("Drill", "Hammer", "Broom", "Magnet")]
            listed = [("scriptable_first_10_level", 1)] if easier_ten else []
            for key, value in ([("level", level), ("coin", 1250), ("live_system_left", 5)] +
                               unlocked + listed):
                db.execute("INSERT INTO prefs VALUES (?, ?)", (key, value))
        seeded = ["--seed", str(seed)] if seed is not None else []
        self.process = subprocess.Popen([drive, "--data", data] + seeded, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True)

    def do(self, command, **members):
        self.process.stdin.write(json.dumps(dict(members, do=command)) + "\n")
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline())

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=60)


def screw_places(look):
    return [(screw["x"], screw["y"]) for screw in look["board"]["screws"]]


def reach_board(drive):
    """Closes whatever comes first, a booster's lesson too, until the board has stood still and
    free for a second, and gives its look; None if it never does. After some seconds without a
    touch the board turns by itself, so the start is taken as soon as the camera has settled."""
    calm, places = 0, None
    for _ in range(360):
        look = drive.do("look")
        names = {button["name"]: button for button in look.get("buttons", [])}
        closer = next((names[name] for name in CLOSERS if name in names), None)
        playing = look.get("state") == "Playing" and not look.get("loading")
        if playing and not look["popups"] and not closer:
            calm = calm + 1 if screw_places(look) == places else 0
            places = screw_places(look)
            if calm == CALM_LOOKS:
                return look
        else:
            calm, places = 0, None
        if closer and (not playing or closer["name"] not in ("btnPlay", "btnStart")):
            drive.do("tap", x=closer["x"], y=closer["y"])
        drive.do("wait", seconds=LOOK_STEP)
    return None


def mark_pixels(width, height, channels, rows, screws, colours):
    """For each screw, how much of its mark's ink shows nearer to it than to any other of them:
    the pixels, and the fewer of the rows and the columns that they span."""
    found = []
    for screw in screws:
        ink = colours[screw["color"]][1]
        x, y = screw["x"], screw["y"]
        others = [(s["x"], s["y"]) for s in screws if s is not screw]
        pixels, spanned_rows, spanned_columns = 0, set(), set()
        for row in range(max(0, y - REACH), min(height, y + REACH + 1)):
            line = rows[row]
            for column in range(max(0, x - REACH), min(width, x + REACH + 1)):
                at = column * channels
                if distance(line[at:at + 3], ink) > INK_TOLERANCE:
                    continue
                mine = (column - x) ** 2 + (row - y) ** 2
                if all((column - ox) ** 2 + (row - oy) ** 2 >= mine for ox, oy in others):
                    pixels += 1
                    spanned_rows.add(row)
                    spanned_columns.add(column)
        found.append((pixels, min(len(spanned_rows), len(spanned_columns))))
    return found


def shows_mark(found):
    pixels, span = found
    return pixels >= LEAST_MARK_PIXELS and span >= LEAST_MARK_SPAN


def check_level(drive_path, out_dir, number, colours, easier_ten=False, seed=None):
    """A line for the level, and whether it passes."""
    with tempfile.TemporaryDirectory() as data:
        drive = Drive(drive_path, data, number, easier_ten, seed)
        try:
            still = reach_board(drive)
            if not still:
                return f"{number:3} the board was never reached, or never stood still", False
            drive.do("screenshot", path=os.path.join(out_dir, f"level_{number:03}.png"))
            look = drive.do("look")
            if screw_places(look) != screw_places(still):
                return f"{number:3} the board moved while it was pictured", False
            board = look["board"]
        finally:
            drive.close()
    with open(os.path.join(out_dir, f"level_{number:03}.json"), "w") as out:
        json.dump(board, out)
    return judge(out_dir, number, colours)


def judge(out_dir, number, colours, pictures=True):
    """Of the picture and the board that check_level left."""
    picture = os.path.join(out_dir, f"level_{number:03}.png")
    board = json.load(open(os.path.join(out_dir, f"level_{number:03}.json")))
    width, height, channels, rows = read_png(picture)
    shown = [s for s in board["screws"] if s["tappable"] and s["state"] == "Idle"]
    on_board = {s["color"] for s in board["screws"] if s["state"] == "Idle"}
    counts = mark_pixels(width, height, channels, rows, shown, colours)
    unmarked, faults = [], []
    for screw, found in zip(shown, counts):
        if shows_mark(found):
            continue
        unmarked.append(screw)
        # A held screw may stand under its ice, lock or key, which tint or hide its mark as they
        # are meant to: it is told, but only a screw that a touch would take now fails the check.
        if screw["blocked"]:
            continue
        head = colours[screw["color"]][0]
        for other in sorted(on_board - {screw["color"]}):
            for name, matrix in [("greyscale", GREY)] + list(SIMULATIONS.items()):
                if distance(seen_as(head, matrix), seen_as(colours[other][0], matrix)) < LEAST_HEAD_DISTANCE:
                    faults.append(f"screw {screw['id']} ({screw['color']}, no mark) looks like "
                                  f"{other} in {name}")
    if pictures:
        pixels = halved(width, height, channels, rows, 0, height)
        panels = [pixels, simulated(pixels, GREY)] + [simulated(pixels, m)
                                                      for m in SIMULATIONS.values()]
        write_png(os.path.join(out_dir, f"level_{number:03}_seen.png"), panels)
    line = (f"{number:3} {board['id']:20} {len(shown):3} in view, {len(shown) - len(unmarked):3} "
            f"with their mark")
    if unmarked:
        line += " (without: " + ", ".join(f"{s['id']} at {s['x']},{s['y']}" for s in unmarked) + ")"
    for fault in faults[:5]:
        line += "\n    ! " + fault
    return line, not faults


def check_levels(arguments):
    drive_path, out_dir, rest = arguments[0], arguments[1], list(arguments[2:])
    easier_ten = "--easier-ten" in rest
    if easier_ten:
        rest.remove("--easier-ten")
    seed = None
    if "--seed" in rest:
        at = rest.index("--seed")
        if at + 1 == len(rest) or not rest[at + 1].lstrip("-").isdigit():
            sys.exit("--seed needs a whole number")
        seed = int(rest[at + 1])
        del rest[at:at + 2]
    if not all(n.isdigit() and int(n) >= 1 for n in rest):
        sys.exit(f"level numbers are whole numbers from 1: {' '.join(rest)}")
    os.makedirs(out_dir, exist_ok=True)
    database = json.load(open(os.path.join(ASSETS, "config", "LevelDatabase.json")))
    listed = len(database["levels_Test" if easier_ten else "levels"])
    numbers = [int(n) for n in rest] or range(1, min(listed, 10) + 1 if easier_ten else listed + 1)
    colours = screw_colours()
    passed = True
    for number in numbers:
        line, sound = check_level(drive_path, out_dir, number, colours, easier_ten, seed)
        print(line, flush=True)
        passed &= sound
    return passed


def main():
    if len(sys.argv) >= 4 and sys.argv[1] == "levels":
        sys.exit(0 if check_levels(sys.argv[2:]) else 1)
    if len(sys.argv) not in (3, 5):
        sys.exit(__doc__)
    width, height, channels, rows = read_png(sys.argv[2])
    top, bottom = (int(sys.argv[3]), int(sys.argv[4])) if len(sys.argv) == 5 else (0, height)
    pixels = halved(width, height, channels, rows, max(0, top), min(height, bottom))
    panels = [pixels, simulated(pixels, GREY)] + [simulated(pixels, m) for m in SIMULATIONS.values()]
    write_png(sys.argv[1], panels)


if __name__ == "__main__":
    main()
