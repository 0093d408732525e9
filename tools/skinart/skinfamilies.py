"""The name-to-picture table: which family of picture a frame gets from its name and folder.

classify(name, folder) returns (family, params); the painters of skinpainters draw each family.
The rules stand in order; the first that matches decides.
"""
import re

# Words in a name that give an icon its symbol, first match wins.
SYMBOL_WORDS = [
    ("no_connection", "no_connection"), ("addcard", "addcard"), ("cardindeck", "indeck"), ("cardpiece", "piece"),
    ("levelup_arrow", "arrow_up"), ("card_arrow", "arrow_down"), ("specialskill", "special"),
    ("attacked", "attacked"), ("defended", "defense"), ("eyebutton", "eye"), ("exclamation", "exclamation"), ("no_connection", "no_connection"),
    ("loading", "loading"), ("badge", "badge"), ("evolution", "evolve"), ("evolve", "evolve"),
    ("enhance", "enhance"), ("fusion", "fusion"), ("fuse", "fusion"), ("train", "target"),
    ("coin", "coin"), ("money", "coins"), ("gold", "coins"), ("gem", "gem"), ("stam", "energy"),
    ("energy", "energy"), ("mana", "mana"), ("health", "health"), ("fight", "fight"), ("attack", "fight"),
    ("defense", "defense"), ("experience", "experience"), ("crown", "crown"), ("deck", "deck"),
    ("album", "album"), ("map", "map"), ("home", "home"), ("liga", "league"), ("league", "league"),
    ("pvp", "arena"), ("arena", "arena"), ("shop", "shop"), ("options", "options"), ("settings", "options"),
    ("profile", "profile"), ("default_player", "profile"), ("plus", "plus"), ("minus", "minus"),
    ("close", "close"), ("back", "back"), ("info", "info"), ("help", "help"), ("zoom", "zoom"),
    ("sell", "sell"), ("dwarf", "race_dwarf"), ("elf", "race_elf"), ("orc", "race_orc"), ("ork", "race_orc"),
    ("neutral", "race_neutral"), ("facebook", "share"), ("fb-f-logo", "share"), ("archievements", "star"),
    ("leaderboard", "leaderboard"), ("controller", "controller"), ("gamecenter", "controller"),
    ("satisfaction", "speech"), ("cardslot", "addcard"), ("skull", "skull"), ("lock", "lock"),
]

RARITY_WORDS = ("common", "uncommon", "rare", "heroic", "legendary", "ultimate", "standard")
RACE_SLOT_WORDS = {"dwarf": "dwarf", "elf": "elf", "neutral": "neutral", "ork": "orc", "orc": "orc"}
BACKGROUND_WORDS = ("splash", "forest", "city", "facility", "water", "mountain", "village_burned", "village", "arena",
                    "cardshop", "fuse", "fullscreen", "panel", "intro", "exit_popup", "pvp_playerinfo",
                    "fight_card", "tab_background", "top_background", "shaman", "rating_guy")
TEXTURE_WORDS = ("text", "bloodcells", "surveillance", "ammo", "finance", "screengrid", "broken", "scanline",
                 "distort", "grid", "hexoverlay")

NINE_SETS = {"nineframe": "large", "ironframe": "iron", "info": "info", "small_white": "white",
             "small_yellow": "yellow", "prom": "promo", "slice": "slice"}
# Where piece N of a box lies in its 3 x 3 grid (column, row).
READING = {1: (0, 0), 2: (1, 0), 3: (2, 0), 4: (0, 1), 5: (2, 1), 6: (0, 2), 7: (1, 2), 8: (2, 2)}
CLOCKWISE = {1: (0, 0), 2: (1, 0), 3: (2, 0), 4: (2, 1), 5: (2, 2), 6: (1, 2), 7: (0, 2), 8: (0, 1), 9: (1, 1)}
READING_NINE = {n: ((n - 1) % 3, (n - 1) // 3) for n in range(1, 10)}

STATE_SUFFIXES = ["_fill_active", "_fill_inactive", "_fill_shop", "_fill", "_frame", "_locked", "_glow", "_grey",
                  "_inactive", "_active", "_pressed", "_down", "_on", "_off", "_shop", "_crack"]

WORDS = {"hud_victory": ("VICTORY", "gold"), "hud_defeat": ("DEFEAT", "red"), "hud_drawd": ("DRAW", "steel"),
         "hud_levelup": ("LEVEL UP", "gold"), "hud_enhance": ("ENHANCED", "gold"), "hud_evolve": ("EVOLVED", "blue")}


def symbol_of(name):
    low = name.lower()
    for wordpart, symbol in SYMBOL_WORDS:
        if wordpart in low:
            return symbol
    return None


def split_state(name):
    """The name without its state suffix, and the state ("" for none). Trailing variant digits
    ("active02") count with the state."""
    bare = re.sub(r"\d+$", "", name)
    for suffix in STATE_SUFFIXES:
        if bare.endswith(suffix):
            return bare[: -len(suffix)], suffix[1:]
    # Menu-bar icons glue the state to the word: "hud_homeactive02", "hud_deckinactive".
    match = re.match(r"^(hud_[a-z]+?)(t?active|inactive)$", bare)
    if match:
        return match.group(1), "inactive" if match.group(2) == "inactive" else "active"
    return name, ""


def shape_of(base, folder):
    """The outline of a button family: a pill for the bars, a circle for round buttons."""
    if "moneybar" in base or "resourcebar" in base:
        return "pill"
    if "backbutton" in base or "infobutton" in base or "smallbutton" in base:
        return "circle"
    if "bottombutton" in base or "menubar_button" in base or "homebutton" in base or "quadbutton" in base:
        return "square"
    return "button"


def fill_style(base, state):
    if state == "fill_inactive" or state == "inactive":
        return "inactive"
    if state == "fill_active":
        return "active"
    if "danger" in base:
        return "danger"
    if "green" in base:
        return "green"
    if "special" in base or state == "fill_shop":
        return "special"
    return "default"


# The status bar's figures stand beside their icons, which its two panels' frames carry: (symbol,
# centre x and y as fractions of the picture's width and height, side as a fraction of its height).
# Coins and gems sit left of their right-aligned counts; the stamina and mana icons between each
# potion count and its bar.
BAR_ICONS = {
    "moneybar": (("coin", 23 / 190, 31 / 94, 24 / 94), ("gem", 23 / 190, 63 / 94, 24 / 94)),
    "resourcebar": (("energy", 48 / 300, 62 / 84, 20 / 84), ("mana", 188 / 300, 62 / 84, 20 / 84)),
}


def classify(name, folder=""):
    """(family, params) for the frame `name` (without extension) in the logical `folder`."""
    low = name.lower()
    folder = folder.lower()

    if low.startswith("default-portrait"):
        return "background", {"word": "splash"}
    if low in WORDS:
        text, colour = WORDS[low]
        return "word", {"text": text, "colour": colour}
    match = re.match(r"^hud_(levelup|enhance|evolve)0(\d)$", low)
    if match:
        return "ribbon", {"part": int(match.group(2)), "colour": "blue" if match.group(1) == "evolve" else "gold"}

    # Card frames, backs, slots, pieces.
    match = re.match(r"^carddetail_(top|bottom)_(\w+)$", low)
    if match and match.group(2) in RARITY_WORDS:
        return "card_frame", {"half": match.group(1), "rarity": match.group(2)}
    match = re.match(r"^piece(\d+)_(\d+)(b?)$", low)
    if match:
        return "piece", {"count": int(match.group(1)), "number": int(match.group(2)), "missing": match.group(3) == "b"}
    match = re.match(r"^piece(\d+)_(merge|gold)$", low)
    if match:
        return "piece_sheet", {"count": int(match.group(1)), "kind": match.group(2)}
    if low == "card_piece_overlay_thumb":
        return "piece_sheet", {"count": 4, "kind": "merge"}
    if low == "cardshop_promobanner":
        return "event_banner", {}
    if (folder.endswith("cards_rear/") and re.match(r"^card\d$", low)) or low == "flipcard":
        return "card_back", {}
    if low.startswith("cardslot") or low == "reward_cardslots":
        race = next((RACE_SLOT_WORDS[w] for w in RACE_SLOT_WORDS if w in low), None)
        kind = ("locked" if "locked" in low else "skull" if "skull" in low else
                "question" if "question" in low else "race" if race else "plain")
        return "slot", {"kind": kind, "race": race}
    if low == "cardindeck":
        return "icon", {"symbol": "indeck", "state": ""}
    if low.startswith("glowingcard") or low == "glowing_card" or low.startswith("newcardglow"):
        colour = "blue" if "blue" in low else "red" if "red" in low else "gold"
        return "card_glow", {"colour": colour}
    if low in ("cardframe", "frame", "frame_blue", "album_set_frame", "reward_frame", "reward_frame_big"):
        return "card_outline", {"colour": "blue" if "blue" in low else "gold"}
    match = re.match(r"^card_(gem|money|potionblue|potionred)01(_thumb)?$", low)
    if match:
        symbol = {"gem": "gem", "money": "coins", "potionblue": "potion_mana", "potionred": "potion_stamina"}
        return "reward_card", {"symbol": symbol[match.group(1)]}
    if low in ("cardstatsoverlay", "cardstatsoverlay_small"):
        return "stats_overlay", {}
    if low.startswith("smallcards") or low.startswith("shop_cardpull") or low == "shop_wait_cards01":
        return "card_fan", {"count": 3 if low.endswith("2") else 2}
    if low == "burnedcard":
        return "burned_card", {}

    # Nine-slice pieces.
    for prefix, style in NINE_SETS.items():
        match = re.match(r"^(?:hud_|glow(?:gold|blue|red)_)?" + prefix + r"_?0?(\d)(_2)?(_alpha)?$", low)
        if match:
            number = int(match.group(1))
            if low.startswith("glow"):
                style = "glow_" + low[4:low.index("_")]
            if match.group(3):
                style = "large_alpha"
            order = READING if style in ("large", "large_alpha") or style.startswith("glow_") else (
                READING_NINE if style == "slice" else CLOCKWISE)
            if number not in order:
                break
            return "nine", {"style": style, "cell": order[number], "pointer": bool(match.group(2))}

    # Progress bars and slider.
    match = re.match(r"^hud_progressbar_3slice(0[123]|left|right)$", low)
    if match:
        part = {"01": "left", "02": "middle", "03": "right"}.get(match.group(1), match.group(1))
        return "bar_trough", {"part": part}
    match = re.match(r"^hud_progressbar(?:_3slice)?(blue|green|red|violet|yellow)\d*$", low)
    if match:
        return "bar", {"colour": match.group(1)}
    if low == "hud_progressbar_pinocle01":
        return "bar_marker", {}
    if low == "cardnotification_progressbar":
        return "bar", {"colour": "yellow"}
    if low == "slider_bg":
        return "bar_trough", {"part": "whole"}
    if low == "slider_button":
        return "knob", {}
    match = re.match(r"^slicedbutton(_active)?_(left|center|right)$", low)
    if match:
        return "sliced", {"part": match.group(2), "active": bool(match.group(1))}
    if low.startswith("seperator"):
        return "separator", {}
    if low.startswith("ornament"):
        return "ornament", {"side": low[len("ornament"):].strip("_") or "top"}
    match = re.match(r"^hud_header(idle|active|highlight)01$", low)
    if match:
        return "header", {"state": match.group(1)}
    if low == "header_framer_big":
        return "header", {"state": "idle"}

    # Bars and their backgrounds.
    if low in ("topbar_bg", "hud_bottombg01", "bottombg_extended"):
        # The menu bar's picture stands 93 points high with its middle 25 points above the screen's
        # bottom; the screens keep its lower 56 points clear, so the 15.5 points above stay see-through.
        clear = 15.5 / 93 if low == "hud_bottombg01" else 0
        return "bar_background", {"edge": "bottom" if low == "topbar_bg" else "top", "clear": clear}
    if low in ("resourcebg_overlay", "resourcebg_big", "popup_fill", "liga_timer_bg", "drum_backslot",
               "discount_bg", "albumreward_bg") or low.startswith("ligaboard_") or low.startswith("pvp_bg_"):
        tint = ("gold" if "gold" in low else "green" if "green" in low else "orange" if "orange" in low else
                "red" if "red" in low or "discount" in low else "night")
        # A popup frame's middle is opaque: a panel never shows the screen through it.
        return "panel", {"tint": tint, "translucent": low == "resourcebg_overlay"}
    if low in ("popup_bg", "popup_header_grey", "drum_background", "league_not_available", "tab_background"):
        return "panel", {"tint": "grey" if "grey" in low else "night", "translucent": False}
    if low.startswith("drum_"):
        return "drum", {"part": low[5:]}

    # The toolkit's tab buttons: big ones for a main tab row, small ones for a sub row.
    match = re.match(r"^btn_tab_(big|small)_(active|inactive)$", low)
    if match:
        return "tab", {"active": match.group(2) == "active"}

    # Mode buttons of deck editing and button families with a state.
    match = re.match(r"^(deckedit|enhance|fusion)_(on|off)$", low)
    if match:
        return "mode_button", {"symbol": symbol_of(match.group(1)), "on": match.group(2) == "on"}
    if low == "deckeditbutton_locked":
        return "mode_button", {"symbol": "lock", "on": False}
    base, state = split_state(low)
    is_button = any(w in base for w in ("button", "moneybar", "resourcebar", "menubar"))
    if is_button and state in ("frame",):
        params = {"shape": shape_of(base, folder)}
        if base in BAR_ICONS:
            params["icons"] = BAR_ICONS[base]
        return "frame", params
    if is_button and state.startswith("fill"):
        return "fill", {"shape": shape_of(base, folder), "style": fill_style(base, state)}
    if is_button and state == "locked":
        return "locked", {"shape": shape_of(base, folder)}
    if is_button and state == "glow":
        return "glow", {"shape": shape_of(base, folder)}
    if base == "hud_bottombutton03" and state == "shop":
        return "fill", {"shape": "square", "style": "special"}
    if base == "menubar_button" and state == "shop":
        return "fill", {"shape": "square", "style": "special"}
    if state == "crack":
        return "effect", {"kind": "crack"}
    if base in ("hud_homebutton01",) and state in ("", "grey"):
        return "fill", {"shape": "square", "style": "inactive" if state == "grey" else "default"}
    if low in ("button_refresh_frame", "button_special_frame", "button_default_frame"):
        return "frame", {"shape": "button"}
    if low in ("attackbutton01",):
        return "round_button", {"symbol": "fight"}
    if low == "attackbuttonornament01":
        return "card_outline", {"colour": "gold", "round": True}
    if low in ("google_sign_in", "google_sign_in_pressed", "google_sign_out"):
        return "service_button", {"label": "Sign out" if low.endswith("out") else "Sign in",
                                  "style": "inactive" if "pressed" in low else "default"}
    if low == "google_signin_bg":
        return "fill", {"shape": "button", "style": "default"}

    # Icons of the icon folders go by their symbol before any effect word in their name.
    if folder.startswith(("hud/icons", "hud/menubar")):
        symbol = symbol_of(base) or symbol_of(low)
        if symbol:
            params = {"symbol": symbol, "state": state}
            if symbol == "arrow_down":
                params["colour"] = "blue" if "blue" in low else "red" if "red" in low else "gold"
            return "icon", params

    match = re.match(r"^shop_(coins|gems)0(\d)$", low)
    if match:
        return "goods", {"symbol": "coin" if match.group(1) == "coins" else "gem", "amount": int(match.group(2))}

    # A potion of the shop or a reward, before the effects' "potion" glow takes the name.
    match = re.match(r"^(?:potion_|reward_)?(mana|stamina)(?:potion)?s?(\d)?$", low)
    if match:
        return "goods", {"symbol": "potion_" + match.group(1), "amount": int(match.group(2) or 1)}

    # Effects.
    effect = effect_kind(low, folder)
    if effect:
        return "effect", effect

    # Backgrounds, map tiles, clouds, textures.
    match = re.match(r"^map_tile(\d+)$", low)
    if match:
        return "tile", {"number": int(match.group(1))}
    if low.startswith("map_cloud"):
        return "cloud", {}
    if folder.startswith("nosheet_backgrounds") or any(w in low for w in BACKGROUND_WORDS):
        word = next((w for w in BACKGROUND_WORDS if w in low), "fullscreen")
        if low.startswith("village_normal_eb") or low.startswith("panel_5_fg"):
            return "foreground", {"word": word}
        if word in ("shaman", "rating_guy"):
            return "portrait", {"kind": "good"}
        return "background", {"word": word}
    if re.match(r"^(ch|cn|nt|ru|us)_\w+$", low):
        return "portrait", {"kind": low[:2]}
    if low.startswith("tutorial_character_"):
        return "portrait", {"kind": low.rsplit("_", 1)[1]}
    if low.endswith("_flag"):
        return "pennant", {"kind": low[:-5]}
    if any(low.startswith(w) for w in TEXTURE_WORDS):
        return "texture", {"word": next(w for w in TEXTURE_WORDS if low.startswith(w))}
    if low in ("black1", "white", "greylayer"):
        return "solid", {"colour": {"black1": "black", "white": "white", "greylayer": "grey"}[low]}
    if low in ("gradientmask", "iphoneframer"):
        return "mask", {"kind": low}
    if low == "minideck":
        return "minideck", {}

    # Rewards, shop goods, unlocks and other pictures of a thing.
    match = re.match(r"^unlock_(\w+)$", low)
    if match:
        return "medallion", {"symbol": symbol_of(match.group(1)) or "star"}
    match = re.match(r"^reward_token_(\d)$", low)
    if match:
        return "medallion", {"symbol": "star", "level": int(match.group(1))}
    if low in ("reward_gold", "quest_money", "reward_gems"):
        return "goods", {"symbol": "gem" if "gem" in low else "coin", "amount": 3}
    if low in ("shop_special01", "box_back", "box_front") or low.startswith("boxpiece_"):
        return "box", {"part": low}
    if low in ("hud_player02",):
        return "card_outline", {"colour": "gold", "round": True}
    if low in ("hud_tapfeedback01", "circle"):
        return "effect", {"kind": "ring", "colour": "white"}
    if low == "hud_tapindicator01":
        return "icon", {"symbol": "hand", "state": ""}
    if low == "tutorial_arrowhead01":
        return "icon", {"symbol": "chevron_down", "state": ""}
    if low == "tutorial_arrowline01":
        return "effect", {"kind": "beam", "colour": "gold"}
    if low == "pvpguard":
        return "icon", {"symbol": "defense", "state": ""}
    if low == "spikes":
        return "spikes", {}
    if low == "discount_line":
        return "separator", {}
    if low == "eventbanner_cardboost02":
        return "event_banner", {}
    if low.startswith("fx_alldieskull"):
        return "icon", {"symbol": "skull", "state": ""}
    if low == "deck_full":
        return "icon", {"symbol": "deck", "state": "", "mark": "exclamation"}
    if low.startswith("extendmenu_arrow_"):
        return "icon", {"symbol": "chevron_up" if "_up" in low else "chevron_down",
                        "state": "inactive" if "inactive" in low else ""}
    if low == "increasemana":
        return "icon", {"symbol": "mana", "state": "", "mark": "plus"}
    if low == "booster_token":
        return "medallion", {"symbol": "deck"}
    if low == "spark":
        return "effect", {"kind": "sparkle", "colour": "white"}
    if low.startswith("card_background_"):
        return "panel", {"tint": "night", "translucent": False, "tile": low.rsplit("_", 1)[1]}

    symbol = symbol_of(base) or symbol_of(low)
    if symbol:
        return "icon", {"symbol": symbol, "state": state}
    return "panel", {"tint": "night", "translucent": False, "fallback": True}


EFFECT_RULES = [
    ("lightining", "lightning"), ("lightning", "lightning"), ("explosion", "explosion"), ("fire", "fire"),
    ("dust", "dust"), ("crack", "crack"), ("flash", "flash"), ("shine", "shine"), ("sheen", "shine"),
    ("lens_flare", "flare"), ("shockwave", "ring"), ("impact_wave", "ring"), ("energy_sphere", "orb"),
    ("beam", "beam"), ("stripe", "stripe"), ("frameline", "stripe"), ("parks", "sparkle"), ("sparkle", "sparkle"),
    ("glint", "sparkle"), ("goldrain", "sparkle"), ("invulnerable", "shimmer"), ("golden_oval", "glow"),
    ("fx_anim", "swipe"), ("lock_effect", "glow"), ("boss_light", "glow"), ("glow_map", "marker"), ("glow", "glow"),
    ("white_ovelay", "glow"), ("reward_zoom", "ring"), ("zoom", "ring"), ("shop_wait_fx", "glow"),
    ("gems", "sparkle"), ("potion", "glow"),
]


def effect_kind(low, folder):
    match = re.match(r"^lock_(\d+)$", low)
    if match:
        return {"kind": "lock_anim", "step": int(match.group(1)), "steps": 14}
    for wordpart, kind in EFFECT_RULES:
        if wordpart in low:
            colour = ("blue" if "blue" in low else "red" if "red" in low else "orange" if "orange" in low else
                      "white" if "white" in low or kind in ("flash", "shine", "flare") else "gold")
            step = re.search(r"(\d+)$", low)
            return {"kind": kind, "colour": colour, "step": int(step.group(1)) if step else 1}
    return None
