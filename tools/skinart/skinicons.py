"""The skin's symbols, drawn in a unit square mapped onto a box: clear shapes that read at 24 pt.

Each symbol is a function (pen, box, colour) that draws flat colours; skinlook.finish_symbol
adds the light, the outline and the shadow afterwards.
"""
import math

from skinlook import (GOLD, GOLD_DARK, GOLD_LIGHT, NIGHT, NIGHT_LIGHT, OUTLINE_DARK, RACES, STEEL, WHITE,
                      darker, lighter, rgba)


class Box:
    def __init__(self, b):
        self.x0, self.y0, self.x1, self.y1 = b
        self.w, self.h = self.x1 - self.x0, self.y1 - self.y0

    def p(self, u, v):
        return (self.x0 + u * self.w, self.y0 + v * self.h)

    def r(self, u0, v0, u1, v1):
        return (self.x0 + u0 * self.w, self.y0 + v0 * self.h, self.x0 + u1 * self.w, self.y0 + v1 * self.h)

    def ps(self, points):
        return [self.p(u, v) for u, v in points]

    def lw(self, t):
        return max(1, t * min(self.w, self.h))


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(turn + i * 180 / n)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def coin(pen, b, c=GOLD):
    pen.ellipse(b.r(0.08, 0.08, 0.92, 0.92), fill=rgba(GOLD_DARK))
    pen.ellipse(b.r(0.1, 0.08, 0.9, 0.86), fill=rgba(c))
    pen.ellipse(b.r(0.24, 0.2, 0.76, 0.72), fill=rgba(lighter(c, 0.25)))
    pen.poly(b.ps(star_points(0.5, 0.46, 0.2, 0.09)), fill=rgba(GOLD_DARK))


def coins(pen, b, c=GOLD, count=3):
    for i in range(count):
        dx = (i - (count - 1) / 2) * 0.22
        dy = -0.08 * (i % 2)
        coin(pen, Box(b.r(0.2 + dx, 0.22 + dy, 0.8 + dx, 0.82 + dy)), c)


def gem(pen, b, c=(70, 200, 230)):
    outer = [(0.5, 0.9), (0.08, 0.4), (0.26, 0.14), (0.74, 0.14), (0.92, 0.4)]
    pen.poly(b.ps(outer), fill=rgba(c))
    pen.poly(b.ps([(0.26, 0.14), (0.74, 0.14), (0.64, 0.4), (0.36, 0.4)]), fill=rgba(lighter(c, 0.5)))
    pen.poly(b.ps([(0.08, 0.4), (0.36, 0.4), (0.5, 0.9)]), fill=rgba(darker(c, 0.15)))
    pen.poly(b.ps([(0.92, 0.4), (0.64, 0.4), (0.5, 0.9)]), fill=rgba(darker(c, 0.35)))


def bolt(pen, b, c=(255, 196, 40)):
    pen.poly(b.ps([(0.6, 0.04), (0.2, 0.56), (0.46, 0.56), (0.36, 0.96), (0.8, 0.4), (0.54, 0.4), (0.66, 0.04)]),
             fill=rgba(c))


def drop(pen, b, c=(60, 120, 230)):
    pen.poly(b.ps([(0.5, 0.06), (0.22, 0.52), (0.78, 0.52)]), fill=rgba(c))
    pen.ellipse(b.r(0.2, 0.34, 0.8, 0.94), fill=rgba(c))
    pen.ellipse(b.r(0.32, 0.52, 0.44, 0.7), fill=rgba(lighter(c, 0.6)))


def heart(pen, b, c=(220, 50, 70)):
    pen.ellipse(b.r(0.08, 0.14, 0.54, 0.58), fill=rgba(c))
    pen.ellipse(b.r(0.46, 0.14, 0.92, 0.58), fill=rgba(c))
    pen.poly(b.ps([(0.1, 0.42), (0.9, 0.42), (0.5, 0.9)]), fill=rgba(c))
    pen.ellipse(b.r(0.2, 0.24, 0.34, 0.38), fill=rgba(lighter(c, 0.6)))


def sword(pen, b, c=STEEL, angle=0.0):
    cx, cy = 0.5, 0.5
    ca, sa = math.cos(angle), math.sin(angle)

    def rot(points):
        return b.ps([(cx + (u - cx) * ca - (v - cy) * sa, cy + (u - cx) * sa + (v - cy) * ca) for u, v in points])

    pen.poly(rot([(0.44, 0.66), (0.44, 0.16), (0.5, 0.04), (0.56, 0.16), (0.56, 0.66)]), fill=rgba(lighter(c, 0.3)))
    pen.poly(rot([(0.28, 0.64), (0.72, 0.64), (0.72, 0.72), (0.28, 0.72)]), fill=rgba(GOLD))
    pen.poly(rot([(0.46, 0.72), (0.54, 0.72), (0.54, 0.9), (0.46, 0.9)]), fill=rgba((110, 70, 40)))
    pen.poly(rot([(0.43, 0.9), (0.57, 0.9), (0.57, 0.96), (0.43, 0.96)]), fill=rgba(GOLD))


def fight(pen, b, c=STEEL):
    sword(pen, b, c, math.radians(-35))
    sword(pen, b, c, math.radians(35))


def shield(pen, b, c=(70, 110, 190)):
    outer = [(0.5, 0.06), (0.88, 0.18), (0.84, 0.56), (0.5, 0.94), (0.16, 0.56), (0.12, 0.18)]
    pen.poly(b.ps(outer), fill=rgba(GOLD))
    inner = [(0.5, 0.14), (0.8, 0.24), (0.76, 0.54), (0.5, 0.84), (0.24, 0.54), (0.2, 0.24)]
    pen.poly(b.ps(inner), fill=rgba(c))
    pen.poly(b.ps([(0.5, 0.14), (0.8, 0.24), (0.76, 0.54), (0.5, 0.84)]), fill=rgba(darker(c, 0.25)))


def star(pen, b, c=(255, 210, 60)):
    pen.poly(b.ps(star_points(0.5, 0.54, 0.46, 0.2)), fill=rgba(c))


def crown(pen, b, c=GOLD):
    pen.poly(b.ps([(0.1, 0.78), (0.06, 0.28), (0.3, 0.5), (0.5, 0.18), (0.7, 0.5), (0.94, 0.28), (0.9, 0.78)]),
             fill=rgba(c))
    pen.rrect(b.r(0.1, 0.74, 0.9, 0.88), 1, fill=rgba(darker(c, 0.2)))
    for u in (0.06, 0.5, 0.94):
        pen.ellipse(b.r(u - 0.07, 0.14 if u == 0.5 else 0.22, u + 0.07, 0.28 if u == 0.5 else 0.36),
                    fill=rgba((220, 60, 80)))


def card_shape(pen, b, fill, rim=GOLD):
    pen.rrect(b.r(0, 0, 1, 1), max(1, b.w * 0.12), fill=rgba(rim))
    pen.rrect(b.r(0.1, 0.08, 0.9, 0.92), max(1, b.w * 0.08), fill=rgba(fill))


def deck(pen, b, c=(60, 90, 170)):
    for i, (u, v) in enumerate([(0.08, 0.22), (0.2, 0.14), (0.32, 0.06)]):
        card_shape(pen, Box(b.r(u, v, u + 0.56, v + 0.76)), darker(c, 0.3 - 0.15 * i))
    star(pen, Box(b.r(0.42, 0.24, 0.8, 0.62)), GOLD_LIGHT)


def album(pen, b, c=(150, 70, 60)):
    pen.rrect(b.r(0.14, 0.08, 0.88, 0.92), max(1, b.w * 0.06), fill=rgba(c))
    pen.rrect(b.r(0.14, 0.08, 0.26, 0.92), 1, fill=rgba(darker(c, 0.35)))
    pen.rrect(b.r(0.36, 0.26, 0.78, 0.56), 1, fill=rgba(GOLD))
    pen.rrect(b.r(0.42, 0.32, 0.72, 0.5), 1, fill=rgba(darker(c, 0.2)))


def map_symbol(pen, b, c=(226, 206, 150)):
    pen.poly(b.ps([(0.06, 0.2), (0.36, 0.1), (0.64, 0.2), (0.94, 0.1), (0.94, 0.8), (0.64, 0.9), (0.36, 0.8),
                   (0.06, 0.9)]), fill=rgba(c))
    pen.poly(b.ps([(0.36, 0.1), (0.64, 0.2), (0.64, 0.9), (0.36, 0.8)]), fill=rgba(darker(c, 0.15)))
    pen.line(b.ps([(0.16, 0.7), (0.3, 0.5), (0.5, 0.6), (0.7, 0.36)]), fill=rgba((160, 60, 40)), width=b.lw(0.05))
    pen.line(b.ps([(0.7, 0.28), (0.84, 0.44)]), fill=rgba((200, 40, 40)), width=b.lw(0.07))
    pen.line(b.ps([(0.84, 0.28), (0.7, 0.44)]), fill=rgba((200, 40, 40)), width=b.lw(0.07))


def home(pen, b, c=(200, 90, 60)):
    pen.poly(b.ps([(0.5, 0.08), (0.94, 0.48), (0.06, 0.48)]), fill=rgba(c))
    pen.rrect(b.r(0.18, 0.46, 0.82, 0.9), 1, fill=rgba((226, 206, 160)))
    pen.rrect(b.r(0.42, 0.6, 0.58, 0.9), 1, fill=rgba((110, 70, 40)))
    pen.rrect(b.r(0.66, 0.14, 0.78, 0.34), 1, fill=rgba(darker(c, 0.3)))


def trophy(pen, b, c=GOLD):
    pen.ellipse(b.r(0.06, 0.14, 0.36, 0.46), outline=rgba(c), width=b.lw(0.07))
    pen.ellipse(b.r(0.64, 0.14, 0.94, 0.46), outline=rgba(c), width=b.lw(0.07))
    pen.poly(b.ps([(0.22, 0.08), (0.78, 0.08), (0.7, 0.48), (0.5, 0.6), (0.3, 0.48)]), fill=rgba(c))
    pen.rrect(b.r(0.44, 0.56, 0.56, 0.76), 1, fill=rgba(darker(c, 0.2)))
    pen.rrect(b.r(0.26, 0.76, 0.74, 0.92), 2, fill=rgba(darker(c, 0.1)))


def bag(pen, b, c=(170, 110, 50)):
    pen.arc(b.r(0.3, 0.06, 0.7, 0.46), 180, 360, fill=rgba(darker(c, 0.3)), width=b.lw(0.07))
    pen.rrect(b.r(0.14, 0.26, 0.86, 0.92), max(1, b.w * 0.1), fill=rgba(c))
    coin(pen, Box(b.r(0.32, 0.42, 0.68, 0.78)))


def gear(pen, b, c=(160, 172, 196)):
    teeth = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 0.46 if i % 2 == 0 else 0.34
        teeth.append((0.5 + r * math.cos(a), 0.5 + r * math.sin(a)))
    pen.poly(b.ps(teeth), fill=rgba(c))
    pen.ellipse(b.r(0.18, 0.18, 0.82, 0.82), fill=rgba(c))
    pen.ellipse(b.r(0.36, 0.36, 0.64, 0.64), fill=rgba(NIGHT))


def profile(pen, b, c=(120, 150, 200)):
    pen.ellipse(b.r(0.32, 0.08, 0.68, 0.46), fill=rgba(lighter(c, 0.3)))
    pen.poly(b.ps([(0.1, 0.94), (0.16, 0.62), (0.5, 0.5), (0.84, 0.62), (0.9, 0.94)]), fill=rgba(c))


def plus(pen, b, c=(90, 190, 80)):
    pen.ellipse(b.r(0.06, 0.06, 0.94, 0.94), fill=rgba(c))
    pen.rrect(b.r(0.22, 0.42, 0.78, 0.58), 1, fill=rgba(WHITE))
    pen.rrect(b.r(0.42, 0.22, 0.58, 0.78), 1, fill=rgba(WHITE))


def minus(pen, b, c=(200, 70, 60)):
    pen.ellipse(b.r(0.06, 0.06, 0.94, 0.94), fill=rgba(c))
    pen.rrect(b.r(0.22, 0.42, 0.78, 0.58), 1, fill=rgba(WHITE))


def close(pen, b, c=(196, 52, 48)):
    pen.ellipse(b.r(0.06, 0.06, 0.94, 0.94), fill=rgba(c))
    w = b.lw(0.13)
    pen.line(b.ps([(0.3, 0.3), (0.7, 0.7)]), fill=rgba(WHITE), width=w)
    pen.line(b.ps([(0.7, 0.3), (0.3, 0.7)]), fill=rgba(WHITE), width=w)


def back(pen, b, c=GOLD):
    pen.poly(b.ps([(0.08, 0.5), (0.5, 0.1), (0.5, 0.32), (0.92, 0.32), (0.92, 0.68), (0.5, 0.68), (0.5, 0.9)]),
             fill=rgba(c))


def arrow(pen, b, c=GOLD, direction="up"):
    pts = [(0.5, 0.06), (0.92, 0.5), (0.66, 0.5), (0.66, 0.94), (0.34, 0.94), (0.34, 0.5), (0.08, 0.5)]
    if direction == "down":
        pts = [(u, 1 - v) for u, v in pts]
    pen.poly(b.ps(pts), fill=rgba(c))


def chevron(pen, b, c=GOLD, direction="up", count=1):
    for i in range(count):
        off = i * 0.26 - (count - 1) * 0.13
        pts = [(0.1, 0.66 + off), (0.5, 0.26 + off), (0.9, 0.66 + off), (0.9, 0.86 + off), (0.5, 0.46 + off),
               (0.1, 0.86 + off)]
        if direction == "down":
            pts = [(u, 1 - v) for u, v in pts]
        pen.poly(b.ps(pts), fill=rgba(c))


def glyph(pen, b, text, c=WHITE, disc=(60, 110, 200)):
    """A single typographic sign (i, ?, !) on a disc."""
    from skinlook import font
    if disc:
        pen.ellipse(b.r(0.06, 0.06, 0.94, 0.94), fill=rgba(disc))
    f = font(b.h * 0.7 * pen.k)
    bb = pen.d.textbbox((0, 0), text, font=f)
    cx, cy = b.p(0.5, 0.5)
    pen.d.text((cx * pen.k - (bb[0] + bb[2]) / 2, cy * pen.k - (bb[1] + bb[3]) / 2), text, font=f, fill=rgba(c))


def info(pen, b, c=(60, 110, 200)):
    glyph(pen, b, "i", WHITE, c)


def help_sign(pen, b, c=(60, 110, 200)):
    glyph(pen, b, "?", WHITE, c)


def exclamation(pen, b, c=(236, 170, 30)):
    glyph(pen, b, "!", OUTLINE_DARK, c)


def zoom(pen, b, c=(170, 210, 240)):
    pen.line(b.ps([(0.6, 0.6), (0.9, 0.9)]), fill=rgba((120, 80, 40)), width=b.lw(0.16))
    pen.ellipse(b.r(0.08, 0.08, 0.7, 0.7), fill=rgba(GOLD))
    pen.ellipse(b.r(0.16, 0.16, 0.62, 0.62), fill=rgba(c))
    pen.ellipse(b.r(0.24, 0.22, 0.38, 0.36), fill=rgba(WHITE))


def tag(pen, b, c=(90, 180, 80)):
    pen.poly(b.ps([(0.08, 0.5), (0.36, 0.16), (0.92, 0.16), (0.92, 0.84), (0.36, 0.84)]), fill=rgba(c))
    pen.ellipse(b.r(0.26, 0.42, 0.38, 0.58), fill=rgba(NIGHT))
    coin(pen, Box(b.r(0.44, 0.26, 0.88, 0.74)))


def add_card(pen, b, c=(60, 90, 170)):
    card_shape(pen, Box(b.r(0.1, 0.06, 0.7, 0.9)), c)
    plus(pen, Box(b.r(0.46, 0.46, 0.96, 0.96)))


def padlock(pen, b, c=GOLD):
    pen.arc(b.r(0.26, 0.06, 0.74, 0.62), 180, 360, fill=rgba(STEEL), width=b.lw(0.11))
    pen.line(b.ps([(0.3, 0.34), (0.3, 0.46)]), fill=rgba(STEEL), width=b.lw(0.11))
    pen.line(b.ps([(0.7, 0.34), (0.7, 0.46)]), fill=rgba(STEEL), width=b.lw(0.11))
    pen.rrect(b.r(0.16, 0.42, 0.84, 0.92), max(1, b.w * 0.08), fill=rgba(c))
    pen.ellipse(b.r(0.43, 0.54, 0.57, 0.68), fill=rgba(OUTLINE_DARK))
    pen.poly(b.ps([(0.46, 0.62), (0.54, 0.62), (0.56, 0.8), (0.44, 0.8)]), fill=rgba(OUTLINE_DARK))


def open_padlock(pen, b, c=GOLD, opened=1.0):
    lift = 0.16 * opened
    pen.arc(b.r(0.26, 0.06 - lift, 0.74, 0.62 - lift), 180, 360, fill=rgba(STEEL), width=b.lw(0.11))
    pen.line(b.ps([(0.3, 0.34 - lift), (0.3, 0.46 - lift)]), fill=rgba(STEEL), width=b.lw(0.11))
    if opened < 0.5:
        pen.line(b.ps([(0.7, 0.34 - lift), (0.7, 0.46 - lift)]), fill=rgba(STEEL), width=b.lw(0.11))
    pen.rrect(b.r(0.16, 0.42, 0.84, 0.92), max(1, b.w * 0.08), fill=rgba(c))
    pen.ellipse(b.r(0.43, 0.54, 0.57, 0.68), fill=rgba(OUTLINE_DARK))


def skull(pen, b, c=(226, 222, 206)):
    pen.ellipse(b.r(0.14, 0.06, 0.86, 0.7), fill=rgba(c))
    pen.rrect(b.r(0.3, 0.56, 0.7, 0.9), 2, fill=rgba(c))
    pen.ellipse(b.r(0.26, 0.3, 0.46, 0.52), fill=rgba(OUTLINE_DARK))
    pen.ellipse(b.r(0.54, 0.3, 0.74, 0.52), fill=rgba(OUTLINE_DARK))
    pen.poly(b.ps([(0.5, 0.54), (0.44, 0.66), (0.56, 0.66)]), fill=rgba(OUTLINE_DARK))
    for u in (0.4, 0.5, 0.6):
        pen.line(b.ps([(u, 0.76), (u, 0.9)]), fill=rgba(OUTLINE_DARK), width=b.lw(0.03))


def potion(pen, b, c=(60, 120, 230)):
    pen.rrect(b.r(0.4, 0.06, 0.6, 0.16), 1, fill=rgba((150, 100, 60)))
    pen.rrect(b.r(0.42, 0.14, 0.58, 0.36), 1, fill=rgba((200, 220, 235)))
    pen.ellipse(b.r(0.16, 0.3, 0.84, 0.94), fill=rgba((200, 220, 235)))
    pen.ellipse(b.r(0.2, 0.44, 0.8, 0.9), fill=rgba(c))
    pen.ellipse(b.r(0.3, 0.5, 0.42, 0.62), fill=rgba(lighter(c, 0.7)))


def hammer(pen, b, c=RACES["dwarf"]):
    pen.poly(b.ps([(0.44, 0.3), (0.56, 0.3), (0.56, 0.94), (0.44, 0.94)]), fill=rgba((120, 80, 40)))
    pen.rrect(b.r(0.14, 0.08, 0.86, 0.38), 2, fill=rgba(STEEL))
    pen.rrect(b.r(0.14, 0.08, 0.3, 0.38), 1, fill=rgba(c))
    pen.rrect(b.r(0.7, 0.08, 0.86, 0.38), 1, fill=rgba(c))


def leaf(pen, b, c=RACES["elf"]):
    pen.poly(b.ps([(0.5, 0.04), (0.82, 0.3), (0.84, 0.6), (0.5, 0.92), (0.16, 0.6), (0.18, 0.3)]), fill=rgba(c))
    pen.line(b.ps([(0.5, 0.12), (0.5, 0.96)]), fill=rgba(darker(c, 0.4)), width=b.lw(0.05))
    for v in (0.34, 0.52, 0.7):
        pen.line(b.ps([(0.5, v + 0.08), (0.3, v - 0.04)]), fill=rgba(darker(c, 0.4)), width=b.lw(0.035))
        pen.line(b.ps([(0.5, v + 0.08), (0.7, v - 0.04)]), fill=rgba(darker(c, 0.4)), width=b.lw(0.035))


def tusks(pen, b, c=RACES["orc"]):
    pen.ellipse(b.r(0.12, 0.1, 0.88, 0.9), fill=rgba(c))
    pen.poly(b.ps([(0.24, 0.36), (0.44, 0.44), (0.26, 0.46)]), fill=rgba((255, 220, 60)))
    pen.poly(b.ps([(0.76, 0.36), (0.56, 0.44), (0.74, 0.46)]), fill=rgba((255, 220, 60)))
    pen.poly(b.ps([(0.3, 0.62), (0.38, 0.84), (0.42, 0.62)]), fill=rgba((240, 234, 210)))
    pen.poly(b.ps([(0.7, 0.62), (0.62, 0.84), (0.58, 0.62)]), fill=rgba((240, 234, 210)))


def emblem(pen, b, c=RACES["neutral"]):
    pen.ellipse(b.r(0.08, 0.08, 0.92, 0.92), fill=rgba(c))
    pen.poly(b.ps(star_points(0.5, 0.5, 0.34, 0.14, 4, -90)), fill=rgba(lighter(c, 0.6)))


def moon(pen, b, c=RACES["undead"]):
    pen.ellipse(b.r(0.1, 0.1, 0.9, 0.9), fill=rgba(c))
    pen.ellipse(b.r(0.3, 0.04, 1.0, 0.74), fill=(0, 0, 0, 0))
    skull(pen, Box(b.r(0.14, 0.36, 0.54, 0.86)))


RACE_SYMBOLS = {"dwarf": hammer, "elf": leaf, "orc": tusks, "neutral": emblem, "undead": moon}


def race(pen, b, which):
    colour = RACES[which]
    pen.ellipse(b.r(0.04, 0.04, 0.96, 0.96), fill=rgba(darker(colour, 0.55)))
    RACE_SYMBOLS[which](pen, Box(b.r(0.18, 0.16, 0.82, 0.84)), colour)


def burst(pen, b, c=(236, 90, 40)):
    pen.poly(b.ps(star_points(0.5, 0.5, 0.48, 0.24, 9)), fill=rgba(c))
    pen.poly(b.ps(star_points(0.5, 0.5, 0.3, 0.14, 9, -70)), fill=rgba((255, 220, 90)))


def eye(pen, b, c=(70, 130, 200)):
    pen.poly(b.ps([(0.04, 0.5), (0.24, 0.28), (0.5, 0.2), (0.76, 0.28), (0.96, 0.5), (0.76, 0.72), (0.5, 0.8),
                   (0.24, 0.72)]), fill=rgba(WHITE))
    pen.ellipse(b.r(0.32, 0.32, 0.68, 0.68), fill=rgba(c))
    pen.ellipse(b.r(0.42, 0.42, 0.58, 0.58), fill=rgba((20, 20, 30)))
    pen.ellipse(b.r(0.44, 0.36, 0.52, 0.44), fill=rgba(WHITE))


def no_connection(pen, b, c=(200, 210, 230)):
    for i, r in enumerate((0.44, 0.31, 0.18)):
        pen.arc(b.r(0.5 - r, 0.86 - r, 0.5 + r, 0.86 + r), 220, 320, fill=rgba(c), width=b.lw(0.08))
    pen.ellipse(b.r(0.44, 0.78, 0.56, 0.92), fill=rgba(c))
    pen.line(b.ps([(0.16, 0.1), (0.84, 0.92)]), fill=rgba((220, 50, 50)), width=b.lw(0.1))


def loading(pen, b, c=GOLD_LIGHT):
    for i in range(8):
        a = math.radians(-90 + i * 45)
        u, v = 0.5 + 0.36 * math.cos(a), 0.5 + 0.36 * math.sin(a)
        r = 0.05 + 0.05 * (8 - i) / 8
        pen.ellipse(b.r(u - r, v - r, u + r, v + r), fill=rgba(c, int(255 * (1 - i / 10))))


def badge(pen, b, c=(210, 40, 40)):
    pen.ellipse(b.r(0.08, 0.08, 0.92, 0.92), fill=rgba(WHITE))
    pen.ellipse(b.r(0.16, 0.16, 0.84, 0.84), fill=rgba(c))


def check(pen, b, c=(90, 200, 80)):
    pen.line(b.ps([(0.16, 0.52), (0.4, 0.76), (0.86, 0.22)]), fill=rgba(c), width=b.lw(0.16))


def in_deck(pen, b, c=(60, 90, 170)):
    card_shape(pen, Box(b.r(0.06, 0.04, 0.56, 0.96)), c)
    check(pen, Box(b.r(0.34, 0.2, 0.98, 0.86)))


def puzzle(pen, b, c=(200, 150, 60)):
    pen.rrect(b.r(0.14, 0.26, 0.78, 0.88), 2, fill=rgba(c))
    pen.ellipse(b.r(0.34, 0.08, 0.58, 0.34), fill=rgba(c))
    pen.ellipse(b.r(0.7, 0.44, 0.94, 0.68), fill=rgba(c))
    pen.ellipse(b.r(0.36, 0.76, 0.56, 0.96), fill=(0, 0, 0, 0))


def evolve(pen, b, c=(70, 160, 255)):
    chevron(pen, b, c, "up", 2)


def enhance(pen, b, c=(255, 210, 60)):
    arrow(pen, Box(b.r(0.12, 0.1, 0.72, 0.94)), c)
    pen.poly(b.ps(star_points(0.78, 0.26, 0.18, 0.06, 4)), fill=rgba(WHITE))


def special_skill(pen, b, c=(160, 90, 220)):
    pen.poly(b.ps(star_points(0.5, 0.5, 0.48, 0.3, 8)), fill=rgba(c))
    bolt(pen, Box(b.r(0.24, 0.18, 0.76, 0.82)))


def share(pen, b, c=(70, 100, 170)):
    pen.rrect(b.r(0.06, 0.06, 0.94, 0.94), max(1, b.w * 0.16), fill=rgba(c))
    pts = [(0.3, 0.5), (0.7, 0.28), (0.7, 0.72)]
    for p in pts[1:]:
        pen.line(b.ps([pts[0], p]), fill=rgba(WHITE), width=b.lw(0.06))
    for u, v in pts:
        pen.ellipse(b.r(u - 0.1, v - 0.1, u + 0.1, v + 0.1), fill=rgba(WHITE))


def controller(pen, b, c=(90, 150, 90)):
    pen.rrect(b.r(0.06, 0.3, 0.94, 0.76), max(1, b.h * 0.2), fill=rgba(c))
    pen.rrect(b.r(0.2, 0.48, 0.38, 0.56), 1, fill=rgba(WHITE))
    pen.rrect(b.r(0.25, 0.42, 0.33, 0.62), 1, fill=rgba(WHITE))
    pen.ellipse(b.r(0.62, 0.42, 0.7, 0.5), fill=rgba(WHITE))
    pen.ellipse(b.r(0.72, 0.52, 0.8, 0.6), fill=rgba(WHITE))


def leaderboard(pen, b, c=(80, 150, 210)):
    for u, top in ((0.1, 0.5), (0.38, 0.2), (0.66, 0.36)):
        pen.rrect(b.r(u, top, u + 0.24, 0.9), 1, fill=rgba(c if top != 0.2 else GOLD))


def speech(pen, b, c=(90, 180, 200)):
    pen.rrect(b.r(0.06, 0.1, 0.94, 0.7), max(1, b.h * 0.14), fill=rgba(c))
    pen.poly(b.ps([(0.24, 0.66), (0.44, 0.66), (0.2, 0.9)]), fill=rgba(c))
    for u in (0.3, 0.5, 0.7):
        pen.ellipse(b.r(u - 0.05, 0.35, u + 0.05, 0.45), fill=rgba(WHITE))


def chest(pen, b, c=(150, 90, 40)):
    pen.rrect(b.r(0.08, 0.4, 0.92, 0.9), 2, fill=rgba(c))
    pen.ellipse(b.r(0.08, 0.14, 0.92, 0.66), fill=rgba(lighter(c, 0.1)))
    pen.rrect(b.r(0.08, 0.38, 0.92, 0.46), 1, fill=rgba(GOLD))
    pen.rrect(b.r(0.44, 0.36, 0.56, 0.58), 1, fill=rgba(GOLD_LIGHT))


def swap(pen, b, c=(160, 100, 220)):
    arrow(pen, Box(b.r(0.04, 0.06, 0.5, 0.94)), c, "up")
    arrow(pen, Box(b.r(0.5, 0.06, 0.96, 0.94)), lighter(c, 0.3), "down")


def target(pen, b, c=(200, 60, 50)):
    for i, r in enumerate((0.46, 0.32, 0.18)):
        pen.ellipse(b.r(0.5 - r, 0.5 - r, 0.5 + r, 0.5 + r), fill=rgba(c if i % 2 == 0 else WHITE))


def flag(pen, b, c=(200, 60, 50)):
    pen.rrect(b.r(0.1, 0.06, 0.16, 0.96), 1, fill=rgba((120, 80, 40)))
    pen.poly(b.ps([(0.16, 0.1), (0.9, 0.2), (0.76, 0.36), (0.9, 0.52), (0.16, 0.5)]), fill=rgba(c))


def hand(pen, b, c=(240, 200, 160)):
    pen.rrect(b.r(0.38, 0.04, 0.56, 0.6), max(1, b.w * 0.09), fill=rgba(c))
    pen.rrect(b.r(0.22, 0.4, 0.84, 0.92), max(1, b.w * 0.16), fill=rgba(c))


SYMBOLS = {
    "coin": coin, "coins": coins, "gem": gem, "energy": bolt, "mana": drop, "health": heart, "fight": fight,
    "sword": sword, "defense": shield, "experience": star, "crown": crown, "deck": deck, "album": album,
    "map": map_symbol, "home": home, "league": trophy, "arena": fight, "shop": bag, "options": gear,
    "profile": profile, "plus": plus, "minus": minus, "close": close, "back": back, "info": info,
    "help": help_sign, "zoom": zoom, "sell": tag, "addcard": add_card, "lock": padlock, "skull": skull,
    "potion_mana": potion, "potion_stamina": lambda p, b, c=(220, 70, 50): potion(p, b, c),
    "exclamation": exclamation, "no_connection": no_connection, "loading": loading, "badge": badge,
    "check": check, "indeck": in_deck, "piece": puzzle, "evolve": evolve, "enhance": enhance,
    "special": special_skill, "attacked": burst, "eye": eye, "share": share, "controller": controller,
    "leaderboard": leaderboard, "speech": speech, "chest": chest, "fusion": swap, "target": target,
    "flag": flag, "hand": hand, "arrow_up": lambda p, b, c=(90, 200, 80): arrow(p, b, c, "up"),
    "arrow_down": lambda p, b, c=(200, 70, 60): arrow(p, b, c, "down"),
    "chevron_up": lambda p, b, c=GOLD: chevron(p, b, c, "up"),
    "chevron_down": lambda p, b, c=GOLD: chevron(p, b, c, "down"),
    "star": star,
}
for _race in RACES:
    SYMBOLS["race_" + _race] = (lambda which: lambda p, b, c=None: race(p, b, which))(_race)
