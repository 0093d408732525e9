#!/usr/bin/env python3
"""Makes the skin's sprite-sheet descriptors and image index from the name lists in sheets.txt.

Writes, below the resources folder given as the only argument (default: ../../resources):
  assets_kestrune/gfx/imagesheets/descriptors.json  sheet name -> [[frame name, x, y, w, h], ...]
  assets_kestrune/gfx/animation/bird/descriptors.json  the bird strip
  imagedata_kestrune.json  logical image path -> index entry, plus "oneResolution"
Frames stand in character-code order of their names; the index's sheetIndex is that position.
"""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SHEET_FOLDER = "assets_kestrune/gfx/imagesheets/"
MARGIN, GAP, LIMIT = 4, 6, 1024
FIRST_SINGLE_PICTURE_SHEET = 95


def expand(token):
    """Shell-like brace expansion: a{1..3}b, a{x,y}b, nested left to right."""
    match = re.search(r"\{([^{}]*)\}", token)
    if not match:
        return [token]
    body = match.group(1)
    counted = re.fullmatch(r"(\d+)\.\.(\d+)", body)
    if counted:
        first, last = counted.groups()
        width = len(first) if first.startswith("0") else 0
        items = [str(n).zfill(width) for n in range(int(first), int(last) + 1)]
    else:
        items = body.split(",")
    head, tail = token[: match.start()], token[match.end():]
    return [word for item in items for word in expand(head + item + tail)]


def parse_size(text):
    w, h = text.split("x")
    return float(w), float(h)


def parse_frame(word, default):
    name, _, spec = word.partition("=")
    if "." not in name:
        name += ".png"
    size, place, shown = default, None, None
    if spec:
        spec, _, shown_text = spec.partition("/")
        spec, _, place_text = spec.partition("@")
        size = parse_size(spec)
        place = tuple(int(v) for v in place_text.split(",")) if place_text else None
        shown = parse_size(shown_text) if shown_text else None
    w, h = int(size[0]), int(size[1])
    return {"name": name, "w": w, "h": h, "place": place,
            "shown": shown or (w / 2, h / 2)}


def read_sheets(path):
    sheets = []
    for line in open(path, encoding="utf-8"):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        head, _, names = line.partition(":")
        fields = head.split()
        sheet, folders, default = fields[0], fields[1], parse_size(fields[2])
        by_name = {}
        for word in (word for token in names.split() for word in expand(token)):
            frame = parse_frame(word, default)
            # A later word with a size refines a name that a range already gave.
            if frame["name"] in by_name and "=" not in word:
                sys.exit(f"{sheet}: {frame['name']} stands twice")
            by_name[frame["name"]] = frame
        frames = sorted(by_name.values(), key=lambda f: f["name"].encode())
        folder_list = ["misc/%s/" % sheet] if folders == "-" else folders.split(",")
        sheets.append({"sheet": sheet, "folders": folder_list, "rtl": "rtl" in fields[3:], "frames": frames})
    return sheets


def overlaps(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw + GAP and bx < ax + aw + GAP and ay < by + bh + GAP and by < ay + ah + GAP


def pack(sheet):
    """Places the frames on shelves from the top-left corner, 6 pixels apart; fixed places first."""
    number = int(sheet["sheet"][len("sheet"):])
    frames = sheet["frames"]
    if number >= FIRST_SINGLE_PICTURE_SHEET:
        assert len(frames) == 1, sheet["sheet"]
        frames[0]["rect"] = (0, 0, frames[0]["w"], frames[0]["h"])
        return
    placed = [(f["place"][0], f["place"][1], f["w"], f["h"]) for f in frames if f["place"]]
    for f in frames:
        if f["place"]:
            f["rect"] = (f["place"][0], f["place"][1], f["w"], f["h"])
    x, y, shelf = MARGIN, MARGIN, 0
    for f in (reversed(frames) if sheet["rtl"] else frames):
        if f["place"]:
            continue
        while True:
            if x + f["w"] > LIMIT - 10:
                x, y, shelf = MARGIN, y + shelf + GAP, 0
            rect = (x, y, f["w"], f["h"])
            blocking = [p for p in placed if overlaps(rect, p)]
            if not blocking:
                break
            x = max(p[0] + p[2] for p in blocking) + GAP
        if y + f["h"] > LIMIT - 8:
            sys.exit(f"{sheet['sheet']}: the frames do not fit into {LIMIT} x {LIMIT} pixels")
        f["rect"] = rect
        placed.append(rect)
        x += f["w"] + GAP
        shelf = max(shelf, f["h"])


def number_text(value):
    return int(value) if float(value).is_integer() else value


def main():
    resources = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "resources")
    sheets = read_sheets(os.path.join(HERE, "sheets.txt"))
    descriptors, index = {}, {"oneResolution": True}
    for sheet in sheets:
        pack(sheet)
        descriptors[sheet["sheet"]] = [[f["name"], *f["rect"]] for f in sheet["frames"]]
        for position, f in enumerate(sheet["frames"], start=1):
            for folder in sheet["folders"]:
                key = "assets/gfx/" + folder + f["name"]
                if key in index:
                    sys.exit(f"{key} stands on two sheets")
                index[key] = {"category": folder.split("/")[0], "preload": True,
                              "frameWidth": number_text(f["shown"][0]), "frameHeight": number_text(f["shown"][1]),
                              "sheet": SHEET_FOLDER + sheet["sheet"] + ".png", "sheetIndex": position}
    # The bird strip is cut into cells of the index's frame size; it lies on no sheet.
    index["assets/gfx/animation/bird/anim_birdie.png"] = {"category": "animation", "preload": True,
                                                          "frameWidth": 24, "frameHeight": 24}
    bird = {"anim_birdie": [["anim_birdie%02d.png" % n, 24 * (n - 1), 0, 24, 24] for n in range(1, 8)]}

    def write(relative, data):
        path = os.path.join(resources, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            json.dump(data, out, separators=(",", ":"), sort_keys=True)
            out.write("\n")

    write(SHEET_FOLDER + "descriptors.json", descriptors)
    write("assets_kestrune/gfx/animation/bird/descriptors.json", bird)
    write("imagedata_kestrune.json", index)
    frames = sum(len(s["frames"]) for s in sheets)
    print(f"{len(sheets)} sheets, {frames} frames, {len(index) - 1} index rows")


if __name__ == "__main__":
    main()
