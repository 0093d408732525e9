/*
 * Builds the sound table as one JSON object that maps a sound id to a record, whose "type" tells
 * which further fields to expect. Small helpers make the common records and put the folder in
 * front of the file name, a list supplies the plain effects, and rarer shapes are written out in
 * full. Some entries refer to others by id, so renaming an id means searching the values too. Each
 * call builds a fresh table.
 */
#include "audioassets_kestrune.h"

#include <string>

namespace audioassets_kestrune {

namespace {

using qvlib::Value;

// Ends in a slash because sfx() joins with nothing between: "ui_error.mp3" becomes
// "assets_kestrune/sfx/ui_error.mp3". It is constructed during static initialisation, so table()
// must not be called from another file's static initialiser.
const std::string folder = "assets_kestrune/sfx/";

Value sfx(const std::string& file) { return folder + file; }

// Each inner pair begins with a text, which makes the JSON library read the braces as an object
// and not as an array.
Value effect(const std::string& file, double volume = 1) {
    return {{"type", "normal"}, {"file", sfx(file)}, {"volume", volume}};
}

// Three bare numbers follow the volume, so their order matters: (0.5, 250, 4000, 0) gives fadein
// 250, fadeout 4000 and loops 0.
Value music(const std::string& file, double volume, double fadein, double fadeout, int loops) {
    return {{"type", "music"}, {"file", sfx(file)}, {"volume", volume}, {"fadein", fadein}, {"fadeout", fadeout}, {"loops", loops}};
}

Value atmo(const std::string& file, double volume, double position) {
    return {{"type", "atmo"}, {"file", sfx(file)}, {"volume", volume}, {"style", "ambient"}, {"position", position}};
}

// Effects played whole from memory, each from the file of its own name.
const char* const plainEffects[] = {
    // fights and quests
    "fight_nextround", "fight_bossannounce_msx", "fight_victory_msx", "fight_defeat_msx", "fx_bosscard_slidein",
    "fx_lightning_long", "fx_lightning_short", "fx_metallic_transition", "quest_enemy_appear", "quest_enemy_destroy",
    "quest_victory",
    // the named fight animations: "anim_" and the animation's id
    "anim_fight_attack", "anim_fight_strike", "anim_fight_hit", "anim_fight_fall",
    // rewards
    "quest_reward_card", "quest_reward_card_autosell", "quest_reward_collect", "quest_reward_collect_gems",
    "quest_reward_collect_gold", "quest_reward_collect_potion", "quest_reward_collect_token", "quest_reward_gem",
    "quest_reward_gold", "quest_reward_levelup", "quest_reward_potion", "quest_reward_shine", "quest_reward_token",
    // cards
    "card_assemble", "card_assemble_pt2", "card_sell", "ui_button_card", "ui_button_card_close",
    "ui_button_card_showup", "ui_card_levelup", "ui_card_shine", "ui_card_xpgain", "ui_decksetup_card_place",
    "ui_decksetup_card_place_deckfinished", "ui_decksetup_card_remove", "ui_decksetup_card_take", "ui_unlock_slot",
    // shop and boosters
    "booster_open", "booster_reveal1", "booster_reveal2", "shop_buy_big", "shop_buy_start", "shop_open",
    "shop_card_collect", "shop_draw_card", "shop_shuffle_cards2", "shop_shuffle_cards3", "ui_use_potion",
    // interface and buttons
    "ui_button_switch", "ui_error", "ui_unlock", "ui_button_circular", "ui_button_attack", "ui_button_start",
    "fxbutton_select_down", "fxbutton_select_up", "uilib_tabselect",
};

}  // namespace

Value table() {
    Value sounds = Value::object();
    // The id doubles as the file name, so a new plain effect needs just its id in the list. An
    // assignment further down with the same id would replace the record made here.
    for (const char* id : plainEffects) sounds[id] = effect(std::string(id) + ".mp3");

    // Both fight entries share one file and one volume; only the position, 0.7 against 0.9, tells
    // them apart.
    sounds["fight0"] = atmo("atmo_fight.mp3", 0.8, 0.7);
    sounds["fight1"] = atmo("atmo_fight.mp3", 0.8, 0.9);
    sounds["map0"] = atmo("atmo_map_far.mp3", 1, 0.3);
    sounds["ui0"] = atmo("atmo_menu.mp3", 1, 0);

    sounds["music_contentupdate"] = music("music_intro.mp3", 0.5, 250, 4000, 0);
    sounds["music_introvideo_1"] = music("music_introvideo.mp3", 0.75, 0, 250, 0);
    sounds["music_introvideo_2"] = music("music_titlescreen.mp3", 0.75, 0, 3000, 0);
    // Written out because effect() has no parameters for the mode and the two allow flags.
    sounds["music_introvideo_skip"] = {{"type", "normal"}, {"mode", "stream"}, {"file", sfx("music_introvideo_skip.mp3")},
                                       {"volume", 0.75}, {"allowChoke", false}, {"allowRetrigger", false}};
    // An alias has no file of its own; the id it names must stay in this table.
    sounds["music_introvideo_1end"] = {{"type", "alias"}, {"id", "music_introvideo_skip"}};
    // "file" holds a list here and in the next entry, but a single text in the helpers' records,
    // so a reader must look at the type first.
    sounds["music_ambient"] = {{"type", "music-roundtrip"},
                               {"file", Value::array({sfx("silence.mp3"), sfx("atmo_ambient_cue1.mp3"), sfx("atmo_ambient_cue2.mp3"),
                                                      sfx("atmo_ambient_cue3.mp3"), sfx("atmo_ambient_cue4.mp3")})},
                               {"volume", 0.6},
                               {"delay", 9000},
                               {"fadeout", 100}};
    sounds["music_fight_random"] = {{"type", "music-random"},
                                    {"file", Value::array({sfx("music_fight_cue1.mp3"), sfx("music_fight_cue2.mp3")})},
                                    {"volume", 0.6},
                                    {"fadein", 0},
                                    {"fadeout", 1000}};
    sounds["music_buybooster"] = music("music_buybooster.mp3", 0.5, 0, 500, 0);
    // Added afterwards because music() has no such fields; the value is the id of another entry
    // above.
    sounds["music_buybooster"]["followup"] = "music_ambient";
    sounds["music_buybooster"]["followupstart"] = 23500;

    sounds["ui_decksetup_card_enhance_pt0"] = {{"type", "normal"}, {"mode", "normal"}, {"file", sfx("ui_decksetup_card_enhance_pt0.mp3")},
                                               {"volume", 1}, {"allowChoke", true}, {"allowRetrigger", true}};
    // The file name differs from the id in this and the next two entries, so the plain list could
    // not produce them.
    sounds["ui_decksetup_card_enhance_skip"] = effect("card_enhancenew_skip2.mp3");
    sounds["ui_decksetup_card_enhance_pt1"] = music("card_enhancenew_pt2d.mp3", 1, 0, 500, 0);
    sounds["ui_decksetup_card_evolve_pt1"] = music("card_evolvenew_pt2d.mp3", 1, 0, 500, 0);
    return sounds;
}

}  // namespace audioassets_kestrune
