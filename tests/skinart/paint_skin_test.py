"""The skin painter: the pictures the build painted (SKINART_BUILD_DIR), checked against the
descriptors and the image index, the name-to-picture table, and a second run of the painter."""
import hashlib
import json
import os
import sys
import tempfile
import unittest

import numpy as np
from PIL import Image

SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(SOURCE, "tools", "skinart"))

import paint_skin  # noqa: E402
import skinbackend  # noqa: E402
import skinfamilies  # noqa: E402
import skinlook  # noqa: E402

BUILD = os.environ.get("SKINART_BUILD_DIR", os.path.join(SOURCE, "build", "release"))
MADE = os.path.join(BUILD, "generated")
BACKEND_MADE = os.path.join(BUILD, "devbackend_pictures")
DEVBACKEND = os.environ.get("SKINART_DEVBACKEND", os.path.join(BUILD, "tools", "devbackend", "devbackend"))
RESOURCES = os.path.join(SOURCE, "resources")


def load_json(relative):
    with open(os.path.join(RESOURCES, relative), encoding="utf-8") as f:
        return json.load(f)


DESCRIPTORS = load_json(paint_skin.SHEET_FOLDER + "descriptors.json")
INDEX = load_json("imagedata_kestrune.json")


def alpha(path):
    return np.asarray(Image.open(path).convert("RGBA"))[:, :, 3]


def file_digest(root, relative):
    with open(os.path.join(root, relative), "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


class SameEveryRun(unittest.TestCase):
    def test_a_second_run_writes_the_same_bytes(self):
        with tempfile.TemporaryDirectory() as out:
            written = paint_skin.paint_client(RESOURCES, out)
            for relative in sorted(written):
                self.assertEqual(hashlib.sha256(written[relative]).hexdigest(), file_digest(MADE, relative), relative)
            pictures = paint_skin.backend_pictures(DEVBACKEND)
            backend = paint_skin.paint_backend(pictures, os.path.join(out, "backend"))
            for relative in sorted(backend):
                self.assertEqual(hashlib.sha256(backend[relative]).hexdigest(), file_digest(BACKEND_MADE, relative),
                                 relative)


class SheetsAndIndex(unittest.TestCase):
    def test_every_frame_is_painted_inside_its_rectangle_and_nothing_outside(self):
        for sheet, frames in sorted(DESCRIPTORS.items()):
            a = alpha(os.path.join(MADE, paint_skin.SHEET_FOLDER + sheet + ".png"))
            inside = np.zeros(a.shape, bool)
            for name, x, y, w, h in frames:
                self.assertLessEqual(x + w, a.shape[1], (sheet, name))
                self.assertLessEqual(y + h, a.shape[0], (sheet, name))
                self.assertGreater(int(a[y:y + h, x:x + w].max()), 0, "%s: %s is not painted" % (sheet, name))
                inside[y:y + h, x:x + w] = True
            self.assertEqual(int(a[~inside].max(initial=0)), 0, "%s has paint outside its frames" % sheet)

    def test_every_index_entry_resolves_to_a_painted_region(self):
        for key, entry in sorted(INDEX.items()):
            if not isinstance(entry, dict):
                continue
            if "sheet" not in entry:
                path = os.path.join(MADE, key)
                self.assertTrue(os.path.isfile(path), key)
                a = alpha(path)
                w, h = entry["frameWidth"], entry["frameHeight"]
                self.assertEqual(a.shape[1] % w, 0, key)
                cells = a.shape[1] // int(w)
                for n in range(cells):
                    self.assertGreater(int(a[:int(h), int(n * w):int((n + 1) * w)].max()), 0, (key, n))
                continue
            sheet = os.path.splitext(os.path.basename(entry["sheet"]))[0]
            frames = DESCRIPTORS[sheet]
            self.assertLessEqual(entry["sheetIndex"], len(frames), key)
            name, x, y, w, h = frames[entry["sheetIndex"] - 1]
            self.assertEqual(name, os.path.basename(key))
            a = alpha(os.path.join(MADE, entry["sheet"]))
            self.assertGreater(int(a[y:y + h, x:x + w].max()), 0, key)

    def test_the_loose_pictures_the_game_names_are_painted(self):
        for relative, (w, h) in sorted(paint_skin.LOOSE_PICTURES.items()):
            a = alpha(os.path.join(MADE, relative))
            self.assertEqual(a.shape, (h, w), relative)
            self.assertGreater(int(a.max()), 0, relative)


class NameToPicture(unittest.TestCase):
    CASES = [
        # name, folder, family, params that must be among the result's
        ("button_default_fill", "hud/commons/", "fill", {"style": "default", "shape": "button"}),
        ("button_default_danger_fill", "hud/commons/", "fill", {"style": "danger"}),
        ("button_default_frame", "hud/commons/", "frame", {"shape": "button"}),
        ("moneybar_fill_active", "hud/topbar/", "fill", {"style": "active", "shape": "pill"}),
        ("resourcebar_fill_inactive", "hud/topbar/", "fill", {"style": "inactive"}),
        ("moneybar_frame", "hud/topbar/", "frame", {"shape": "pill"}),
        ("resourcebar_frame", "hud/topbar/", "frame", {"shape": "pill"}),
        ("moneybar_locked", "hud/topbar/", "locked", {}),
        ("moneybar_glow", "hud/topbar/", "glow", {}),
        ("backbutton_frame", "hud/topbar/", "frame", {"shape": "circle"}),
        ("menubar_button_locked", "hud/menubar/", "locked", {"shape": "square"}),
        ("hud_bottombutton01_fill_inactive", "hud/menubar/", "fill", {"style": "inactive"}),
        ("icon_home_active", "hud/menubar/", "icon", {"symbol": "home", "state": "active"}),
        ("icon_liga_grey", "hud/menubar/", "icon", {"symbol": "league", "state": "grey"}),
        ("icon_shop_glow", "hud/menubar/", "icon", {"symbol": "shop", "state": "glow"}),
        ("hud_pvpinactive", "hud/menubar/", "icon", {"symbol": "arena", "state": "inactive"}),
        ("hud_decktactive02", "hud/menubar/", "icon", {"symbol": "deck", "state": "active"}),
        ("hud_settings03", "hud/menubar/", "icon", {"symbol": "options"}),
        ("google_sign_in_pressed", "hud/google/", "service_button", {"label": "Sign in", "style": "inactive"}),
        ("hud_coinsicon01", "hud/icons/", "icon", {"symbol": "coin"}),
        ("hud_gemicon01", "hud/icons/", "icon", {"symbol": "gem"}),
        ("hud_stamicon01", "hud/icons/", "icon", {"symbol": "energy"}),
        ("hud_manaicon01", "hud/icons/", "icon", {"symbol": "mana"}),
        ("hud_healthicon01", "hud/icons/", "icon", {"symbol": "health"}),
        ("hud_fighticon02", "hud/icons/", "icon", {"symbol": "fight"}),
        ("defense_icon", "hud/icons/", "icon", {"symbol": "defense"}),
        ("hud_experienceicon01", "hud/icons/", "icon", {"symbol": "experience"}),
        ("crown_icon", "hud/icons/", "icon", {"symbol": "crown"}),
        ("plus_icon_inactive", "hud/icons/", "icon", {"symbol": "plus", "state": "inactive"}),
        ("close_icon", "hud/icons/", "icon", {"symbol": "close"}),
        ("back_icon_active", "hud/icons/", "icon", {"symbol": "back", "state": "active"}),
        ("button_info", "hud/icons/", "icon", {"symbol": "info"}),
        ("button_zoom", "hud/icons/", "icon", {"symbol": "zoom"}),
        ("button_sell", "hud/icons/", "icon", {"symbol": "sell"}),
        ("addcard_icon", "hud/icons/", "icon", {"symbol": "addcard"}),
        ("orc_icon", "hud/icons/", "icon", {"symbol": "race_orc"}),
        ("hud_dwarficon01", "hud/cardframe/raceicons/", "icon", {"symbol": "race_dwarf"}),
        ("hud_evolution_grey", "hud/icons/", "icon", {"symbol": "evolve", "state": "grey"}),
        ("badge", "hud/icons/", "icon", {"symbol": "badge"}),
        ("exclamation_icon", "hud/icons/", "icon", {"symbol": "exclamation"}),
        ("no_connection", "hud/icons/", "icon", {"symbol": "no_connection"}),
        ("loading", "hud/icons/", "icon", {"symbol": "loading"}),
        ("card_arrowblue01", "hud/icons/", "icon", {"symbol": "arrow_down", "colour": "blue"}),
        ("carddetail_top_legendary", "hud/cardframe/legendary/", "card_frame", {"half": "top", "rarity": "legendary"}),
        ("card3", "hud/shop/cards_rear/", "card_back", {}),
        ("cardslotork_thumb", "hud/deckedit/", "slot", {"kind": "race", "race": "orc"}),
        ("cardslotlocked", "hud/deckedit/", "slot", {"kind": "locked"}),
        ("piece10_10b", "hud/cardpieces/piece10/default/", "piece", {"count": 10, "number": 10, "missing": True}),
        ("piece6_merge", "hud/cardpieces/", "piece_sheet", {"count": 6}),
        ("cardindeck", "hud/icons/", "icon", {"symbol": "indeck"}),
        ("hud_nineframe03_alpha", "hud/popupframe/largeframe_alpha/", "nine", {"style": "large_alpha", "cell": (2, 0)}),
        ("ironframe_09", "hud/popupframe/edgy/", "nine", {"style": "iron", "cell": (1, 1)}),
        ("ironframe_04", "hud/popupframe/edgy/", "nine", {"style": "iron", "cell": (2, 1)}),
        ("info_2_2", "hud/popupframe/smallframe/", "nine", {"style": "info", "pointer": True}),
        ("glowblue_nineframe05", "hud/popupframe/blue_glow_frame/", "nine", {"style": "glow_blue", "cell": (2, 1)}),
        ("hud_progressbar_3slice01", "hud/progressbar/", "bar_trough", {"part": "left"}),
        ("hud_progressbarviolet02", "hud/progressbar/", "bar", {"colour": "violet"}),
        ("slicedbutton_active_center", "hud/commons/slicedbutton/", "sliced", {"part": "center", "active": True}),
        ("hud_explosion02", "hud/quest/fx_explosion/", "effect", {"kind": "explosion", "step": 2}),
        ("lightining", "hud/quest/fx_lightning/", "effect", {"kind": "lightning"}),
        ("fx_glow03", "hud/quest/fx_glow/glow02/", "effect", {"kind": "glow"}),
        ("lock_07", "hud/cardfx/lock/", "effect", {"kind": "lock_anim", "step": 7}),
        ("hud_bottombutton03_crack", "hud/menubar/", "effect", {"kind": "crack"}),
        ("fire", "misc/sheet26/", "effect", {"kind": "fire"}),
        ("forest", "misc/sheet27/", "background", {"word": "forest"}),
        ("arena", "nosheet_backgrounds/pvp_arena/", "background", {"word": "arena"}),
        ("map_tile03", "hud/map/tiles/", "tile", {"number": 3}),
        ("map_cloud02", "hud/map/", "cloud", {}),
        ("hud_victory", "hud/quest/resultanimations/victory/blur/", "word", {"text": "VICTORY"}),
        ("hud_defeat", "hud/quest/resultanimations/defeat/blur/", "word", {"text": "DEFEAT"}),
        ("text2", "misc/sheet4/", "texture", {"word": "text"}),
        ("topbar_bg", "hud/topbar/", "bar_background", {}),
        ("deckedit_on", "hud/deckedit/", "mode_button", {"symbol": "deck", "on": True}),
        ("unlock_pvp", "hud/rewardanimation/unlocks/", "medallion", {"symbol": "arena"}),
        ("shop_gems02", "hud/shop/", "goods", {"symbol": "gem", "amount": 2}),
        ("potion_mana1", "hud/shop/", "goods", {"symbol": "potion_mana", "amount": 1}),
        ("potion_stamina2", "hud/shop/", "goods", {"symbol": "potion_stamina", "amount": 2}),
        ("reward_staminapotions", "hud/rewardcards/", "goods", {"symbol": "potion_stamina"}),
        ("potion1", "hud/rewardanimation/", "effect", {"kind": "glow"}),
        ("spark", "particles/", "effect", {"kind": "sparkle"}),
    ]

    def test_names_get_their_family(self):
        for name, folder, family, params in self.CASES:
            got_family, got = skinfamilies.classify(name, folder)
            self.assertEqual(got_family, family, name)
            for key, value in params.items():
                self.assertEqual(got.get(key), value, (name, key))

    def test_every_frame_has_a_family_with_a_painter(self):
        # No frame falls through to the plain panel unless it is one.
        fallthrough = []
        folders = paint_skin.frame_folders(INDEX)
        for sheet, frames in DESCRIPTORS.items():
            for number, (name, *_) in enumerate(frames, start=1):
                folder = folders.get((paint_skin.SHEET_FOLDER + sheet + ".png", number), "")
                family, params = skinfamilies.classify(os.path.splitext(name)[0], folder)
                if params.get("fallback"):
                    fallthrough.append(folder + name)
        self.assertEqual(fallthrough, [])


def luminance(rgb):
    c = np.asarray(rgb, float) / 255
    c = np.where(c <= 0.03928, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)
    return 0.2126 * c[..., 0] + 0.7152 * c[..., 1] + 0.0722 * c[..., 2]


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


# The light label colours of the palette (src/ui/layouts/ks_styles.cpp and skin_styles.cpp).
LABEL_COLOURS = {"white": (255, 255, 255), "yellow": (220, 190, 90), "gold": (255, 200, 40),
                 "playerGold": (215, 180, 100), "beige": (235, 220, 190), "newGray": (170, 185, 200),
                 "enhanceYellow": (255, 220, 60), "tutorialGold": (240, 190, 60), "boosterYellow": (255, 215, 50),
                 "lightGreen": (150, 230, 120), "facebook": (170, 205, 255)}
LABELLED_FAMILIES = ("fill", "sliced", "header", "bar_background", "stats_overlay")


class LabelContrast(unittest.TestCase):
    def test_label_colours_read_over_every_fill_they_are_drawn_on(self):
        folders = paint_skin.frame_folders(INDEX)
        checked, failing = 0, []
        for sheet, frames in sorted(DESCRIPTORS.items()):
            img = None
            for number, (name, x, y, w, h) in enumerate(frames, start=1):
                folder = folders.get((paint_skin.SHEET_FOLDER + sheet + ".png", number), "")
                family, params = skinfamilies.classify(os.path.splitext(name)[0], folder)
                if family not in LABELLED_FAMILIES or (family == "sliced" and params["part"] != "center"):
                    continue
                if img is None:
                    img = Image.open(os.path.join(MADE, paint_skin.SHEET_FOLDER + sheet + ".png")).convert("RGBA")
                # The middle half, over the night ground the skin puts under everything.
                middle = img.crop((x + w // 4, y + h // 4, x + w - w // 4, y + h - h // 4))
                ground = Image.new("RGBA", middle.size, skinlook.NIGHT + (255,))
                ground.alpha_composite(middle)
                pixels = np.asarray(ground)[:, :, :3].reshape(-1, 3)
                brightest = pixels[np.argmax(luminance(pixels))]
                for label, colour in LABEL_COLOURS.items():
                    if contrast(colour, brightest) < 4.5:
                        failing.append((name, label, tuple(int(v) for v in brightest)))
                checked += 1
        self.assertGreater(checked, 0)
        self.assertEqual(failing, [])


class HudBars(unittest.TestCase):
    @staticmethod
    def frame_alpha(key):
        entry = INDEX[key]
        name, x, y, w, h = DESCRIPTORS[os.path.splitext(os.path.basename(entry["sheet"]))[0]][entry["sheetIndex"] - 1]
        return alpha(os.path.join(MADE, entry["sheet"]))[y:y + h, x:x + w]

    def test_the_menu_bar_is_opaque_only_over_its_visible_height(self):
        # The bar's 93-point picture stands with its middle 25 points above the screen's bottom, and
        # the screens keep the lowest 56 points clear for it: what lies above shows through.
        a = self.frame_alpha("assets/gfx/hud/menubar/hud_bottombg01.png")
        clear = round(a.shape[0] * (93 / 2 + 25 - 56) / 93)
        self.assertEqual(int(a[:clear].max()), 0)
        self.assertGreater(int(a[clear:].min()), 128)

    def test_the_status_bar_frames_carry_an_icon_beside_each_figure(self):
        # The frames are clear in the middle but where the coin, gem, stamina and mana icons stand.
        for name, icons in skinfamilies.BAR_ICONS.items():
            a = self.frame_alpha("assets/gfx/hud/topbar/" + name + "_frame.png")
            h, w = a.shape
            self.assertEqual(int(a[h // 2 - 2:h // 2 + 2, w // 2 - 2:w // 2 + 2].max()), 0, name)
            for symbol, u, v, _ in icons:
                with self.subTest(icon=symbol):
                    y, x = int(v * h), int(u * w)
                    self.assertGreater(int(a[y - 3:y + 4, x - 3:x + 4].max()), 128)


class PopupFrames(unittest.TestCase):
    def test_the_edges_drawn_over_a_popup_are_see_through_towards_its_inside(self):
        # The popups draw their frame in front of their header and text: of the top, right, bottom
        # and left edge of each frame, the half that faces the popup's inside shows nothing.
        top = lambda a: a[:a.shape[0] // 2]
        bottom = lambda a: a[a.shape[0] // 2:]
        left = lambda a: a[:, :a.shape[1] // 2]
        right = lambda a: a[:, a.shape[1] // 2:]
        frames = {"promo/prom_": {"2": bottom, "4": left, "6": top, "8": right},
                  "largeframe/hud_nineframe0": {"2": bottom, "5": left, "7": top, "4": right}}
        for prefix, edges in frames.items():
            for number, inside in edges.items():
                with self.subTest(piece=prefix + number):
                    a = HudBars.frame_alpha("assets/gfx/hud/popupframe/" + prefix + number + ".png")
                    self.assertGreater(int(a.max()), 128)
                    self.assertEqual(int(inside(a).max()), 0)


class ServiceButtons(unittest.TestCase):
    def test_the_sign_in_and_sign_out_buttons_show_their_badge_and_label(self):
        # The buttons are drawn from their pictures alone, with no text of the game over them.
        plain = None
        for name in ("google_sign_in", "google_sign_out"):
            with self.subTest(name=name):
                entry = INDEX["assets/gfx/hud/google/" + name + ".png"]
                stem = os.path.splitext(os.path.basename(entry["sheet"]))[0]
                _, x, y, w, h = DESCRIPTORS[stem][entry["sheetIndex"] - 1]
                rgb = np.asarray(Image.open(os.path.join(MADE, entry["sheet"])).convert("RGB"))[y:y + h, x:x + w]
                white = (rgb.min(axis=2) > 235)
                self.assertTrue(white[:, :w // 4].any(), "no badge on the left")
                self.assertTrue(white[:, w // 3:].any(), "no label beside the badge")
                self.assertFalse(plain is not None and np.array_equal(plain, rgb), "both buttons alike")
                plain = rgb


class TilesAndBackend(unittest.TestCase):
    def test_map_tiles_meet_their_neighbours_seamlessly(self):
        for sheet in ("sheet240", "sheet241", "sheet242", "sheet243"):
            arr = np.asarray(Image.open(os.path.join(MADE, paint_skin.SHEET_FOLDER + sheet + ".png")), float)[:, :, :3]
            inner = np.abs(np.diff(arr, axis=1)).mean()
            self.assertLess(np.abs(arr[:, 0] - arr[:, -1]).mean(), 3 * inner + 1, sheet)
            self.assertLess(np.abs(arr[0] - arr[-1]).mean(), 3 * inner + 1, sheet)

    def test_every_backend_picture_is_painted_and_no_two_card_portraits_alike(self):
        pictures = paint_skin.backend_pictures(DEVBACKEND)
        portraits = {}
        for entry in pictures:
            for relative, w, h in skinbackend.scaled_paths(entry):
                a = alpha(os.path.join(BACKEND_MADE, relative))
                self.assertEqual(a.shape, (h, w), relative)
                self.assertGreater(int(a.max()), 0, relative)
            if entry["path"].startswith("assets/cards/") and "variant" not in entry:
                self.assertIn("race", entry)
                self.assertIn("rarity", entry)
                relative = next(skinbackend.scaled_paths(entry))[0]
                portraits.setdefault(file_digest(BACKEND_MADE, relative), []).append(entry["id"])
        self.assertGreater(len(portraits), 1)
        self.assertEqual([ids for ids in portraits.values() if len(ids) > 1], [])


if __name__ == "__main__":
    unittest.main()
