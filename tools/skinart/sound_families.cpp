/*
 * Sorts sound files into families and holds the length range and peak of each family. tableFiles
 * walks the sound table and marks each file as music or not; that flag goes with the file's name
 * into familyOf, and shapeOf looks up the numbers for the family it picks.
 */
#include "skinart/sound_families.h"

#include <array>
#include <filesystem>
#include <initializer_list>

namespace skinart {

namespace {

// An initializer_list does not own its words. They live as long as the table that is initialised
// with them, so a Rule should not be built in a function and returned.
struct Rule {
    SoundFamily family;
    std::initializer_list<std::string_view> words;
};

// The first rule with a word in the name decides; the order settles names with several words
// ("ui_button_card" is a card sound, "ui_button_attack" a click, "card_enhancenew_skip2" a whoosh).
const Rule effectRules[] = {
    {SoundFamily::error, {"error"}},
    {SoundFamily::sting, {"defeat"}},
    {SoundFamily::whoosh, {"skip", "slidein", "transition", "nextround"}},
    {SoundFamily::fanfare, {"victory", "levelup", "bossannounce", "deckfinished", "unlock", "enhance"}},
    {SoundFamily::explosion, {"lightning", "destroy", "booster_open"}},
    {SoundFamily::heal, {"potion", "xpgain"}},
    {SoundFamily::coin, {"gold", "gem", "token", "shop_buy", "sell", "collect"}},
    {SoundFamily::shimmer, {"shine", "showup", "appear", "reveal", "shop_open"}},
    {SoundFamily::card, {"card", "shuffle", "take", "place", "remove", "assemble"}},
    {SoundFamily::click, {"button", "select", "switch"}},
    {SoundFamily::hit, {"anim_", "hit", "strike", "attack", "fall"}},
};

// Indexed by the enumerator's value, so the rows must keep the order of SoundFamily.
const std::array<FamilyShape, 13> shapes{{
    {"click", 0.03, 0.3, 0.7},
    {"card", 0.1, 0.8, 0.7},
    {"hit", 0.15, 1.0, 0.7},
    {"explosion", 0.5, 2.5, 0.7},
    {"heal", 0.5, 2.0, 0.7},
    {"coin", 0.2, 1.5, 0.7},
    {"fanfare", 1.0, 4.0, 0.7},
    {"sting", 1.0, 3.5, 0.7},
    {"error", 0.15, 0.8, 0.7},
    {"whoosh", 0.3, 1.5, 0.7},
    {"shimmer", 0.4, 2.0, 0.7},
    {"loop", 6.0, 30.0, 0.5},
    {"silence", 0.5, 2.0, 0},
}};

bool isMusicType(const std::string& type) {
    return type == "music" || type == "music-random" || type == "music-roundtrip" || type == "music-context" || type == "atmo";
}

}  // namespace

const FamilyShape& shapeOf(SoundFamily family) { return shapes[static_cast<std::size_t>(family)]; }

SoundFamily familyOf(std::string_view file, bool playedAsMusic) {
    const std::string name = std::filesystem::path(file).stem().string();
    // Tested before the music flag, so a silent file played as music does not become a loop.
    if (name.find("silence") != std::string::npos) return SoundFamily::silence;
    if (playedAsMusic) return SoundFamily::loop;
    for (const Rule& rule : effectRules) {
        for (std::string_view word : rule.words) {
            // Matches anywhere in the name and minds the case. "card_reveal" meets "reveal" in the
            // shimmer rule before the card rule is reached.
            if (name.find(word) != std::string::npos) return rule.family;
        }
    }
    return SoundFamily::click;
}

std::map<std::string, bool> tableFiles(const qvlib::Value& table) {
    // Keyed by path, so a file named by several entries comes out once.
    std::map<std::string, bool> files;
    for (const auto& [id, entry] : table.items()) {
        if (!entry.is_object()) continue;
        const bool music = isMusicType(entry.value("type", std::string()));
        const qvlib::Value file = entry.value("file", qvlib::Value());
        const auto note = [&](const qvlib::Value& path) {
            // A new key starts as false and the flag is only ever raised, so a file used both as
            // effect and as music counts as music whichever entry comes first.
            if (path.is_string()) files[path.get<std::string>()] |= music;
        };
        if (file.is_structured()) {
            for (const auto& path : file) note(path);
        } else {
            note(file);
        }
    }
    return files;
}

}  // namespace skinart
