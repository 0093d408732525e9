"""The skin's one look: its palette and the drawing primitives every picture is made of.

Light falls from the top left: surfaces are lighter at the top, shadows fall down and to the
right. Shapes are drawn at twice their size and reduced, so their edges are smooth. Every
random texture draws from a generator seeded by the picture's name, so a run repeats exactly.
"""
import hashlib
import math
import os

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

FONT_DIR = os.environ.get("SKINART_FONT_DIR", "/usr/share/fonts/truetype/dejavu")

# The ground and the accent.
NIGHT = (18, 26, 52)
NIGHT_DEEP = (8, 12, 28)
NIGHT_LIGHT = (44, 62, 112)
GOLD = (228, 178, 70)
GOLD_LIGHT = (255, 226, 150)
GOLD_DARK = (140, 96, 28)
STEEL = (120, 136, 168)
WHITE = (255, 255, 255)
OUTLINE_DARK = (6, 8, 18)

# One colour per race (the backend's race names and the picture names' race words).
RACES = {
    "neutral": (132, 146, 170),
    "elf": (72, 168, 92),
    "dwarf": (196, 124, 60),
    "orc": (182, 58, 50),
    "undead": (132, 92, 176),
}
RACE_WORDS = {"neutral": "neutral", "elfen": "elf", "elf": "elf", "zwerge": "dwarf", "dwarf": "dwarf",
              "orks": "orc", "orc": "orc", "ork": "orc", "untote": "undead", "undead": "undead"}

# One colour per rarity.
RARITIES = {
    "common": (150, 150, 156),
    "standard": (206, 210, 222),
    "uncommon": (84, 168, 92),
    "rare": (66, 118, 214),
    "heroic": (150, 86, 204),
    "legendary": (232, 160, 48),
    "ultimate": (222, 62, 102),
}

# Fills that labels sit on: dark enough that white, yellow and gold labels read at 4.5:1 or more.
FILLS = {
    "default": ((40, 56, 104), (18, 26, 56)),
    "danger": ((104, 30, 34), (58, 12, 18)),
    "green": ((24, 72, 40), (12, 40, 22)),
    "special": ((86, 54, 20), (48, 28, 8)),
    "active": ((48, 64, 116), (24, 34, 72)),
    "inactive": ((56, 58, 66), (32, 34, 40)),
    "panel": ((30, 42, 80), (14, 20, 42)),
}

# The corner radius scale: by the shorter side of the shape, in pixels of the picture.
def radius_for(w, h):
    side = min(w, h)
    if side < 24:
        return 3
    if side < 64:
        return 6
    if side < 160:
        return 12
    return 20


def outline_width(w, h):
    return 2 if min(w, h) >= 20 else 1


SUPER = 2  # shapes are drawn this many times larger and reduced


def seed_of(name):
    return int.from_bytes(hashlib.sha256(name.encode()).digest()[:4], "big")


def rng(name):
    return np.random.RandomState(seed_of(name))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def lighter(c, t=0.35):
    return mix(c, WHITE, t)


def darker(c, t=0.45):
    return mix(c, (0, 0, 0), t)


def grey(c):
    v = int(0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2])
    return (v, v, v)


def rgba(c, a=255):
    return (c[0], c[1], c[2], a)


def blank(w, h):
    return Image.new("RGBA", (max(1, w), max(1, h)), (0, 0, 0, 0))


def font(size, bold=True):
    name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
    return ImageFont.truetype(os.path.join(FONT_DIR, name), max(4, int(size)))


class Pen:
    """A supersampled layer of w x h pixels; coordinates are given in pixels of the result."""

    def __init__(self, w, h, k=SUPER):
        self.w, self.h, self.k = w, h, k
        self.img = Image.new("RGBA", (max(1, w * k), max(1, h * k)), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def s(self, v):
        return v * self.k

    def pts(self, points):
        return [(x * self.k, y * self.k) for x, y in points]

    def box(self, b):
        return [b[0] * self.k, b[1] * self.k, b[2] * self.k - 1, b[3] * self.k - 1]

    def rrect(self, b, r, fill=None, outline=None, width=1):
        if b[2] - b[0] <= 0 or b[3] - b[1] <= 0:
            return
        self.d.rounded_rectangle(self.box(b), radius=max(0, r * self.k), fill=fill, outline=outline,
                                 width=max(1, int(width * self.k)) if outline else 0)

    def ellipse(self, b, fill=None, outline=None, width=1):
        self.d.ellipse(self.box(b), fill=fill, outline=outline, width=max(1, int(width * self.k)) if outline else 0)

    def poly(self, points, fill=None, outline=None, width=1):
        self.d.polygon(self.pts(points), fill=fill, outline=outline, width=max(1, int(width * self.k)) if outline else 0)

    def line(self, points, fill, width=1):
        self.d.line(self.pts(points), fill=fill, width=max(1, int(width * self.k)), joint="curve")

    def arc(self, b, start, end, fill, width=1):
        self.d.arc(self.box(b), start, end, fill=fill, width=max(1, int(width * self.k)))

    def result(self):
        if self.k == 1:
            return self.img
        return self.img.resize((self.w, self.h), Image.LANCZOS)


def vertical_gradient(w, h, top, bottom, alpha_top=255, alpha_bottom=None):
    alpha_bottom = alpha_top if alpha_bottom is None else alpha_bottom
    t = np.linspace(0.0, 1.0, max(1, h))[:, None, None]
    a = np.array(list(top) + [alpha_top], float)
    b = np.array(list(bottom) + [alpha_bottom], float)
    rows = a + (b - a) * t
    arr = np.repeat(rows, max(1, w), axis=1)
    return Image.fromarray(arr.round().astype(np.uint8), "RGBA")


def shade(layer, top=1.18, bottom=0.78):
    """Light from above: brightens the top of a layer and darkens its bottom."""
    arr = np.asarray(layer, dtype=np.float32).copy()
    h = arr.shape[0]
    f = np.linspace(top, bottom, h, dtype=np.float32)[:, None, None]
    arr[:, :, :3] = np.clip(arr[:, :, :3] * f, 0, 255)
    return Image.fromarray(arr.astype(np.uint8), "RGBA")


def alpha_of(img):
    return img.getchannel("A")


def with_alpha(colour, mask):
    layer = Image.new("RGBA", mask.size, rgba(colour))
    layer.putalpha(mask)
    return layer


def outlined(layer, colour=OUTLINE_DARK, width=2):
    """Puts a darker outline of `width` pixels around the layer's shape."""
    if width <= 0:
        return layer
    a = alpha_of(layer)
    grown = a.filter(ImageFilter.MaxFilter(2 * width + 1))
    out = with_alpha(colour, grown)
    out.alpha_composite(layer)
    return out


def shadowed(layer, dx=1, dy=2, blur=2.0, strength=0.55):
    """A soft drop shadow down and to the right of the layer's shape, inside the layer's size."""
    a = alpha_of(layer)
    moved = ImageChops.offset(a, dx, dy)
    if dx > 0:
        moved.paste(0, (0, 0, dx, moved.size[1]))
    if dy > 0:
        moved.paste(0, (0, 0, moved.size[0], dy))
    soft = moved.filter(ImageFilter.GaussianBlur(blur)).point(lambda v: int(v * strength))
    out = with_alpha((0, 0, 0), soft)
    out.alpha_composite(layer)
    return out


def finish_symbol(layer, w, h):
    """The icon treatment: light from above, a dark outline and a soft drop shadow."""
    width = 2 if min(w, h) >= 40 else 1
    return shadowed(outlined(shade(layer), width=width), 1, max(1, min(w, h) // 28), max(1.0, min(w, h) / 40))


def radial(w, h, colour, inner=1.0, power=1.6, cx=0.5, cy=0.5, rx=0.5, ry=0.5):
    """A radial glow: full alpha `inner` at the centre fading to nothing at the ellipse's edge."""
    y, x = np.mgrid[0:max(1, h), 0:max(1, w)].astype(np.float32)
    dx = (x + 0.5 - cx * w) / max(1e-3, rx * w)
    dy = (y + 0.5 - cy * h) / max(1e-3, ry * h)
    d = np.sqrt(dx * dx + dy * dy)
    a = np.clip(1.0 - d, 0, 1) ** power * inner
    arr = np.zeros((max(1, h), max(1, w), 4), np.uint8)
    arr[:, :, 0], arr[:, :, 1], arr[:, :, 2] = colour
    arr[:, :, 3] = (a * 255).round().astype(np.uint8)
    # A white-hot core for bright glows.
    core = np.clip(1.0 - d * 2.2, 0, 1) ** 2
    for i in range(3):
        arr[:, :, i] = np.clip(arr[:, :, i] + (255 - arr[:, :, i]) * core * 0.8, 0, 255).astype(np.uint8)
    return Image.fromarray(arr, "RGBA")


def periodic_noise(w, h, name, waves=24, scale=1.0):
    """Soft noise in [-1, 1] that repeats at the picture's edges (integer frequencies only)."""
    r = rng(name)
    y, x = np.mgrid[0:h, 0:w].astype(np.float32)
    u, v = x / w * 2 * math.pi, y / h * 2 * math.pi
    total = np.zeros((h, w), np.float32)
    norm = 0.0
    for _ in range(waves):
        fx, fy = int(r.randint(-6, 7) * scale), int(r.randint(-6, 7) * scale)
        if fx == 0 and fy == 0:
            fy = 1
        amp = 1.0 / math.hypot(fx, fy)
        total += amp * np.cos(fx * u + fy * v + r.uniform(0, 2 * math.pi))
        norm += amp
    return total / max(norm, 1e-6) * 2.2


def noise(w, h, name, blur=2.0):
    """Soft noise in [-1, 1] (not periodic)."""
    r = rng(name)
    small = r.uniform(-1, 1, (max(2, h // 4), max(2, w // 4))).astype(np.float32)
    img = Image.fromarray(((small + 1) * 127.5).astype(np.uint8), "L").resize((w, h), Image.BICUBIC)
    if blur:
        img = img.filter(ImageFilter.GaussianBlur(blur))
    return np.asarray(img, np.float32) / 127.5 - 1


def textured(w, h, top, bottom, name, amount=14.0, periodic=False):
    """An opaque gradient with a soft texture of the given strength."""
    base = np.asarray(vertical_gradient(w, h, top, bottom), np.float32).copy()
    n = periodic_noise(w, h, name) if periodic else noise(w, h, name)
    base[:, :, :3] += n[:, :, None] * amount
    return Image.fromarray(np.clip(base, 0, 255).astype(np.uint8), "RGBA")


def vignette(img, strength=0.55):
    w, h = img.size
    y, x = np.mgrid[0:h, 0:w].astype(np.float32)
    d = np.sqrt(((x / w - 0.5) * 2) ** 2 + ((y / h - 0.5) * 2) ** 2) / math.sqrt(2)
    f = 1 - strength * np.clip(d, 0, 1) ** 2
    arr = np.asarray(img, np.float32).copy()
    arr[:, :, :3] *= f[:, :, None]
    return Image.fromarray(np.clip(arr, 0, 255).astype(np.uint8), "RGBA")


def panel(w, h, fill=FILLS["panel"], rim=GOLD, rim_width=None, radius=None, alpha=255, shadow=True, inset=None):
    """A rounded box: dark gradient middle, a rim with a light top edge, a darker outline, a shadow."""
    radius = radius_for(w, h) if radius is None else radius
    rim_width = max(1, min(w, h) // 14) if rim_width is None else rim_width
    inset = (1 if min(w, h) < 24 else 2) if inset is None else inset
    ow = outline_width(w, h)
    x0, y0 = inset, inset
    x1, y1 = w - inset - (1 if shadow else 0), h - inset - (2 if shadow and h > 20 else 0)
    pen = Pen(w, h)
    if rim:
        pen.rrect((x0, y0, x1, y1), radius, fill=rgba(OUTLINE_DARK, max(alpha, 200)))
        pen.rrect((x0 + ow, y0 + ow, x1 - ow, y1 - ow), max(0, radius - ow), fill=rgba(rim, 255))
        # The rim's lit upper half.
        pen.rrect((x0 + ow, y0 + ow, x1 - ow, (y0 + y1) / 2), max(0, radius - ow), fill=rgba(lighter(rim, 0.3)))
        pen.rrect((x0 + ow, y0 + ow + max(1, rim_width // 2), x1 - ow, y1 - ow), max(0, radius - ow), fill=rgba(rim))
        inner = (x0 + ow + rim_width, y0 + ow + rim_width, x1 - ow - rim_width, y1 - ow - rim_width)
        pen.rrect((inner[0] - 1, inner[1] - 1, inner[2] + 1, inner[3] + 1), max(0, radius - ow - rim_width + 1),
                  fill=rgba(darker(rim, 0.55)))
    else:
        inner = (x0, y0, x1, y1)
        pen.rrect(inner, radius, fill=rgba(OUTLINE_DARK, max(alpha, 160)))
        inner = (x0 + ow, y0 + ow, x1 - ow, y1 - ow)
    shape = pen.result()
    # The middle: a gradient in the inner shape.
    mask_pen = Pen(w, h)
    mask_pen.rrect(inner, max(0, radius - rim_width - ow), fill=(255, 255, 255, 255))
    mask = alpha_of(mask_pen.result())
    grad = vertical_gradient(w, h, fill[0], fill[1])
    grad.putalpha(mask.point(lambda v: v * alpha // 255))
    if alpha < 255:
        # A translucent middle: clear what the shape drew there first.
        keep = ImageChops.subtract(alpha_of(shape), mask)
        shape.putalpha(keep)
    shape.alpha_composite(grad)
    # A soft highlight along the top of the middle.
    ih = max(1, int((inner[3] - inner[1]) * 0.45))
    gloss = vertical_gradient(w, ih, WHITE, WHITE, 16 if alpha == 255 else 10, 0)
    gmask = mask.crop((0, int(inner[1]), w, int(inner[1]) + ih))
    gloss.putalpha(ImageChops.multiply(alpha_of(gloss), gmask))
    shape.alpha_composite(gloss, (0, int(inner[1])))
    return shadowed(shape, 1, 2, 1.5, 0.5) if shadow else shape


def ring(w, h, rim=GOLD, rim_width=None, radius=None, ellipse=False, inset=None):
    """The frame of a shape: a rim with a light top, a dark outline on both sides, a clear middle."""
    radius = radius_for(w, h) if radius is None else radius
    rim_width = max(2, min(w, h) // 12) if rim_width is None else rim_width
    inset = (1 if min(w, h) < 24 else 2) if inset is None else inset
    ow = outline_width(w, h)
    x0, y0, x1, y1 = inset, inset, w - inset - 1, h - inset - (2 if h > 20 else 0)
    pen = Pen(w, h)
    draw = pen.ellipse if ellipse else (lambda b, fill: pen.rrect(b, radius - (b[0] - x0), fill=fill))
    draw((x0, y0, x1, y1), fill=rgba(OUTLINE_DARK))
    draw((x0 + ow, y0 + ow, x1 - ow, y1 - ow), fill=rgba(lighter(rim, 0.35)))
    draw((x0 + ow, y0 + ow + max(1, rim_width // 2), x1 - ow, y1 - ow), fill=rgba(rim))
    bottom = (x0 + ow, (y0 + y1) / 2, x1 - ow, y1 - ow)
    pen_mid = Pen(w, h)
    shape = pen.result()
    # Darker lower half of the rim.
    lower = Pen(w, h)
    (lower.ellipse if ellipse else (lambda b, fill: lower.rrect(b, radius - (b[0] - x0), fill=fill)))(
        (x0 + ow, y0 + ow, x1 - ow, y1 - ow), fill=(255, 255, 255, 255))
    lower_mask = alpha_of(lower.result())
    half = Image.new("L", (w, h), 0)
    half.paste(255, (0, int(bottom[1]), w, h))
    tint = with_alpha(darker(rim, 0.25), ImageChops.multiply(lower_mask, half).point(lambda v: v * 120 // 255))
    shape.alpha_composite(tint)
    del pen_mid
    inner = (x0 + ow + rim_width, y0 + ow + rim_width, x1 - ow - rim_width, y1 - ow - rim_width)
    cut = Pen(w, h)
    (cut.ellipse if ellipse else (lambda b, fill: cut.rrect(b, max(0, radius - rim_width - ow), fill=fill)))(
        (inner[0] - ow, inner[1] - ow, inner[2] + ow, inner[3] + ow), fill=(255, 255, 255, 255))
    edge = alpha_of(cut.result())
    clear = Pen(w, h)
    (clear.ellipse if ellipse else (lambda b, fill: clear.rrect(b, max(0, radius - rim_width - ow), fill=fill)))(
        inner, fill=(255, 255, 255, 255))
    hole = alpha_of(clear.result())
    # The inner outline, then the clear middle.
    dark = with_alpha(OUTLINE_DARK, ImageChops.multiply(edge, alpha_of(shape)))
    shape.alpha_composite(dark)
    shape.putalpha(ImageChops.subtract(alpha_of(shape), hole))
    return shadowed(shape, 1, 2, 1.5, 0.45)


def fitted_font(text, w, h, bold=True):
    size = max(6, int(h))
    while size > 6:
        f = font(size, bold)
        box = f.getbbox(text)
        if box[2] - box[0] <= w and box[3] - box[1] <= h:
            return f
        size -= max(1, size // 12)
    return font(6, bold)


def word(img, text, box, colour=GOLD, outline=OUTLINE_DARK):
    """Writes a word centred in box, in the game's font, with a gradient, an outline and a shadow."""
    x0, y0, x1, y1 = box
    w, h = int(x1 - x0), int(y1 - y0)
    f = fitted_font(text, w * 0.92, h * 0.8)
    sw = max(1, f.size // 14)
    layer = blank(img.size[0], img.size[1])
    d = ImageDraw.Draw(layer)
    bb = d.textbbox((0, 0), text, font=f, stroke_width=sw)
    tx = x0 + (w - (bb[2] - bb[0])) / 2 - bb[0]
    ty = y0 + (h - (bb[3] - bb[1])) / 2 - bb[1]
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).text((tx, ty), text, font=f, fill=255)
    grad = vertical_gradient(img.size[0], img.size[1], lighter(colour, 0.55), darker(colour, 0.2))
    stroke = Image.new("L", img.size, 0)
    ImageDraw.Draw(stroke).text((tx, ty), text, font=f, fill=255, stroke_width=sw, stroke_fill=255)
    layer = with_alpha(outline, stroke)
    grad.putalpha(mask)
    layer.alpha_composite(grad)
    img.alpha_composite(shadowed(layer, max(1, sw), max(1, sw) * 2, sw * 1.5, 0.6))
    return img
