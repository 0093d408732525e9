#!/usr/bin/python3
"""Paints the skin's pictures from its names and sizes alone, into a build folder.

    paint_skin.py [--resources DIR] --out DIR
    paint_skin.py --backend PROGRAM --backend-out DIR

Reads the sheet descriptors and the image index below the resources folder (make_skinart.py
writes them) and writes below --out, at the same relative paths:
  - every sheet image, at the size its frames need, each frame painted inside its rectangle;
  - the bird strip;
  - the loose pictures the game names outside the index (LOOSE_PICTURES), particle textures among them.
With --backend (the local backend's program, whose `--pictures` lists what it serves) it paints
the pictures the local backend serves, below --backend-out at their paths.
Runs the same every time: the output bytes depend only on the inputs.
"""
import argparse
import hashlib
import io
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from PIL import Image  # noqa: E402

import skinbackend  # noqa: E402
import skinfamilies  # noqa: E402
import skinpainters  # noqa: E402
from skinlook import blank  # noqa: E402

SHEET_FOLDER = "assets_kestrune/gfx/imagesheets/"
BIRD = "assets_kestrune/gfx/animation/bird/"
MARGIN = 4

# Pictures the game names by a logical path that no sheet holds: drawn from the file at that
# path, at the file's size in points.
LOOSE_PICTURES = {
    "Default-Portrait@2x.png": (640, 960),
    "assets/gfx/particles/spark.png": (32, 32),
    "assets/gfx/hud/booster_token.png": (48, 48),
    "assets/gfx/hud/commons/increasemana.png": (32, 32),
    "assets/gfx/hud/rewardcards/card_gem01.png": (120, 160),
    "assets/gfx/hud/rewardcards/card_money01.png": (120, 160),
    "assets/gfx/hud/rewardcards/card_potionblue01.png": (120, 160),
    "assets/gfx/hud/rewardcards/card_potionred01.png": (120, 160),
    "assets/gfx/card_background_top.png": (160, 24),
    "assets/gfx/card_background_middle.png": (160, 24),
    "assets/gfx/card_background_bottom.png": (160, 24),
    # The rising sparks of the developer's effects scene.
    "assets/gfx/nosheet_backgrounds/hud_fightsparks01.png": (40, 64),
    "assets/gfx/nosheet_backgrounds/hud_fightsparks02.png": (40, 64),
    "assets/gfx/nosheet_backgrounds/hud_fightsparks03.png": (40, 64),
    # The toolkit's tab lines: one tab of a row of four across the 320-point screen.
    "assets/ui/btn_tab_big_active.png": (78, 44),
    "assets/ui/btn_tab_big_inactive.png": (78, 44),
    "assets/ui/btn_tab_small_active.png": (78, 34),
    "assets/ui/btn_tab_small_inactive.png": (78, 34),
}


def png_bytes(img):
    out = io.BytesIO()
    img.save(out, "PNG", compress_level=4)
    return out.getvalue()


def write(path, data):
    """Writes only when the content changed, so an unchanged picture keeps its time stamp."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    try:
        with open(path, "rb") as old:
            if old.read() == data:
                return
    except FileNotFoundError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "wb") as out:
        out.write(data)
    os.replace(tmp, path)


def frame_folders(index):
    """(sheet image path, frame number) -> the logical folder below "assets/gfx/" of that frame."""
    folders = {}
    for key, entry in sorted(index.items()):
        if not isinstance(entry, dict) or "sheet" not in entry:
            continue
        folder = os.path.dirname(key[len("assets/gfx/"):]) + "/"
        folders.setdefault((entry["sheet"], entry["sheetIndex"]), folder)
    return folders


def picture(name, folder, w, h):
    stem = os.path.splitext(name)[0]
    family, params = skinfamilies.classify(stem, folder)
    return skinpainters.paint(family, params, w, h, folder + stem)


def sheet_image(sheet, frames, folders):
    sheet_path = SHEET_FOLDER + sheet + ".png"
    single = len(frames) == 1 and frames[0][1] == 0 and frames[0][2] == 0
    extra = 0 if single else MARGIN
    width = max(x + w for _, x, _, w, _ in frames) + extra
    height = max(y + h for _, _, y, _, h in frames) + extra
    img = blank(width, height)
    for number, (name, x, y, w, h) in enumerate(frames, start=1):
        folder = folders.get((sheet_path, number), "misc/%s/" % sheet)
        img.paste(picture(name, folder, w, h), (x, y))
    return sheet_path, img


def bird_strip(frames):
    """Seven cells of a bird beating its wings, light against the sky."""
    from skinlook import Pen, finish_symbol, rgba
    width = max(x + w for _, x, _, w, _ in frames)
    height = max(y + h for _, _, y, _, h in frames)
    img = blank(width, height)
    for n, (_, x, y, w, h) in enumerate(frames):
        pen = Pen(w, h)
        lift = [0.0, -0.3, -0.5, -0.3, 0.0, 0.3, 0.15][n % 7]
        cy = h * 0.55
        pen.poly([(w * 0.5, cy), (w * 0.1, cy + lift * h), (w * 0.3, cy - h * 0.05)], fill=rgba((235, 235, 245)))
        pen.poly([(w * 0.5, cy), (w * 0.9, cy + lift * h), (w * 0.7, cy - h * 0.05)], fill=rgba((235, 235, 245)))
        pen.ellipse((w * 0.4, cy - h * 0.1, w * 0.6, cy + h * 0.1), fill=rgba((250, 250, 255)))
        img.paste(finish_symbol(pen.result(), w, h), (x, y))
    return img


def paint_client(resources, out):
    with open(os.path.join(resources, SHEET_FOLDER, "descriptors.json"), encoding="utf-8") as f:
        descriptors = json.load(f)
    with open(os.path.join(resources, "imagedata_kestrune.json"), encoding="utf-8") as f:
        index = json.load(f)
    folders = frame_folders(index)
    written = {}
    for sheet in sorted(descriptors, key=lambda s: int(s[len("sheet"):])):
        path, img = sheet_image(sheet, descriptors[sheet], folders)
        written[path] = png_bytes(img)
    with open(os.path.join(resources, BIRD, "descriptors.json"), encoding="utf-8") as f:
        bird = json.load(f)
    for strip, frames in sorted(bird.items()):
        # The strip lies beside its descriptor and, for the game's logical path, below "assets/gfx/".
        data = png_bytes(bird_strip(frames))
        written[BIRD + strip + ".png"] = data
        written[BIRD.replace("assets_kestrune/", "assets/") + strip + ".png"] = data
    for path, (w, h) in sorted(LOOSE_PICTURES.items()):
        folder = os.path.dirname(path[len("assets/gfx/"):]) + "/" if path.startswith("assets/gfx/") else ""
        written[path] = png_bytes(picture(os.path.basename(path), folder, w, h))
    for path, data in written.items():
        write(os.path.join(out, path), data)
    return written


def backend_pictures(program):
    return json.loads(subprocess.run([program, "--pictures"], check=True, capture_output=True, text=True).stdout)


def paint_backend(pictures, out):
    written = {}
    for entry in sorted(pictures, key=lambda e: e["path"]):
        for path, w, h in skinbackend.scaled_paths(entry):
            written[path] = png_bytes(skinbackend.paint(entry, w, h))
    for path, data in written.items():
        write(os.path.join(out, path), data)
    return written


def digest(written):
    h = hashlib.sha256()
    for path in sorted(written):
        h.update(path.encode() + b"\0" + hashlib.sha256(written[path]).digest())
    return h.hexdigest()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--resources", default=os.path.join(HERE, "..", "..", "resources"))
    parser.add_argument("--out")
    parser.add_argument("--backend")
    parser.add_argument("--backend-out")
    parser.add_argument("--stamp", help="file to write the output digest to when done")
    args = parser.parse_args()
    written = {}
    if args.out:
        written.update(paint_client(args.resources, args.out))
    if args.backend:
        pictures = backend_pictures(args.backend)
        written.update({"backend:" + k: v for k, v in paint_backend(pictures, args.backend_out).items()})
    if args.stamp:
        write(args.stamp, (digest(written) + "\n").encode())
    print("skinart: %d pictures" % len(written))


if __name__ == "__main__":
    main()
