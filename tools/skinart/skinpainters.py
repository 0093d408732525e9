"""One painter per picture family of skinfamilies; each returns an RGBA picture of exactly w x h."""
import math

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFilter

import skinicons
from skinicons import Box
from skinlook import (FILLS, GOLD, GOLD_DARK, GOLD_LIGHT, NIGHT, NIGHT_DEEP, NIGHT_LIGHT, OUTLINE_DARK, RACES,
                      RARITIES, STEEL, WHITE, Pen, alpha_of, blank, darker, finish_symbol, grey, lighter, mix, noise,
                      outlined, panel, periodic_noise, radial, radius_for, rgba, ring, rng, shadowed, textured,
                      vertical_gradient, vignette, with_alpha, word)

COLOURS = {"gold": GOLD, "blue": (80, 150, 255), "red": (236, 70, 50), "orange": (250, 140, 40),
           "white": (255, 255, 255), "green": (90, 210, 90), "violet": (170, 90, 230), "yellow": (250, 214, 60),
           "steel": STEEL, "night": NIGHT, "grey": (90, 94, 104)}


def symbol_picture(symbol, w, h, state="", mark=None, colour=None):
    """An icon: the symbol centred in its box with the icon treatment; the state recolours it."""
    pen = Pen(w, h)
    side = min(w, h)
    pad = max(1, side * 0.08)
    box = Box(((w - side) / 2 + pad, (h - side) / 2 + pad, (w + side) / 2 - pad, (h + side) / 2 - pad))
    if colour:
        skinicons.SYMBOLS[symbol](pen, box, COLOURS[colour])
    else:
        skinicons.SYMBOLS[symbol](pen, box)
    if mark:
        small = Box(box.r(0.5, 0.5, 1.0, 1.0))
        skinicons.SYMBOLS[mark](pen, small)
    layer = pen.result()
    if state in ("grey", "inactive", "off", "locked"):
        layer = recolour(layer, "grey" if state == "grey" else "dim")
    elif state in ("pressed", "down"):
        layer = recolour(layer, "dark")
    if state == "glow":
        # A halo around the symbol that leaves the symbol itself clear, for it is drawn over it.
        halo = glow_of(layer, GOLD)
        inside = alpha_of(layer).point(lambda v: 255 - v * 200 // 255)
        halo.putalpha(ImageChops.multiply(alpha_of(halo), inside).point(lambda v: v * 200 // 255))
        return halo
    return finish_symbol(layer, w, h)


def recolour(layer, how):
    arr = np.asarray(layer, np.float32).copy()
    lum = arr[:, :, 0] * 0.3 + arr[:, :, 1] * 0.59 + arr[:, :, 2] * 0.11
    if how == "grey":
        for i in range(3):
            arr[:, :, i] = lum * 0.85
    elif how == "dim":
        for i in range(3):
            arr[:, :, i] = (arr[:, :, i] * 0.35 + lum * 0.65) * 0.6
    else:
        arr[:, :, :3] *= 0.7
    return Image.fromarray(np.clip(arr, 0, 255).astype(np.uint8), "RGBA")


def glow_of(layer, colour, spread=None):
    """A soft halo in the shape of the layer, as a highlight drawn behind or over it."""
    w, h = layer.size
    spread = spread or max(2, min(w, h) / 10)
    a = alpha_of(layer).filter(ImageFilter.MaxFilter(3)).filter(ImageFilter.GaussianBlur(spread))
    a = a.point(lambda v: min(255, int(v * 1.6)))
    return with_alpha(lighter(colour, 0.3), a)


def shape_box(w, h, shape):
    """The box and corner radius of a button shape, inside the picture with room for a shadow."""
    if shape == "circle":
        side = min(w, h) - 4
        return ((w - side) / 2, (h - side) / 2 - 1, (w + side) / 2, (h + side) / 2 - 1), side / 2
    if shape == "pill":
        return (2, 2, w - 3, h - 4), (h - 6) / 2
    return (2, 2, w - 3, h - 4), radius_for(w, h)


def fill(w, h, shape, style):
    top, bottom = FILLS[style]
    if shape == "circle":
        pen = Pen(w, h)
        b, _ = shape_box(w, h, shape)
        pen.ellipse(b, fill=rgba(OUTLINE_DARK))
        pen.ellipse((b[0] + 2, b[1] + 2, b[2] - 2, b[3] - 2), fill=(255, 255, 255, 255))
        mask = alpha_of(pen.result())
        grad = vertical_gradient(w, h, top, bottom)
        out = with_alpha(OUTLINE_DARK, ImageChops.subtract(alpha_of(pen.result()), mask))
        grad.putalpha(mask)
        out.alpha_composite(grad)
        return shadowed(out, 1, 2, 1.5, 0.45)
    b, r = shape_box(w, h, shape)
    return panel(w, h, (top, bottom), rim=None, radius=r, shadow=True)


def frame(w, h, shape, icons=()):
    _, r = shape_box(w, h, shape)
    rim = max(2, min(w, h) // (7 if shape == "pill" else 12))
    out = ring(w, h, GOLD, rim_width=rim, radius=r, ellipse=shape == "circle")
    for symbol, u, v, size in icons:
        side = max(1, int(round(size * h)))
        out.alpha_composite(symbol_picture(symbol, side, side), (int(round(u * w - side / 2)), int(round(v * h - side / 2))))
    return out


def locked(w, h, shape):
    out = fill(w, h, shape, "inactive")
    side = int(min(w, h) * 0.55)
    lock = symbol_picture("lock", side, side)
    out.alpha_composite(lock, ((w - side) // 2, (h - side) // 2))
    return out


def glow(w, h, shape):
    b, r = shape_box(w, h, shape)
    pen = Pen(w, h)
    if shape == "circle":
        pen.ellipse(b, outline=rgba(GOLD_LIGHT), width=max(2, min(w, h) / 10))
    else:
        pen.rrect(b, r, outline=rgba(GOLD_LIGHT), width=max(2, min(w, h) / 10))
    return glow_of(pen.result(), GOLD_LIGHT, max(1.5, min(w, h) / 16))


def icon(w, h, symbol, state="", mark=None, colour=None):
    return symbol_picture(symbol, w, h, state, mark, colour)


# --- nine-slice boxes ---

NINE_STYLES = {
    "large": dict(fill=None, rim=GOLD, alpha=0),
    "large_alpha": dict(fill=FILLS["panel"], rim=GOLD, alpha=150),
    "iron": dict(fill=((52, 60, 80), (30, 34, 48)), rim=STEEL, alpha=240),
    "info": dict(fill=((30, 46, 86), (18, 28, 56)), rim=(120, 160, 220), alpha=235),
    "white": dict(fill=None, rim=(235, 235, 240), alpha=0),
    "yellow": dict(fill=None, rim=(250, 214, 60), alpha=0),
    # The notice popups draw these pieces in front of their texts: a rim with nothing inside.
    "promo": dict(fill=None, rim=GOLD, alpha=0),
    "slice": dict(fill=FILLS["panel"], rim=GOLD_DARK, alpha=235),
}


def nine(w, h, style, cell, pointer=False, name=""):
    """One piece of a box: the whole box is drawn three pieces wide and the piece cut out of it."""
    col, row = cell
    cw, ch = max(w, h), max(w, h)
    if style.startswith("glow_"):
        colour = COLOURS[style[5:]] if style[5:] in COLOURS else GOLD
        big = blank(3 * cw, 3 * ch)
        pen = Pen(3 * cw, 3 * ch, 1)
        inset = cw * 0.5
        pen.rrect((inset, inset, 3 * cw - inset, 3 * ch - inset), cw * 0.6, outline=rgba(lighter(colour, 0.4)),
                  width=max(2, cw * 0.14))
        big = glow_of(pen.result(), colour, cw * 0.16)
        big.alpha_composite(pen.result())
    else:
        s = NINE_STYLES[style]
        size = (3 * cw, 3 * ch)
        rim_width = max(1, int(cw * (0.22 if style in ("white", "yellow") else 0.3)))
        if s["fill"] is None:
            big = ring(size[0], size[1], s["rim"], rim_width=rim_width, radius=cw * 0.9, inset=1)
        else:
            big = panel(size[0], size[1], s["fill"], rim=s["rim"], rim_width=rim_width, radius=cw * 0.9,
                        alpha=s["alpha"], shadow=False, inset=1)
            if style == "iron":
                rivet = Pen(size[0], size[1])
                for cx, cy in ((cw * 0.55, ch * 0.55), (size[0] - cw * 0.55, ch * 0.55),
                               (cw * 0.55, size[1] - ch * 0.55), (size[0] - cw * 0.55, size[1] - ch * 0.55)):
                    r = max(1.5, cw * 0.12)
                    rivet.ellipse((cx - r, cy - r, cx + r, cy + r), fill=rgba(lighter(STEEL, 0.4)))
                big.alpha_composite(rivet.result())
    x = [0, cw + (cw - w) // 2, 3 * cw - w][col]
    y = [0, ch + (ch - h) // 2, 3 * ch - h][row]
    piece = big.crop((x, y, x + w, y + h))
    if pointer:
        pen = Pen(w, h)
        rim = NINE_STYLES.get(style, {}).get("rim", GOLD)
        # The pointer stands out of the edge towards the box's target.
        pts = {(1, 0): [(w * 0.3, h * 0.45), (w * 0.5, 0), (w * 0.7, h * 0.45)],
               (2, 1): [(w * 0.55, h * 0.3), (w, h * 0.5), (w * 0.55, h * 0.7)],
               (1, 2): [(w * 0.3, h * 0.55), (w * 0.5, h), (w * 0.7, h * 0.55)],
               (0, 1): [(w * 0.45, h * 0.3), (0, h * 0.5), (w * 0.45, h * 0.7)]}.get(cell)
        if pts:
            pen.poly(pts, fill=rgba(NINE_STYLES["info"]["fill"][0]), outline=rgba(rim), width=2)
            piece.alpha_composite(pen.result())
    return piece


# --- bars ---

def bar(w, h, colour):
    c = COLOURS.get(colour, GOLD)
    pen = Pen(w, h)
    r = min(h / 2, 12)
    pen.rrect((0, 0, w, h), r, fill=rgba(darker(c, 0.4)))
    pen.rrect((0, 0, w, h * 0.85), r, fill=rgba(c))
    pen.rrect((1, 0, w - 1, max(1, h * 0.4)), r, fill=rgba(lighter(c, 0.45)))
    return pen.result()


def bar_trough(w, h, part):
    if part == "whole":
        whole = panel(w, h, ((10, 14, 30), (24, 32, 60)), rim=GOLD_DARK, rim_width=2, radius=h / 2 - 2)
        return whole
    big_w = max(3 * w, 90)
    whole = panel(big_w, h, ((10, 14, 30), (24, 32, 60)), rim=GOLD, rim_width=max(2, h // 8),
                  radius=min(h / 2 - 2, w - 2))
    x = {"left": 0, "middle": (big_w - w) // 2, "right": big_w - w}[part]
    return whole.crop((x, 0, x + w, h))


def bar_marker(w, h):
    pen = Pen(w, h)
    pen.poly([(w * 0.5, h * 0.98), (w * 0.15, h * 0.45), (w * 0.85, h * 0.45)], fill=rgba(GOLD))
    pen.ellipse((w * 0.1, h * 0.05, w * 0.9, h * 0.05 + w * 0.8), fill=rgba(GOLD))
    pen.ellipse((w * 0.3, h * 0.05 + w * 0.2, w * 0.7, h * 0.05 + w * 0.6), fill=rgba(NIGHT))
    return finish_symbol(pen.result(), w, h)


def knob(w, h):
    pen = Pen(w, h)
    pen.ellipse((3, 3, w - 4, h - 5), fill=rgba(GOLD))
    pen.ellipse((w * 0.3, h * 0.28, w * 0.7, h * 0.66), fill=rgba(lighter(GOLD, 0.4)))
    return finish_symbol(pen.result(), w, h)


def sliced(w, h, part, active):
    style = "active" if active else "default"
    big_w = w * 3 if part != "center" else w + 80
    whole = panel(big_w, h, FILLS[style], rim=GOLD_LIGHT if active else GOLD, radius=min(h / 2 - 3, 20))
    x = {"left": 0, "center": (big_w - w) // 2, "right": big_w - w}[part]
    return whole.crop((x, 0, x + w, h))


def separator(w, h):
    pen = Pen(w, h)
    mid = h / 2
    pen.poly([(0, mid), (w * 0.5, mid - max(1, h * 0.25)), (w, mid), (w * 0.5, mid + max(1, h * 0.25))],
             fill=rgba(GOLD))
    d = min(h * 0.45, w * 0.05)
    pen.poly([(w / 2 - d, mid), (w / 2, mid - d), (w / 2 + d, mid), (w / 2, mid + d)], fill=rgba(GOLD_LIGHT))
    return shadowed(pen.result(), 0, 1, 1, 0.5)


def ornament(w, h, side):
    pen = Pen(w, h)
    lw = max(2, min(w, h) * 0.07)
    if side in ("left", "right"):
        pts = [(w * 0.9, h * 0.1), (w * 0.3, h * 0.3), (w * 0.6, h * 0.5), (w * 0.3, h * 0.7), (w * 0.9, h * 0.9)]
        if side == "right":
            pts = [(w - x, y) for x, y in pts]
    else:
        pts = [(w * 0.05, h * 0.7), (w * 0.25, h * 0.3), (w * 0.5, h * 0.6), (w * 0.75, h * 0.3), (w * 0.95, h * 0.7)]
    pen.line(pts, fill=rgba(GOLD), width=lw)
    for x, y in pts[1::2]:
        r = lw * 1.2
        pen.ellipse((x - r, y - r, x + r, y + r), fill=rgba(GOLD_LIGHT))
    return finish_symbol(pen.result(), w, h)


def header(w, h, state):
    fills = {"idle": FILLS["panel"], "active": FILLS["active"], "highlight": FILLS["special"]}
    rim = {"idle": GOLD_DARK, "active": GOLD, "highlight": GOLD_LIGHT}[state]
    return panel(w, h, fills[state], rim=rim, radius=radius_for(w, h))


def bar_background(w, h, edge, clear=0):
    """A bar's strip, its gold line on `edge`; a `clear` share of the height above a top edge stays
    see-through."""
    top = round(h * clear)
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    strip = textured(w, h - top, (26, 36, 70), (12, 18, 38), "bar" + edge, 5)
    strip.putalpha(228)
    out.paste(strip, (0, top))
    pen = Pen(w, h, 1)
    lw = max(3, (h - top) // 20)
    y = h - lw if edge == "bottom" else top
    pen.rrect((0, y, w, y + lw), 0, fill=rgba(GOLD))
    pen.rrect((0, y + (lw if edge == "top" else -2), w, y + (lw + 2 if edge == "top" else 0)), 0,
              fill=rgba(OUTLINE_DARK))
    out.alpha_composite(pen.result())
    return out


def panel_picture(w, h, tint, translucent, name="", tile=None):
    if tint == "night":
        f = FILLS["panel"]
    elif tint == "grey":
        f = ((64, 70, 86), (34, 38, 50))
    else:
        c = COLOURS[tint]
        f = (darker(c, 0.5), darker(c, 0.75))
    if w <= 4 or h <= 4:
        out = Image.new("RGBA", (w, h), rgba(f[1], 170 if translucent else 255))
        return out
    if tile:
        # The top, middle and bottom of a tiled panel: edges only where the panel ends.
        out = textured(w, h, f[0], f[1], name, 4)
        d = ImageDraw.Draw(out)
        if tile == "top":
            d.rectangle((0, 0, w, 2), fill=rgba(GOLD))
        if tile == "bottom":
            d.rectangle((0, h - 3, w, h), fill=rgba(GOLD))
        d.rectangle((0, 0, 2, h), fill=rgba(GOLD))
        d.rectangle((w - 3, 0, w, h), fill=rgba(GOLD))
        return out
    return panel(w, h, f, rim=GOLD_DARK if not translucent else None, alpha=170 if translucent else 240)


def tab(w, h, active):
    """A tab: rounded upper corners, open at the bottom edge; the chosen one lit, with a gold rim."""
    r = radius_for(w, h)
    tall = panel(w, h + r + 4, FILLS["active" if active else "inactive"], rim=GOLD if active else STEEL,
                 radius=r, shadow=False)
    return tall.crop((0, 0, w, h))


def drum(w, h, part):
    if part == "mask":
        out = blank(w, h)
        arr = np.zeros((h, w, 4), np.uint8)
        t = np.abs(np.linspace(-1, 1, h))[:, None]
        arr[:, :, :3] = NIGHT_DEEP
        arr[:, :, 3] = (np.clip((t - 0.3) / 0.7, 0, 1) * 230).astype(np.uint8)
        return Image.fromarray(arr, "RGBA")
    if part == "highlight":
        return panel(w, h, ((60, 80, 140), (40, 56, 100)), rim=GOLD, alpha=120, radius=6)
    if part == "selection":
        return Image.new("RGBA", (w, h), rgba(GOLD))
    return panel(w, h, FILLS["panel"], rim=GOLD_DARK)


def mode_button(w, h, symbol, on):
    out = panel(w, h, FILLS["active" if on else "inactive"], rim=GOLD if on else (110, 110, 120))
    side = int(min(w, h) * 0.62)
    sym = symbol_picture(symbol, side, side, "" if on else "inactive")
    out.alpha_composite(sym, ((w - side) // 2, (h - side) // 2))
    return out


def round_button(w, h, symbol):
    pen = Pen(w, h)
    pen.ellipse((4, 4, w - 6, h - 8), fill=rgba(GOLD))
    pen.ellipse((12, 12, w - 14, h - 16), fill=rgba((150, 30, 30)))
    pen.ellipse((18, 16, w - 20, h * 0.5), fill=rgba((200, 70, 60)))
    out = finish_symbol(pen.result(), w, h)
    side = int(min(w, h) * 0.5)
    out.alpha_composite(symbol_picture(symbol, side, side), ((w - side) // 2, (h - side) // 2 - 2))
    return out


# --- cards ---

def card_frame(w, h, half, rarity):
    """One half of a card's frame in the rarity's colour: a rim with a clear window, and a dark
    translucent band for the texts the card draws (the name at the top, the stats at the bottom)."""
    c = RARITIES[rarity]
    big = ring(w, 2 * h, c, rim_width=max(6, w // 22), radius=radius_for(w, 2 * h))
    part = big.crop((0, 0, w, h)) if half == "top" else big.crop((0, h, w, 2 * h))
    band_h = int(h * 0.2)
    rim = max(6, w // 22) + 4
    y = rim if half == "top" else h - band_h - rim - 2
    band = panel(w - 2 * rim, band_h, (darker(c, 0.6), darker(c, 0.8)), rim=lighter(c, 0.2), rim_width=2,
                 alpha=215, shadow=False)
    part.alpha_composite(band, (rim, y))
    # A gem of the rarity in the middle of the outer edge.
    pen = Pen(w, h)
    gy = 2 if half == "top" else h - 24
    skinicons.gem(pen, Box((w / 2 - 12, gy, w / 2 + 12, gy + 22)), lighter(c, 0.2))
    part.alpha_composite(finish_symbol(pen.result(), w, h))
    return part


def card_back(w, h, name):
    out = textured(w, h, (40, 34, 90), (16, 14, 44), name, 8)
    pen = Pen(w, h)
    r = radius_for(w, h)
    cx, cy = w / 2, h / 2
    for i in range(4):
        s = (0.42 - i * 0.09) * min(w, h)
        pen.poly([(cx, cy - s * 1.3), (cx + s, cy), (cx, cy + s * 1.3), (cx - s, cy)],
                 outline=rgba(GOLD if i % 2 == 0 else GOLD_DARK), width=max(1, w / 60))
    skinicons.star(pen, Box((cx - w * 0.12, cy - w * 0.12, cx + w * 0.12, cy + w * 0.12)), GOLD_LIGHT)
    out.alpha_composite(pen.result())
    mask = Pen(w, h)
    mask.rrect((1, 1, w - 2, h - 3), r, fill=(255, 255, 255, 255))
    out.putalpha(alpha_of(mask.result()))
    out.alpha_composite(ring(w, h, GOLD, rim_width=max(3, w // 24), radius=r))
    return out


def slot(w, h, kind, race):
    colour = RACES.get(race, STEEL) if race else STEEL
    out = panel(w, h, (darker(colour, 0.7), darker(colour, 0.85)), rim=darker(colour, 0.1) if race else (90, 100, 124),
                rim_width=max(2, w // 30), alpha=150)
    symbol = {"locked": "lock", "skull": "skull", "question": "help", "race": "race_" + (race or "neutral")}.get(kind)
    if symbol:
        side = int(min(w, h) * 0.5)
        sym = symbol_picture(symbol, side, side)
        if kind == "race":
            sym.putalpha(alpha_of(sym).point(lambda v: v * 150 // 255))
        out.alpha_composite(sym, ((w - side) // 2, (h - side) // 2))
    return out


def piece_cells(count):
    cols = {2: 1, 4: 2, 6: 2, 10: 2}.get(count, 2)
    return cols, math.ceil(count / cols)


def piece(w, h, count, number, missing):
    """A piece of a card as an overlay: an owned piece is clear with a gold seam, a missing one
    a dark veil with a puzzle mark."""
    pen = Pen(w, h)
    if missing:
        pen.rrect((1, 1, w - 2, h - 2), 4, fill=(8, 12, 28, 200), outline=rgba(GOLD_DARK), width=2)
        side = min(w, h) * 0.4
        skinicons.puzzle(pen, Box(((w - side) / 2, (h - side) / 2, (w + side) / 2, (h + side) / 2)), (120, 120, 130))
    else:
        pen.rrect((1, 1, w - 2, h - 2), 4, fill=(255, 230, 150, 18), outline=rgba(GOLD), width=2)
    return pen.result()


def piece_sheet(w, h, count, kind):
    cols, rows = piece_cells(count)
    pen = Pen(w, h)
    if kind == "gold":
        pen.rrect((2, 2, w - 3, h - 3), radius_for(w, h), fill=(255, 210, 90, 70), outline=rgba(GOLD_LIGHT), width=4)
    for c in range(1, cols):
        pen.line([(w * c / cols, 4), (w * c / cols, h - 4)], fill=rgba(GOLD), width=3)
    for r in range(1, rows):
        pen.line([(4, h * r / rows), (w - 4, h * r / rows)], fill=rgba(GOLD), width=3)
    pen.rrect((2, 2, w - 3, h - 3), radius_for(w, h), outline=rgba(GOLD), width=3)
    return shadowed(pen.result(), 1, 1, 1, 0.5)


def card_glow(w, h, colour):
    c = COLOURS.get(colour, GOLD)
    pen = Pen(w, h)
    m = min(w, h) * 0.1
    pen.rrect((m, m, w - m, h - m), radius_for(w, h), outline=rgba(lighter(c, 0.4)), width=m * 0.6)
    return glow_of(pen.result(), c, m * 0.6)


def card_outline(w, h, colour, round=False):
    c = COLOURS.get(colour, GOLD)
    return ring(w, h, c, rim_width=max(3, min(w, h) // 16), ellipse=round)


def reward_card(w, h, symbol):
    out = card_back(w, h, "reward" + symbol)
    veil = panel(w, h, ((30, 40, 76), (16, 22, 44)), rim=GOLD, alpha=235)
    out.alpha_composite(veil)
    side = int(min(w, h) * 0.66)
    out.alpha_composite(symbol_picture(symbol, side, side), ((w - side) // 2, (h - side) // 2))
    return out


def stats_overlay(w, h):
    return panel(w, h, ((10, 14, 30), (6, 8, 20)), rim=GOLD_DARK, alpha=190, rim_width=2)


def card_fan(w, h, count, name):
    out = blank(w, h)
    cw, ch = int(min(w * 0.5, h * 0.7 * 0.72)), int(min(h * 0.7, w * 0.5 / 0.72))
    for i in range(count + 1):
        card = card_back(cw, ch, name + str(i))
        angle = (i - count / 2) * 14
        rot = card.rotate(-angle, expand=True, resample=Image.BICUBIC)
        x = int(w / 2 - rot.size[0] / 2 + (i - count / 2) * cw * 0.35)
        y = int(h / 2 - rot.size[1] / 2)
        out.alpha_composite(rot, (max(0, min(w - rot.size[0], x)), max(0, min(h - rot.size[1], y))))
    return out


def burned_card(w, h, name):
    out = card_back(w, h, name)
    n = noise(w, h, name, 3)
    arr = np.asarray(out, np.float32).copy()
    arr[:, :, :3] *= (0.35 + 0.2 * n)[:, :, None]
    arr[:, :, 0] += np.clip(n, 0, 1) * 80
    return Image.fromarray(np.clip(arr, 0, 255).astype(np.uint8), "RGBA")


# --- effects ---

def effect(w, h, kind, colour="gold", step=1, steps=1, name=""):
    c = COLOURS.get(colour, GOLD)
    r = rng(name)
    if kind == "glow":
        return radial(w, h, c, 0.9, 1.8)
    if kind == "marker":
        return marker(w, h, c)
    if kind in ("flash", "shine", "flare"):
        out = radial(w, h, c, 1.0, 2.4)
        if kind in ("flare", "shine"):
            pen = Pen(w, h, 1)
            pen.poly([(0, h / 2), (w / 2, h / 2 - h * 0.03), (w, h / 2), (w / 2, h / 2 + h * 0.03)],
                     fill=rgba(WHITE, 170))
            pen.poly([(w / 2, 0), (w / 2 + w * 0.03, h / 2), (w / 2, h), (w / 2 - w * 0.03, h / 2)],
                     fill=rgba(WHITE, 120))
            out.alpha_composite(pen.result().filter(ImageFilter.GaussianBlur(max(1, w / 80))))
        return out
    if kind == "sparkle":
        out = blank(w, h)
        pen = Pen(w, h)
        count = 1 if min(w, h) < 40 else 5
        for i in range(count):
            cx = w / 2 if count == 1 else r.uniform(0.2, 0.8) * w
            cy = h / 2 if count == 1 else r.uniform(0.2, 0.8) * h
            s = min(w, h) * (0.45 if count == 1 else r.uniform(0.1, 0.22))
            pen.poly(skinicons.star_points(cx, cy, s, s * 0.18, 4), fill=rgba(lighter(c, 0.6)))
        spark = pen.result()
        out.alpha_composite(glow_of(spark, c, max(1, min(w, h) / 14)))
        out.alpha_composite(spark)
        return out
    if kind == "explosion":
        grow = 0.55 + 0.45 * min(step, 3) / 3
        out = radial(w, h, (250, 120, 30), 1.0, 1.2, rx=0.5 * grow, ry=0.5 * grow)
        pen = Pen(w, h)
        pts = []
        for i in range(22):
            a = 2 * math.pi * i / 22
            rr = (0.2 if i % 2 else r.uniform(0.3, 0.46)) * grow
            pts.append((w / 2 + rr * w * math.cos(a), h / 2 + rr * h * math.sin(a)))
        pen.poly(pts, fill=(255, 200, 80, 200))
        out.alpha_composite(pen.result().filter(ImageFilter.GaussianBlur(max(1, w / 60))))
        out.alpha_composite(radial(w, h, (255, 250, 220), 0.9, 2.0, rx=0.2 * grow, ry=0.2 * grow))
        return out
    if kind == "lightning":
        pen = Pen(w, h)
        x, y = w / 2, 0.0
        pts = [(x, y)]
        while y < h:
            y += h / 12
            x = min(w * 0.85, max(w * 0.15, x + r.uniform(-0.3, 0.3) * w))
            pts.append((x, y))
        pen.line(pts, fill=rgba((170, 210, 255)), width=max(3, w / 14))
        pen.line(pts, fill=rgba(WHITE), width=max(1, w / 40))
        bolt = pen.result()
        out = glow_of(bolt, (120, 170, 255), max(2, w / 12))
        out.alpha_composite(bolt)
        return out
    if kind == "fire":
        out = blank(w, h)
        for i in range(7):
            cx = r.uniform(0.3, 0.7)
            out.alpha_composite(radial(w, h, (250, 110 + 20 * i, 30), 0.7, 1.3, cx=cx, cy=0.65,
                                       rx=r.uniform(0.15, 0.3), ry=r.uniform(0.3, 0.5)))
        return out
    if kind == "dust":
        out = blank(w, h)
        for i in range(8):
            out.alpha_composite(radial(w, h, (170, 160, 150), 0.35, 1.2, cx=r.uniform(0.25, 0.75),
                                       cy=r.uniform(0.3, 0.75), rx=r.uniform(0.15, 0.3), ry=r.uniform(0.12, 0.25)))
        return out
    if kind == "crack":
        pen = Pen(w, h)
        for i in range(6):
            x, y = w / 2, h / 2
            a = 2 * math.pi * i / 6 + r.uniform(-0.3, 0.3)
            pts = [(x, y)]
            for _ in range(4):
                x += math.cos(a) * w * 0.13
                y += math.sin(a) * h * 0.13
                a += r.uniform(-0.5, 0.5)
                pts.append((x, y))
            pen.line(pts, fill=rgba((20, 16, 12)), width=max(1.5, min(w, h) / 40))
            pen.line(pts, fill=rgba((255, 220, 140), 160), width=max(1, min(w, h) / 120))
        return pen.result()
    if kind == "ring":
        pen = Pen(w, h)
        m = min(w, h) * 0.12
        pen.ellipse((m, m, w - m, h - m), outline=rgba(lighter(c, 0.5)), width=max(2, min(w, h) / 16))
        ring_img = pen.result()
        out = glow_of(ring_img, c, max(1.5, min(w, h) / 24))
        out.alpha_composite(ring_img)
        return out
    if kind == "orb":
        out = radial(w, h, (80, 150, 255), 1.0, 0.8, rx=0.42, ry=0.42)
        out.alpha_composite(radial(w, h, WHITE, 0.8, 2, cx=0.4, cy=0.36, rx=0.14, ry=0.14))
        return out
    if kind in ("beam", "stripe"):
        arr = np.zeros((h, w, 4), np.uint8)
        x = np.abs(np.linspace(-1, 1, w))[None, :]
        y = np.sin(np.linspace(0, math.pi, h))[:, None] if kind == "beam" else np.ones((h, 1))
        a = np.clip(1 - x, 0, 1) ** 1.5 * y
        arr[:, :, 0], arr[:, :, 1], arr[:, :, 2] = lighter(c, 0.3)
        arr[:, :, 3] = (a * 230).astype(np.uint8)
        return Image.fromarray(arr, "RGBA")
    if kind == "shimmer":
        out = radial(w, h, (120, 200, 255), 0.6, 1.0)
        hexes = hex_grid(w, h, (200, 240, 255), 90)
        hexes.putalpha(ImageChops.multiply(alpha_of(hexes), alpha_of(out).point(lambda v: min(255, v * 2))))
        out.alpha_composite(hexes)
        return out
    if kind == "swipe":
        pen = Pen(w, h)
        t = step / 4
        pen.arc((w * 0.1, h * 0.1, w * 0.9, h * 0.9), 200 + 40 * t, 320 + 40 * t, fill=rgba(WHITE, 230),
                width=max(3, w / 14))
        arc = pen.result()
        out = glow_of(arc, (255, 200, 120), max(2, w / 20))
        out.alpha_composite(arc)
        return out
    if kind == "lock_anim":
        out = radial(w, h, GOLD, 0.5 * step / steps, 1.5)
        side = int(min(w, h) * 0.7)
        pen = Pen(side, side)
        skinicons.open_padlock(pen, Box((0, 0, side, side)), GOLD, (step - 1) / max(1, steps - 1))
        out.alpha_composite(finish_symbol(pen.result(), side, side), ((w - side) // 2, (h - side) // 2))
        return out
    return radial(w, h, c, 0.8, 1.6)


def hex_grid(w, h, colour, alpha):
    pen = Pen(w, h, 1)
    s = max(6, min(w, h) / 8)
    for row in range(int(h / (s * 0.87)) + 2):
        for col in range(int(w / (s * 1.5)) + 2):
            cx = col * s * 1.5
            cy = row * s * 1.73 + (s * 0.87 if col % 2 else 0)
            pts = [(cx + s * 0.9 * math.cos(math.radians(60 * k)), cy + s * 0.9 * math.sin(math.radians(60 * k)))
                   for k in range(6)]
            pen.poly(pts, outline=rgba(colour, alpha), width=1)
    return pen.result()


# --- backgrounds, tiles, textures ---

BACKGROUND_LOOKS = {
    "forest": ((34, 70, 52), (10, 28, 22)),
    "city": ((60, 54, 96), (16, 18, 40)),
    "facility": ((54, 64, 84), (20, 24, 36)),
    "water": ((30, 80, 130), (8, 26, 56)),
    "mountain": ((70, 84, 120), (24, 28, 48)),
    "village": ((96, 110, 140), (40, 56, 44)),
    "village_burned": ((120, 50, 30), (30, 12, 10)),
    "arena": ((70, 50, 40), (18, 14, 20)),
    "cardshop": ((60, 36, 96), (16, 10, 36)),
    "fuse": ((66, 30, 90), (18, 8, 34)),
    "fullscreen": ((30, 44, 86), (8, 12, 28)),
    "splash": ((30, 44, 86), (8, 12, 28)),
    "panel": ((50, 70, 120), (22, 28, 54)),
    "intro": ((40, 50, 100), (10, 12, 30)),
    "exit_popup": ((60, 80, 130), (24, 30, 58)),
    "pvp_playerinfo": ((70, 40, 40), (24, 14, 20)),
    "fight_card": ((40, 52, 86), (14, 18, 34)),
    "tab_background": ((34, 46, 84), (16, 22, 44)),
    "top_background": ((38, 52, 96), (14, 20, 40)),
}


def silhouette_hills(w, h, name, colour, base, amp, count=3):
    r = rng(name + "hills")
    out = blank(w, h)
    for layer in range(count):
        pen = Pen(w, h, 1)
        pts = [(0, h)]
        phase = r.uniform(0, 6.3)
        for i in range(33):
            x = w * i / 32
            y = h * (base + layer * 0.08) - amp * h * (0.5 + 0.5 * math.sin(phase + i * r.uniform(0.3, 0.7)))
            pts.append((x, y))
        pts.append((w, h))
        pen.poly(pts, fill=rgba(darker(colour, 0.25 * layer)))
        out.alpha_composite(pen.result())
    return out


def background(w, h, word, name):
    top, bottom = BACKGROUND_LOOKS.get(word, BACKGROUND_LOOKS["fullscreen"])
    out = textured(w, h, top, bottom, name, 10)
    if word in ("forest", "village", "mountain", "panel", "intro", "exit_popup"):
        colour = {"forest": (20, 50, 34), "village": (40, 62, 40), "mountain": (50, 58, 86)}.get(word, (28, 38, 70))
        out.alpha_composite(silhouette_hills(w, h, name, colour, 0.72, 0.14 if word != "mountain" else 0.3))
    if word == "forest":
        r = rng(name + "trees")
        pen = Pen(w, h, 1)
        for i in range(28):
            x, y, s = r.uniform(0, w), h * r.uniform(0.62, 0.95), w * r.uniform(0.03, 0.07)
            pen.poly([(x, y - 3 * s), (x + s, y), (x - s, y)], fill=rgba((14, 40, 28)))
        out.alpha_composite(pen.result())
    if word in ("city", "facility"):
        r = rng(name + "city")
        pen = Pen(w, h, 1)
        x = 0
        while x < w:
            bw, bh = w * r.uniform(0.06, 0.14), h * r.uniform(0.15, 0.45)
            pen.rrect((x, h - bh, x + bw, h), 0, fill=rgba((16, 18, 36)))
            for wy in range(int(h - bh + 8), int(h - 6), 14):
                for wx in range(int(x + 4), int(x + bw - 6), 10):
                    if r.rand() < 0.35:
                        pen.rrect((wx, wy, wx + 4, wy + 6), 0, fill=rgba((240, 200, 110), 200))
            x += bw + 2
        out.alpha_composite(pen.result())
    if word == "village_burned":
        out.alpha_composite(effect(w, h, "fire", name=name))
        out.alpha_composite(silhouette_hills(w, h, name, (20, 10, 10), 0.78, 0.1))
    if word == "water":
        pen = Pen(w, h, 1)
        for i in range(24):
            y = h * (0.3 + 0.7 * i / 24)
            pen.arc((-w * 0.2, y - 10, w * 1.2, y + 10), 200, 340, fill=rgba((140, 190, 240), 50), width=2)
        out.alpha_composite(pen.result())
    if word == "arena":
        out.alpha_composite(radial(w, h, (255, 210, 140), 0.35, 1.4, cy=0.35, rx=0.6, ry=0.35))
        pen = Pen(w, h, 1)
        pen.ellipse((w * 0.05, h * 0.55, w * 0.95, h * 0.95), outline=rgba(GOLD_DARK, 180), width=6)
        out.alpha_composite(pen.result())
    if word in ("cardshop", "fuse"):
        out.alpha_composite(hex_grid(w, h, (170, 130, 240), 30))
        out.alpha_composite(radial(w, h, (200, 160, 255), 0.35, 1.5, cy=0.4))
    if word in ("fight_card", "tab_background", "top_background", "pvp_playerinfo"):
        out.alpha_composite(hex_grid(w, h, (120, 150, 220), 22))
    if word == "splash":
        side = min(w, h) // 2
        out.alpha_composite(radial(w, h, GOLD, 0.4, 1.5, rx=0.45, ry=0.3))
        out.alpha_composite(symbol_picture("crown", side, side), ((w - side) // 2, (h - side) // 2))
    if word == "fullscreen":
        out.alpha_composite(radial(w, h, (90, 120, 200), 0.25, 1.5, cy=0.3, rx=0.7, ry=0.5))
    return vignette(out, 0.5)


def foreground(w, h, word, name):
    out = blank(w, h)
    out.alpha_composite(silhouette_hills(w, h, name, (16, 22, 40), 0.6, 0.2, 2))
    return out


TILE_LOOKS = {1: ((74, 112, 70), (56, 92, 58)), 2: ((96, 116, 72), (70, 96, 60)), 3: ((70, 100, 84), (52, 80, 70)),
              4: ((110, 112, 84), (84, 92, 68))}


def ground(w, h, look, name):
    a, b = look
    n1 = periodic_noise(w, h, name + "a", 28, 1)
    n2 = periodic_noise(w, h, name + "b", 40, 3)
    t = np.clip(0.5 + 0.35 * n1, 0, 1)[:, :, None]
    rgb = np.array(a, np.float32) * (1 - t) + np.array(b, np.float32) * t + (n2 * 7)[:, :, None]
    # Paths and fields: bands where the slow noise crosses zero.
    band = np.exp(-(n1 * 6) ** 2)[:, :, None]
    return rgb * (1 - 0.35 * band) + np.array((170, 150, 100), np.float32) * 0.35 * band


def tile(w, h, number, name):
    """A ground tile that repeats at its edges and meets every other tile there: each tile's own
    ground fades, towards its edges, into one ground that all tiles share."""
    own = ground(w, h, TILE_LOOKS[(number - 1) % 4 + 1], name)
    shared = ground(w, h, TILE_LOOKS[1], "maptile:shared")
    y, x = np.mgrid[0:h, 0:w].astype(np.float32)
    window = (np.sin(np.pi * (x + 0.5) / w) * np.sin(np.pi * (y + 0.5) / h)) ** 0.6
    rgb = shared + window[:, :, None] * (own - shared)
    arr = np.concatenate([np.clip(rgb, 0, 255), np.full((h, w, 1), 255, np.float32)], axis=2)
    return Image.fromarray(arr.astype(np.uint8), "RGBA")


def cloud(w, h, name):
    """A wisp that veils the map below it without hiding it: where its puffs meet it stays
    translucent."""
    r = rng(name)
    out = blank(w, h)
    for i in range(9):
        out.alpha_composite(radial(w, h, (240, 244, 252), 0.2, 0.9, cx=r.uniform(0.3, 0.7), cy=r.uniform(0.42, 0.6),
                                   rx=r.uniform(0.16, 0.3), ry=r.uniform(0.2, 0.36)))
    return out


def marker(w, h, colour):
    """The current quest's marker: a bright ring round the quest's button with eight rays, which
    turns, over a soft glow; bold enough to read through the drifting clouds."""
    out = radial(w, h, colour, 0.55, 1.6, rx=0.42, ry=0.42)
    pen = Pen(w, h)
    side = min(w, h)
    ring_r = side * 0.19
    pen.ellipse((w / 2 - ring_r, h / 2 - ring_r, w / 2 + ring_r, h / 2 + ring_r), outline=rgba(GOLD_LIGHT),
                width=max(2, side / 26))
    for i in range(8):
        angle = math.pi * i / 4
        near, far, half = side * 0.23, side * 0.36, math.pi / 40
        pen.poly([(w / 2 + near * math.cos(angle - half), h / 2 + near * math.sin(angle - half)),
                  (w / 2 + far * math.cos(angle), h / 2 + far * math.sin(angle)),
                  (w / 2 + near * math.cos(angle + half), h / 2 + near * math.sin(angle + half))],
                 fill=rgba(GOLD_LIGHT))
    shape = pen.result()
    out.alpha_composite(glow_of(shape, colour, side / 40))
    out.alpha_composite(shape)
    return out


def texture(w, h, word, name):
    looks = {"text": ((120, 100, 70), (80, 64, 44)), "bloodcells": ((120, 30, 40), (60, 10, 20)),
             "surveillance": ((40, 70, 60), (14, 30, 24)), "ammo": ((90, 84, 60), (50, 46, 30)),
             "finance": ((50, 80, 60), (20, 40, 30)), "screengrid": ((30, 44, 80), (14, 20, 40)),
             "broken": ((60, 60, 70), (30, 30, 36)), "scanline": ((40, 40, 50), (20, 20, 26)),
             "distort": ((40, 50, 90), (14, 18, 40)), "grid": ((30, 44, 80), (14, 20, 40)),
             "hexoverlay": ((60, 90, 160), (30, 44, 90))}
    top, bottom = looks.get(word, looks["text"])
    out = textured(w, h, top, bottom, name, 18)
    if word in ("screengrid", "grid", "scanline"):
        d = ImageDraw.Draw(out)
        step = 16 if word != "scanline" else 4
        for y in range(0, h, step):
            d.line((0, y, w, y), fill=(255, 255, 255, 24))
        if word != "scanline":
            for x in range(0, w, step):
                d.line((x, 0, x, h), fill=(255, 255, 255, 24))
    if word == "hexoverlay":
        out = hex_grid(w, h, (160, 200, 255), 80)
    if word == "broken":
        out.alpha_composite(effect(w, h, "crack", name=name))
    return out


def solid(w, h, colour):
    c = {"black": (0, 0, 0, 255), "white": (255, 255, 255, 255), "grey": (20, 24, 36, 170)}[colour]
    return Image.new("RGBA", (w, h), c)


def mask_picture(w, h, kind):
    if kind == "gradientmask":
        return vertical_gradient(w, h, WHITE, WHITE, 255, 0)
    return ring(w, h, (30, 30, 36), rim_width=max(4, w // 20), radius=radius_for(w, h) * 2)


def minideck(w, h, name):
    out = panel(w, h, FILLS["panel"], rim=GOLD_DARK, alpha=220)
    cw = w // 6
    for i in range(5):
        card = card_back(cw, int(min(h * 0.7, cw * 1.4)), name + str(i))
        out.alpha_composite(card, (int(w * 0.08 + i * cw * 1.1), (h - card.size[1]) // 2))
    return out


def portrait(w, h, kind, name):
    colours = {"good": (70, 110, 200), "bad": (190, 50, 50), "ch": (200, 160, 40), "cn": (200, 160, 40),
               "nt": (130, 140, 160), "ru": (170, 60, 60), "us": (60, 100, 180)}
    c = colours.get(kind, STEEL)
    out = textured(w, h, darker(c, 0.4), darker(c, 0.8), name, 8) if w * h > 0 else blank(w, h)
    if kind in ("good", "bad"):
        out = blank(w, h)
    pen = Pen(w, h)
    skinicons.profile(pen, Box((w * 0.1, h * 0.12, w * 0.9, h * 0.98)), lighter(c, 0.1))
    if kind == "bad":
        pen.poly([(w * 0.36, h * 0.2), (w * 0.3, h * 0.02), (w * 0.44, h * 0.16)], fill=rgba((230, 220, 200)))
        pen.poly([(w * 0.64, h * 0.2), (w * 0.7, h * 0.02), (w * 0.56, h * 0.16)], fill=rgba((230, 220, 200)))
    if kind == "good":
        pen.poly([(w * 0.3, h * 0.3), (w * 0.5, h * 0.05), (w * 0.7, h * 0.3)], fill=rgba(lighter(c, 0.2)))
    out.alpha_composite(finish_symbol(pen.result(), w, h))
    return out


def pennant(w, h, kind):
    colours = {"black": (40, 40, 48), "china": (200, 60, 40), "russia": (60, 90, 170), "usa": (90, 120, 180)}
    out = Image.new("RGBA", (w, h), rgba(darker(colours.get(kind, STEEL), 0.3)))
    pen = Pen(w, h)
    skinicons.flag(pen, Box((w * 0.2, h * 0.05, w * 0.8, h * 0.95)), colours.get(kind, STEEL))
    out.alpha_composite(finish_symbol(pen.result(), w, h))
    return out


def medallion(w, h, symbol, level=1):
    pen = Pen(w, h)
    m = min(w, h)
    b = ((w - m) / 2 + 3, (h - m) / 2 + 3, (w + m) / 2 - 4, (h + m) / 2 - 5)
    pen.ellipse(b, fill=rgba(GOLD))
    inset = m * 0.08
    pen.ellipse((b[0] + inset, b[1] + inset, b[2] - inset, b[3] - inset), fill=rgba(NIGHT_LIGHT))
    out = finish_symbol(pen.result(), w, h)
    side = int(m * 0.56)
    sym = symbol_picture(symbol, side, side)
    out.alpha_composite(sym, ((w - side) // 2, (h - side) // 2 - 1))
    return out


def goods(w, h, symbol, amount, name):
    out = radial(w, h, GOLD if symbol != "gem" else (120, 200, 255), 0.35, 1.5)
    r = rng(name)
    count = min(6, 1 + amount)
    side = int(min(w, h) * (0.7 if count == 1 else 0.46))
    places = [(0.5, 0.5)] if count == 1 else [(0.5 + r.uniform(-0.2, 0.2), 0.42 + 0.3 * i / count) for i in range(count)]
    for u, v in places:
        sym = symbol_picture(symbol, side, side)
        out.alpha_composite(sym, (int(u * w - side / 2), int(min(h - side, max(0, v * h - side / 2)))))
    return out


def box(w, h, part, name):
    if part.startswith("boxpiece_"):
        out = blank(w, h)
        pen = Pen(w, h)
        r = rng(name)
        pts = [(r.uniform(0, 0.3) * w, r.uniform(0, 0.3) * h), (r.uniform(0.7, 1) * w, r.uniform(0, 0.2) * h),
               (r.uniform(0.6, 1) * w, r.uniform(0.7, 1) * h), (r.uniform(0, 0.3) * w, r.uniform(0.8, 1) * h)]
        pen.poly(pts, fill=rgba((90, 50, 150)))
        out.alpha_composite(finish_symbol(pen.result(), w, h))
        return out
    out = panel(w, h, ((110, 64, 170), (50, 24, 90)), rim=GOLD, rim_width=max(3, w // 24))
    side = int(min(w, h) * 0.5)
    out.alpha_composite(symbol_picture("chest" if part == "shop_special01" else "star", side, side),
                        ((w - side) // 2, (h - side) // 2))
    return out


def spikes(w, h):
    pen = Pen(w, h)
    for i in range(8):
        a = 2 * math.pi * i / 8
        pen.poly([(w / 2 + math.cos(a) * w * 0.46, h / 2 + math.sin(a) * h * 0.46),
                  (w / 2 + math.cos(a + 0.25) * w * 0.2, h / 2 + math.sin(a + 0.25) * h * 0.2),
                  (w / 2 + math.cos(a - 0.25) * w * 0.2, h / 2 + math.sin(a - 0.25) * h * 0.2)], fill=rgba(STEEL))
    return finish_symbol(pen.result(), w, h)


def event_banner(w, h, name):
    out = panel(w, h, ((110, 50, 140), (46, 18, 70)), rim=GOLD)
    fan = card_fan(int(h * 1.2), int(h * 0.8), 2, name)
    out.alpha_composite(fan, (int(w * 0.06), int(h * 0.1)))
    return out


def ribbon(w, h, part, colour):
    c = COLOURS.get(colour, GOLD)
    if part == 2:
        out = blank(w, h)
        pen = Pen(w, h, 1)
        for i in range(16):
            a = 2 * math.pi * i / 16
            pen.poly([(w / 2, h / 2), (w / 2 + math.cos(a) * w, h / 2 + math.sin(a) * w),
                      (w / 2 + math.cos(a + 0.12) * w, h / 2 + math.sin(a + 0.12) * w)], fill=rgba(lighter(c, 0.5), 70))
        out.alpha_composite(pen.result().filter(ImageFilter.GaussianBlur(4)))
        mask = radial(w, h, WHITE, 1.0, 0.8, rx=0.5, ry=0.9)
        out.putalpha(ImageChops.multiply(alpha_of(out), alpha_of(mask)))
        return out
    pen = Pen(w, h)
    pen.poly([(0, h * 0.3), (w * 0.12, h * 0.25), (w * 0.12, h * 0.75), (0, h * 0.8), (w * 0.06, h * 0.55)],
             fill=rgba(darker(c, 0.35)))
    pen.poly([(w, h * 0.3), (w * 0.88, h * 0.25), (w * 0.88, h * 0.75), (w, h * 0.8), (w * 0.94, h * 0.55)],
             fill=rgba(darker(c, 0.35)))
    pen.rrect((w * 0.1, h * 0.2, w * 0.9, h * 0.72), 8, fill=rgba(c))
    return finish_symbol(pen.result(), w, h)


def service_button(w, h, label, style):
    """A sign-in button of a game service: a filled button with the service's round badge on the
    left and its label beside it."""
    out = fill(w, h, "button", style)
    side = int(h * 0.62)
    x0, y0 = int(h * 0.22), (h - side) // 2 - 1
    badge = Pen(w, h)
    badge.ellipse((x0, y0, x0 + side, y0 + side), fill=rgba(WHITE), outline=rgba(OUTLINE_DARK), width=max(1, side // 14))
    out.alpha_composite(badge.result())
    word(out, "G", (x0, y0, x0 + side, y0 + side), (66, 133, 244))
    word(out, label, (x0 + side + h * 0.12, h * 0.14, w - h * 0.22, h * 0.8), WHITE if style == "default" else (200, 200, 200))
    return out


def word_picture(w, h, text, colour):
    c = COLOURS.get(colour, GOLD)
    out = radial(w, h, c, 0.5, 1.6, rx=0.5, ry=0.4)
    band = ribbon(w, int(h * 0.5), 1, colour)
    out.alpha_composite(band, (0, int(h * 0.25)))
    word(out, text, (w * 0.12, h * 0.3, w * 0.88, h * 0.6), lighter(c, 0.25) if colour != "gold" else GOLD_LIGHT)
    return out


def paint(family, params, w, h, name):
    p = dict(params)
    if family == "icon":
        return icon(w, h, p["symbol"], p.get("state", ""), p.get("mark"), p.get("colour"))
    simple = {
        "frame": lambda: frame(w, h, p["shape"], p.get("icons", ())),
        "fill": lambda: fill(w, h, p["shape"], p["style"]),
        "locked": lambda: locked(w, h, p["shape"]),
        "glow": lambda: glow(w, h, p["shape"]),
        "nine": lambda: nine(w, h, p["style"], p["cell"], p.get("pointer", False), name),
        "bar": lambda: bar(w, h, p["colour"]),
        "bar_trough": lambda: bar_trough(w, h, p["part"]),
        "bar_marker": lambda: bar_marker(w, h),
        "knob": lambda: knob(w, h),
        "sliced": lambda: sliced(w, h, p["part"], p["active"]),
        "separator": lambda: separator(w, h),
        "ornament": lambda: ornament(w, h, p["side"]),
        "header": lambda: header(w, h, p["state"]),
        "bar_background": lambda: bar_background(w, h, p["edge"], p.get("clear", 0)),
        "panel": lambda: panel_picture(w, h, p["tint"], p["translucent"], name, p.get("tile")),
        "drum": lambda: drum(w, h, p["part"]),
        "tab": lambda: tab(w, h, p["active"]),
        "mode_button": lambda: mode_button(w, h, p["symbol"], p["on"]),
        "round_button": lambda: round_button(w, h, p["symbol"]),
        "card_frame": lambda: card_frame(w, h, p["half"], p["rarity"]),
        "card_back": lambda: card_back(w, h, name),
        "slot": lambda: slot(w, h, p["kind"], p["race"]),
        "piece": lambda: piece(w, h, p["count"], p["number"], p["missing"]),
        "piece_sheet": lambda: piece_sheet(w, h, p["count"], p["kind"]),
        "card_glow": lambda: card_glow(w, h, p["colour"]),
        "card_outline": lambda: card_outline(w, h, p["colour"], p.get("round", False)),
        "reward_card": lambda: reward_card(w, h, p["symbol"]),
        "stats_overlay": lambda: stats_overlay(w, h),
        "card_fan": lambda: card_fan(w, h, p["count"], name),
        "burned_card": lambda: burned_card(w, h, name),
        "effect": lambda: effect(w, h, p["kind"], p.get("colour", "gold"), p.get("step", 1), p.get("steps", 1), name),
        "background": lambda: background(w, h, p["word"], name),
        "foreground": lambda: foreground(w, h, p["word"], name),
        "tile": lambda: tile(w, h, p["number"], name),
        "cloud": lambda: cloud(w, h, name),
        "texture": lambda: texture(w, h, p["word"], name),
        "solid": lambda: solid(w, h, p["colour"]),
        "mask": lambda: mask_picture(w, h, p["kind"]),
        "minideck": lambda: minideck(w, h, name),
        "portrait": lambda: portrait(w, h, p["kind"], name),
        "pennant": lambda: pennant(w, h, p["kind"]),
        "medallion": lambda: medallion(w, h, p["symbol"], p.get("level", 1)),
        "goods": lambda: goods(w, h, p["symbol"], p["amount"], name),
        "box": lambda: box(w, h, p["part"], name),
        "spikes": lambda: spikes(w, h),
        "event_banner": lambda: event_banner(w, h, name),
        "ribbon": lambda: ribbon(w, h, p["part"], p["colour"]),
        "word": lambda: word_picture(w, h, p["text"], p["colour"]),
        "service_button": lambda: service_button(w, h, p["label"], p["style"]),
    }
    img = simple[family]()
    if img.size != (w, h):
        img = img.resize((w, h), Image.LANCZOS)
    return img
