"""The pictures the local backend serves, chosen by their path's folder and painted from the
record that names them (a card template's id, race and rarity; a quest's region; ...)."""
import math
import os
import re

from PIL import Image, ImageDraw

import skinicons
import skinpainters
from skinicons import Box
from skinlook import (GOLD, GOLD_LIGHT, NIGHT, OUTLINE_DARK, RACE_WORDS, RACES, RARITIES, Pen, darker, finish_symbol,
                      font, lighter, mix, panel, radial, rgba, ring, rng, shadowed, textured, vignette, word)

RACE_SYMBOLS = {"dwarf": "race_dwarf", "elf": "race_elf", "orc": "race_orc", "neutral": "race_neutral",
                "undead": "race_undead"}


def race_of(entry):
    return RACE_WORDS.get(str(entry.get("race", "")).lower(), "neutral")


def portrait(w, h, entry):
    """A card's portrait: a field in the race's colour with a pattern of its own, the race's
    symbol, the card's initial, and a rim in the rarity's colour."""
    seed_name = "card:" + entry.get("id", entry["path"])
    r = rng(seed_name)
    race = race_of(entry)
    colour = RACES[race]
    hue = mix(colour, (r.randint(0, 256), r.randint(0, 256), r.randint(0, 256)), 0.25)
    img = textured(w, h, lighter(hue, 0.1), darker(hue, 0.6), seed_name, 10)
    pen = Pen(w, h)
    # A pattern of rays or rings, turned and counted by the template.
    rays = 5 + r.randint(0, 8)
    turn = r.uniform(0, math.pi)
    cx, cy = w * r.uniform(0.35, 0.65), h * r.uniform(0.3, 0.5)
    for i in range(rays):
        a = turn + 2 * math.pi * i / rays
        pen.poly([(cx, cy), (cx + math.cos(a) * w * 1.2, cy + math.sin(a) * h * 1.2),
                  (cx + math.cos(a + 0.2) * w * 1.2, cy + math.sin(a + 0.2) * h * 1.2)],
                 fill=rgba(lighter(hue, 0.3), 40))
    img.alpha_composite(pen.result())
    img.alpha_composite(radial(w, h, lighter(hue, 0.5), 0.5, 1.4, cx=cx / w, cy=cy / h, rx=0.45, ry=0.35))
    side = int(min(w, h) * 0.62)
    sym = skinpainters.symbol_picture(RACE_SYMBOLS[race], side, side)
    img.alpha_composite(sym, (int(cx - side / 2), int(min(h - side, max(0, cy - side / 2)))))
    name = str(entry.get("name") or entry.get("id") or "?")
    initial = name.strip()[:1].upper() or "?"
    word(img, initial, (w * 0.04, h * 0.62, w * 0.4, h * 0.95), lighter(colour, 0.5))
    rarity = str(entry.get("rarity", "common")).lower()
    img.alpha_composite(ring(w, h, RARITIES.get(rarity, RARITIES["common"]), rim_width=max(3, w // 24)))
    return img


def creature(w, h, entry, boss=False):
    seed_name = ("boss:" if boss else "enemy:") + entry["path"]
    r = rng(seed_name)
    colour = (r.randint(90, 200), r.randint(40, 120), r.randint(40, 120))
    img = radial(w, h, colour, 0.8, 1.2) if not boss else textured(w, h, darker(colour, 0.3), darker(colour, 0.8),
                                                                     seed_name, 10)
    pen = Pen(w, h)
    b = Box((w * 0.12, h * 0.1, w * 0.88, h * 0.95))
    pen.ellipse(b.r(0.15, 0.05, 0.85, 0.6), fill=rgba(colour))
    pen.poly(b.ps([(0.0, 1.0), (0.15, 0.5), (0.5, 0.4), (0.85, 0.5), (1.0, 1.0)]), fill=rgba(darker(colour, 0.2)))
    horns = r.randint(0, 3)
    for k in range(horns):
        u = 0.25 + 0.5 * k / max(1, horns - 1) if horns > 1 else 0.5
        pen.poly(b.ps([(u - 0.06, 0.15), (u + (u - 0.5) * 0.3, -0.05), (u + 0.06, 0.15)]), fill=rgba((230, 220, 190)))
    pen.ellipse(b.r(0.3, 0.25, 0.44, 0.36), fill=rgba((255, 220, 60)))
    pen.ellipse(b.r(0.56, 0.25, 0.7, 0.36), fill=rgba((255, 220, 60)))
    img.alpha_composite(finish_symbol(pen.result(), w, h))
    if boss:
        img.alpha_composite(ring(w, h, GOLD, rim_width=max(3, w // 24)))
    return img


def quest_background(w, h, entry):
    return skinpainters.background(w, h, ["forest", "mountain", "city", "water"][region_of(entry) % 4], entry["path"])


def region_of(entry):
    found = re.search(r"(\d+)", os.path.basename(entry["path"]))
    return int(found.group(1)) - 1 if found else 0


def map_tile(w, h, entry):
    found = re.search(r"map(\d+)_tile(\d+)", entry["path"])
    region, number = (int(found.group(1)), int(found.group(2))) if found else (1, 1)
    return skinpainters.tile(w, h, number + 4 * (region - 1), "maptile%d" % number)


def quest_button(w, h, entry):
    stem = os.path.splitext(os.path.basename(entry["path"]))[0]
    if stem.endswith("_border"):
        return skinpainters.frame(w, h, "circle")
    if stem.endswith("_fill"):
        return skinpainters.fill(w, h, "circle", "special")
    if stem.endswith("_highlight"):
        return skinpainters.effect(w, h, "glow", "gold", name=stem)
    return skinpainters.medallion(w, h, "fight")


def booster(w, h, entry):
    r = rng("booster:" + entry["path"])
    colour = [(150, 70, 200), (60, 120, 210), (210, 120, 40)][region_of(entry) % 3]
    img = panel(w, h, (lighter(colour, 0.1), darker(colour, 0.6)), rim=GOLD, rim_width=max(3, w // 20))
    side = int(min(w, h) * 0.6)
    fan = skinpainters.card_fan(side, side, 2, "booster%d" % r.randint(0, 1000))
    img.alpha_composite(fan, ((w - side) // 2, (h - side) // 2))
    return img


def banner(w, h, entry):
    stem = os.path.splitext(os.path.basename(entry["path"]))[0]
    colour = {"promo_gemshop": (150, 70, 200), "promo_questmap": (50, 130, 80)}.get(stem, (60, 90, 170))
    img = panel(w, h, (lighter(colour, 0.1), darker(colour, 0.7)), rim=GOLD, rim_width=max(2, h // 16))
    symbol = "gem" if "gem" in stem else "map" if "map" in stem else "chest"
    side = int(h * 0.76)
    img.alpha_composite(skinpainters.symbol_picture(symbol, side, side), (int(w * 0.04), (h - side) // 2))
    img.alpha_composite(skinpainters.effect(w, h, "sparkle", "white", name=stem))
    return img


def animation_picture(w, h, entry):
    stem = os.path.splitext(os.path.basename(entry["path"]))[0]
    kind = ("explosion" if "hit" in stem or "fall" in stem else "sparkle" if "reward" in stem or "gold" in stem
            else "ring" if "portal" in stem else "glow")
    colour = "blue" if "mana" in stem or "gem" in stem else "red" if "stamina" in stem else "gold"
    return skinpainters.effect(w, h, kind, colour, name=stem)


# The client asks for a picture at its scale factor; the list's size is the picture at factor 4.
FACTORS = (1, 2, 4)
LARGEST = 512


def scaled_paths(entry):
    """(path with "@factor", width, height) for each factor, at most LARGEST pixels a side (the
    client grows a smaller picture into its box)."""
    stem, ext = os.path.splitext(entry["path"])
    w, h = int(entry.get("w", 64)), int(entry.get("h", 64))
    for factor in FACTORS:
        k = factor / 4 / max(1.0, max(w, h) * factor / 4 / LARGEST)
        yield "%s@%d%s" % (stem, factor, ext), max(4, int(round(w * k))), max(4, int(round(h * k)))


def paint(entry, w, h):
    folder = entry["path"].split("/")[-2] if "/" in entry["path"] else ""
    painter = {"cards": portrait, "enemies": lambda w, h, e: creature(w, h, e),
               "bosses": lambda w, h, e: creature(w, h, e, True), "backgrounds": quest_background,
               "boosters": booster, "promotions": banner, "animations": animation_picture}.get(folder)
    if folder == "maps":
        painter = map_tile if "_tile" in entry["path"] else quest_button
    if painter is None:
        painter = lambda w, h, e: skinpainters.medallion(w, h, "star")  # noqa: E731
    img = painter(w, h, entry).convert("RGBA")
    if entry.get("variant", "").endswith("sw"):
        img = skinpainters.recolour(img, "grey")
    return img
