#include "metadata_model.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "campaign_fight.h"
#include "feature_unlocks.h"
#include "league_rules.h"
#include "tutorial_model.h"
#include "shop_routes.h"

namespace devbackend {

namespace {

using Json = nlohmann::json;

constexpr int templateCount = 20;
constexpr int regionCount = 2;
constexpr int questsPerRegion = 5;
constexpr int maxPlayerLevel = 30;
constexpr int maxCardLevel = 20;
// The card widget's vocabularies: the seven rarities with their colours, the races, every arrow
// kind of ability, and the four piece-set sizes.
struct Rarity {
    const char* id;
    int r, g, b;
};
const std::array<Rarity, 7> rarities = {{{"common", 200, 200, 200},
                                         {"standard", 255, 255, 255},
                                         {"uncommon", 110, 170, 110},
                                         {"rare", 90, 130, 190},
                                         {"heroic", 150, 100, 180},
                                         {"legendary", 210, 150, 60},
                                         {"ultimate", 0, 0, 255}}};
const std::array<const char*, 5> races = {"Neutral", "Elfen", "Untote", "Zwerge", "Orks"};
const std::array<const char*, 7> abilityTypes = {"attack", "heal", "raise_attack", "raise_hp",
                                                 "increment_attack", "invulnerable", "die"};
const std::array<int, 4> pieceSetSizes = {4, 2, 6, 10};

int piecesOf(int n) { return pieceSetSizes[(n - 1) % pieceSetSizes.size()]; }
// The place of template n's rarity in `rarities`, the rarest last.
int rarityRank(int n) { return (n - 1) % static_cast<int>(rarities.size()); }

class Images {
public:
    explicit Images(std::string host) : host_(std::move(host)) {}
    // "remoteAsset://host/assets/<path>?w=W&h=H"
    std::string operator()(const std::string& path, int w, int h) const {
        return "remoteAsset://" + host_ + "/assets/" + path + "?w=" + std::to_string(w) + "&h=" + std::to_string(h);
    }

private:
    std::string host_;
};

std::string templateId(int n) { return "ct" + std::to_string(n); }
std::string questId(int region, int n) { return "q" + std::to_string(region) + "_" + std::to_string(n); }
std::string enemySetId(int region) { return "es" + std::to_string(region); }

Json levelTable(int levels, int xpStep, int points) {
    Json table = Json::array();
    for (int level = 1; level <= levels; ++level) {
        table.push_back({{"level", level}, {"xp", level * level * xpStep}, {"attributePoints", points}});
    }
    return table;
}

// Two cards of a template below the last stage fuse into one of the next stage.
Json fuseEntries(int n, int stage) {
    if (stage == 4) return Json::array();
    return Json::array({{{"with", templateId(n)}, {"to", templateId(n + 1)}, {"cost", 100 * stage}}});
}

// The gem price of assembling a card while `count` of its pieces are missing.
Json assemblyCosts(int stage, int pieces) {
    Json costs = Json::array();
    for (int count = 1; count <= pieces; ++count) costs.push_back({{"count", count}, {"price", 4 * count * stage}});
    return costs;
}

// Every card dies of its own `die` once its damage reaches its health, and strikes the card in
// front of it every round with its attack (losing a point of it into an empty slot).
Json dieAbility() { return {{"type", "die"}, {"directions", {"self"}}, {"event", "always"}}; }

Json mainAttack(int stage) {
    return {{"type", "attack"}, {"strength", 2 + stage}, {"strengthBonusPercent", 0}, {"levelUpPercental", 0.05},
            {"emptyReduction", 1}, {"directions", {"front"}}, {"event", "always"}};
}

// The second ability of the later evolution stages. The help goes to the card's own row; the
// shield holds in the first round; a second attack strikes both cards beside the one in front
// from the second round on; a second `die` finishes the card in front. With the first attack's
// "front" the directions cover all six.
Json secondAbility(const std::string& type, int stage) {
    Json ability = {{"type", type}, {"strength", stage}, {"strengthBonusPercent", 0.25}, {"levelUpPercental", 0.02},
                    {"event", "always"}, {"directions", {"left", "right"}}};
    if (type == "raise_hp") ability["strength"] = 2 * stage;
    if (type == "increment_attack") ability["strength"] = 1;
    if (type == "invulnerable") {
        ability["directions"] = {"self"};
        ability["event"] = "round_eq";
        ability["eventData"] = 1;
    } else if (type == "attack") {
        ability["directions"] = {"frontLeft", "frontRight"};
        ability["event"] = "round_ge";
        ability["eventData"] = 2;
    } else if (type == "die") {
        ability["directions"] = {"front"};
    }
    return ability;
}

// Templates come in evolution chains of four: ES1 evolves into ES2 and so on.
Json cardTemplates(const Images& image) {
    Json templates = Json::array();
    for (int n = 1; n <= templateCount; ++n) {
        const int stage = (n - 1) % 4 + 1;
        const int chainStart = n - stage + 1;
        const int kind = (n - 1) / 4;
        Json chain = Json::array();
        for (int s = 0; s < 4; ++s) chain.push_back(templateId(chainStart + s));
        Json ability = Json::array({dieAbility(), mainAttack(stage)});
        if (stage > 1) {
            Json second = secondAbility(abilityTypes[(kind + stage) % abilityTypes.size()], stage);
            // A spread attack takes over from the second round on (the first attack whose trigger
            // holds acts), so it stands before the card's own.
            ability.insert(second.at("type") == "attack" ? ability.begin() + 1 : ability.end(), std::move(second));
        }
        Json card = {{"id", templateId(n)},
                     {"cid", "Card " + std::to_string(n)},
                     {"longName", std::string(races[kind % races.size()]) + " Champion " + std::to_string(n)},
                     {"image", image("cards/card_" + std::to_string(n) + ".png", 120, 160)},
                     {"levelCurve", "curve" + std::to_string(stage)},
                     {"attack", 3 + 2 * stage + kind},
                     {"hp", 8 + 4 * stage + kind},
                     {"manaCost", stage + kind % 3},
                     {"race", races[kind % races.size()]},
                     {"rarity", rarities[static_cast<std::size_t>(rarityRank(n))].id},
                     {"evolutionLevel", "ES" + std::to_string(stage)},
                     {"strength", 10 * stage + kind},
                     {"ability", ability},
                     {"abilitiyDistribution", {{"attack", 1}, {"hp", 1}, {"ability", stage > 1 ? 1 : 0}}},
                     {"abilityLevelUp", stage > 1},
                     {"abilityDescription", "Deals #attack# damage to the card in front."},
                     {"deckLimits", {{"cards", chain}, {"maxCount", 2}}},
                     {"fuse", fuseEntries(n, stage)},
                     {"pieces", piecesOf(n)},
                     {"assemblyPrice", 20 * stage},
                     {"assemblyCosts", assemblyCosts(stage, piecesOf(n))},
                     {"raritySellFactor", 1 + kind % rarities.size()}};
        if (stage < 4) card["evolvesTo"] = templateId(n + 1);
        templates.push_back(std::move(card));
    }
    return templates;
}

Json enemySets(const Images& image) {
    Json sets = Json::array();
    for (int region = 1; region <= regionCount; ++region) {
        Json enemies = Json::array();
        for (int e = 1; e <= 3; ++e) {
            enemies.push_back({{"enemy", image("enemies/enemy_" + std::to_string(region) + "_" + std::to_string(e) + ".png", 64, 64)},
                               {"chance", e},
                               {"soundId", "quest_enemy_die"}});
        }
        sets.push_back({{"id", enemySetId(region)}, {"enemies", enemies}});
    }
    return sets;
}

bool hasBoss(int n) { return n == questsPerRegion || n % 2 == 0; }

// How hard a boss is: its place among all bosses, 1 for the first region's first.
int bossTier(int region, int n) {
    int tier = 0;
    for (int r = 1; r <= region; ++r) {
        for (int q = 1; q <= (r == region ? n : questsPerRegion); ++q) tier += hasBoss(q) ? 1 : 0;
    }
    return tier;
}

// The boss's cards stand in its last slots, facing the first slots of the player's deck (the
// ones a new player has): the first boss two first-stage cards of level 1, so that the starter
// deck's third card strikes the boss itself; every later boss one card more, of a later stage and
// of higher levels. Each slot draws one of two templates.
Json bossDeck(int region, int n) {
    const int tier = bossTier(region, n);
    const int cards = std::min(2 + tier / 2, 5);
    const int stage = std::min(1 + (tier - 1) / 2, 4);
    const int level = 2 * tier - 1;
    Json deck = Json::object();
    for (int slot = 1; slot <= 5; ++slot) {
        Json candidates = Json::array();
        if (slot > 5 - cards) {
            for (int pick = 0; pick < 2; ++pick) {
                const int chain = (tier + slot + pick) % (templateCount / 4);
                candidates.push_back({{"card_template_id", templateId(4 * chain + stage)},
                                      {"level", level},
                                      {"chance", 2 - pick}});
            }
        }
        deck["card" + std::to_string(slot)] = candidates;
    }
    return deck;
}

// A boss's own name, by region and quest number (the bosses stand at quests 2, 4 and 5).
std::string bossName(int region, int n) {
    static const char* const names[regionCount][questsPerRegion] = {
        {"", "Grisk the Warlord", "", "Morwen of the Ashen Veil", "Tharok Ironmaw"},
        {"", "Sylla the Frost Witch", "", "Kargan the Devourer", "Vael, Lord of Thorns"}};
    return names[region - 1][n - 1];
}

// The boss's own health grows with its tier.
int bossHp(int region, int n) { return 20 * bossTier(region, n); }

Json quests(const Images& image) {
    Json list = Json::array();
    for (int region = 1; region <= regionCount; ++region) {
        for (int n = 1; n <= questsPerRegion; ++n) {
            const bool boss = hasBoss(n);
            const std::string id = questId(region, n);
            list.push_back(
                {{"id", id},
                 {"cid", "Quest " + std::to_string(region) + "-" + std::to_string(n)},
                 {"longName", "Quest " + std::to_string(region) + "-" + std::to_string(n)},
                 {"isClickQuest", true},
                 {"waves", {{{"waveCount", 2}, {"enemiesPerWave", 3 + n}}, {{"waveCount", 1}, {"enemiesPerWave", 5}, {"enemiesOnScreen", 3}}}},
                 {"enemySet", enemySetId(region)},
                 {"rewards",
                  {{{"type", "Money"}, {"amount", 50 * n}, {"chance", 0.3}, {"maxDraw", 3}, {"animation", "reward_get_gold"}},
                   {{"type", "Card"},
                    {"animation", "reward_get_card"},
                    {"card", templateId((region * n) % templateCount + 1)},
                    {"card_template_id", templateId((region * n) % templateCount + 1)},
                    {"chance", 0.1},
                    {"maxDraw", 1}}}},
                 // One stamina an enemy everywhere, so a whole run fits in a new player's stamina.
                 {"staminaCost", 1},
                 {"xpGain", 2 * region},
                 {"money", {{"min", 10 * region}, {"max", 20 * region}}},
                 {"boss", boss ? bossName(region, n) : ""},
                 {"bossImage", boss ? Json(image("bosses/boss_" + id + ".png", 160, 200)) : Json()},
                 {"bossHp", boss ? Json(bossHp(region, n)) : Json()},
                 {"deck", boss ? bossDeck(region, n) : Json()},
                 {"background", image("backgrounds/quest_" + std::to_string(region) + ".png", 320, 480)},
                 {"outroWonText", boss ? "The warlord flees." : ""},
                 {"outroLostText", boss ? "Train your cards and come back." : ""}});
        }
    }
    return list;
}

// Each region is a 4 × 4 grid of 256-unit tiles (4096 data units a side, four times its map
// units) with its quests spread over it. The main region "map1" has two portals into the event
// region "map2": one open for as long as the local backend will run, one whose event is over.
constexpr int tilesPerSide = 4;
constexpr int tileSize = 256;
// Remote images are named by their pixels at four pixels a point.
constexpr int imagePixelsPerUnit = 4;
constexpr int mapSize = tilesPerSide * tileSize * 4;
constexpr long long eventOpenFrom = 0;
constexpr long long eventOpenTo = 4102444800;   // 2100-01-01
constexpr long long pastEventTo = 946684800;    // 2000-01-01
const std::array<std::array<int, 2>, questsPerRegion> questPositions = {
    {{600, 700}, {1500, 1300}, {2500, 1000}, {3100, 2200}, {2000, 3200}}};

Json portal(const std::string& map, long long to) {
    return {{"map", map},
            {"position", {{"x", 1000}, {"y", 1200}}},
            {"enabled", true},
            {"portalAnimation", "map_portal"},
            {"timing", {{"from", eventOpenFrom}, {"to", to}}}};
}

Json regions(const Images& image) {
    Json list = Json::array();
    for (int region = 1; region <= regionCount; ++region) {
        Json tiles = Json::array();
        for (int column = 0; column < tilesPerSide; ++column) {
            for (int row = 0; row < tilesPerSide; ++row) {
                const int t = (column + 2 * row) % 4 + 1;
                tiles.push_back({{"x", column},
                                 {"y", row},
                                 {"img", image("maps/map" + std::to_string(region) + "_tile" + std::to_string(t) + ".png",
                                               tileSize * imagePixelsPerUnit, tileSize * imagePixelsPerUnit)}});
            }
        }
        Json quests = Json::array();
        for (int n = 1; n <= questsPerRegion; ++n) {
            const auto& [x, y] = questPositions[n - 1];
            quests.push_back({{"quest", questId(region, n)},
                              {"position", {{"x", x}, {"y", y}}},
                              {"button", image("maps/questbutton.png", 48, 48)},
                              {"buttonHighlight", image("maps/questbutton_highlight.png", 48, 48)},
                              {"buttonBorderImg", image("maps/questbutton_border.png", 52 * imagePixelsPerUnit, 52 * imagePixelsPerUnit)},
                              {"buttonFillImg", image("maps/questbutton_fill.png", 44 * imagePixelsPerUnit, 44 * imagePixelsPerUnit)}});
        }
        const Json portals = region == 1 ? Json::array({portal("map2", eventOpenTo), portal("map2", pastEventTo)})
                                         : Json::array();
        list.push_back({{"id", "region" + std::to_string(region)},
                        {"cid", "map" + std::to_string(region)},
                        {"quests", quests},
                        {"tiles", tiles},
                        {"mapSize", {{"width", mapSize}, {"height", mapSize}}},
                        {"tileSize", tileSize},
                        {"portals", portals}});
    }
    return list;
}

// Every third template, the rarest first: the client previews a pack by its first cards.
Json boosterPacks(const Images& image) {
    Json packs = Json::array();
    for (int b = 1; b <= 3; ++b) {
        std::vector<int> held;
        for (int n = b; n <= templateCount; n += 3) held.push_back(n);
        std::stable_sort(held.begin(), held.end(), [](int a, int c) { return rarityRank(a) > rarityRank(c); });
        Json cards = Json::array();
        for (int n : held) cards.push_back(templateId(n));
        packs.push_back({{"id", "booster" + std::to_string(b)},
                         {"name", "Booster " + std::to_string(b)},
                         {"image", image("boosters/booster_" + std::to_string(b) + ".png", 100, 140)},
                         {"cost", {{"amount", 10 * b}, {"currency", "gems"}}},
                         {"cardCount", 2 + b},
                         {"cards", cards}});
    }
    return packs;
}

// The reveals of the rewards by type, and of a won card sold at once for a full card pool: those
// of a card carry it in their slot "cardsize".
struct RewardAnimation {
    const char* id;
    const char* slot;  // "" for none
};
const std::array<RewardAnimation, 7> rewardAnimations = {{{"reward_get_gold", ""},
                                                          {"reward_get_gems", ""},
                                                          {"reward_get_manapotion", ""},
                                                          {"reward_get_staminapotion", ""},
                                                          {"reward_get_token", ""},
                                                          {"reward_get_card", "cardsize"},
                                                          {"reward_get_deckfull", "cardsize"}}};

// One document per animation: a slot (image 1, above the others; none when `slot` is empty) that
// grows into place, and three placeholder pictures that fade in around it one after another.
Json animationDocument(const Images& image, const std::string& id, const std::string& slot = "slot") {
    constexpr int duration = 1500;
    Json images = Json::array({{{"type", "template"}, {"width", 100}, {"height", 140}, {"parentid", 0},
                                {"startVisibility", 0}, {"endVisibility", duration}, {"alpha", 1},
                                {"xScale", 0.5}, {"yScale", 0.5}, {"rotation", 0}, {"x", 0}, {"y", 0}}});
    Json tweens = Json::array({{{"id", 1}, {"timestamp", 0},
                                {"params", {{"time", 500}, {"xScale", 1}, {"yScale", 1}, {"transition", "outBack"}}}}});
    Json finish = Json::array({{{"alpha", 1}, {"xScale", 1}, {"yScale", 1}, {"x", 0}, {"y", 0}, {"rotation", 0}}});
    const std::array<std::array<int, 2>, 3> places = {{{-80, 40}, {0, -100}, {80, 40}}};
    for (int f = 1; f <= 3; ++f) {
        const auto [x, y] = places[f - 1];
        const int shows = 300 * (f - 1);
        images.push_back({{"type", "image"}, {"src", image("animations/" + id + "_" + std::to_string(f) + ".png", 128, 128)},
                          {"parentid", 0}, {"startVisibility", shows}, {"endVisibility", duration}, {"alpha", 0},
                          {"xScale", 0.5}, {"yScale", 0.5}, {"rotation", 0}, {"x", x}, {"y", y}});
        tweens.push_back({{"id", f + 1}, {"timestamp", shows}, {"params", {{"time", 400}, {"alpha", 1}, {"rotation", 360}}}});
        finish.push_back({{"alpha", 1}, {"xScale", 0.5}, {"yScale", 0.5}, {"x", x}, {"y", y}, {"rotation", 360}});
    }
    return {{"id", id}, {"duration", duration}, {"images", images}, {"tweens", tweens}, {"finish", finish},
            {"templates", slot.empty() ? Json::object() : Json{{slot, 1}}}};
}

// The portal on the quest map: one ring that turns once every duration, as the map plays it in a
// loop. The map shows its portals at 0.6, so the ring (160 points) stands about a hundred points
// wide there, over the portal's tap area, and a player scrolling by sees it.
Json portalAnimationDocument(const Images& image, const std::string& id) {
    constexpr int duration = 6000;
    constexpr int side = 160 * imagePixelsPerUnit;
    const Json ring = {{"type", "image"}, {"src", image("animations/" + id + ".png", side, side)}, {"parentid", 0},
                       {"startVisibility", 0}, {"endVisibility", duration}, {"alpha", 1}, {"xScale", 1}, {"yScale", 1},
                       {"rotation", 0}, {"x", 0}, {"y", 20}};
    const Json turn = {{"id", 1}, {"timestamp", 0}, {"params", {{"time", duration}, {"rotation", 360}}}};
    const Json rest = {{"alpha", 1}, {"xScale", 1}, {"yScale", 1}, {"x", 0}, {"y", 20}, {"rotation", 360}};
    return {{"id", id}, {"duration", duration}, {"images", Json::array({ring})}, {"tweens", Json::array({turn})},
            {"finish", Json::array({rest})}, {"templates", Json::object()}};
}

Json animations(const Images& image) {
    Json list = Json::array();
    for (const auto& [id, slot] : rewardAnimations) list.push_back(animationDocument(image, id, slot));
    for (const char* id : {"levelup", "booster_open", "reward_reveal"}) list.push_back(animationDocument(image, id));
    list.push_back(portalAnimationDocument(image, "map_portal"));
    for (Json& fight : campaign::fightAnimationDocuments()) list.push_back(std::move(fight));
    return list;
}

Json cardLevelData() {
    Json curves = Json::object();
    for (int stage = 1; stage <= 4; ++stage) curves["curve" + std::to_string(stage)] = levelTable(maxCardLevel, 10 * stage, 2);
    return curves;
}

Json cardMaxLevels() {
    Json levels = Json::object();
    for (std::size_t r = 0; r < rarities.size(); ++r) {
        for (int stage = 1; stage <= 5; ++stage) {
            levels[rarities[r].id]["ES" + std::to_string(stage)] = {{"maxLevel", 5 * stage + static_cast<int>(r)}};
        }
    }
    return levels;
}

Json rarityList() {
    Json list = Json::array();
    for (std::size_t r = 0; r < rarities.size(); ++r) {
        const Rarity& rarity = rarities[r];
        list.push_back({{"id", rarity.id},
                        {"color", {{"r", rarity.r}, {"g", rarity.g}, {"b", rarity.b}, {"a", 255}}},
                        {"factors", {{"attack", 1 + 0.1 * r}, {"hp", 1 + 0.1 * r}}}});
    }
    return list;
}

// --- PNG ---

std::uint32_t crc32(const std::string& data) {
    std::uint32_t crc = 0xffffffffu;
    for (unsigned char byte : data) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
}

void putChunk(std::string& out, const char* type, const std::string& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + data;
    out += typed;
    putBigEndian(out, crc32(typed));
}

// A zlib stream of one stored (uncompressed) deflate block.
std::string storedZlib(const std::string& raw) {
    std::string out = {'\x78', '\x01', '\x01'};
    const auto length = static_cast<std::uint16_t>(raw.size());
    out.push_back(static_cast<char>(length & 0xff));
    out.push_back(static_cast<char>(length >> 8));
    out.push_back(static_cast<char>(~length & 0xff));
    out.push_back(static_cast<char>((~length >> 8) & 0xff));
    out += raw;
    std::uint32_t a = 1, b = 0;
    for (unsigned char byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    putBigEndian(out, (b << 16) | a);
    return out;
}

// The help texts of the widgets the help view explains: the HUD's bars, the maps, the quest and
// the deck, by the help ids the client gives them.
Json widgetHelp() {
    // Short, as each stands under its widget, the bar's buttons side by side.
    const std::pair<const char*, const char*> texts[] = {
        {"statusbar_wealth", "Coins and gems"},
        {"statusbar_stats", "Level, stamina, mana"},
        {"menubar_deck", "Deck"},
        {"menubar_map", "Quests"},
        {"menubar_boosters", "Shop"},
        {"menubar_arena", "Arena"},
        {"menubar_tournament", "Leagues"},
        {"menubar_arrow", "More"},
        {"map_highlight", "Your next quest"},
        {"map_panel", "Tap a quest to play it"},
        {"quest_progress", "Defeat every enemy"},
        {"deck_uppercardslot", "Your deck"},
        {"deck_manacost", "Mana a fight costs"},
    };
    Json entries = Json::array();
    for (const auto& [id, text] : texts) entries.push_back({{"id", id}, {"text", text}});
    return entries;
}

}  // namespace

Json metadataModel(const std::string& host) {
    const Images image(host);
    return {{"_type", "metadatamodel"},
            {"version", metadataModelVersion},
            {"isKestrune", true},
            {"card_templates", cardTemplates(image)},
            {"questEnemySets", enemySets(image)},
            {"playerDefaults",
             {{"level", levelTable(maxPlayerLevel, 25, 3)},
              {"attributeData", {{"stamina", 1}, {"mana", 1}, {"hp", 5}}},
              {"levelBeforeStamina", 3}}},
            {"restore", {{"stamina", 180}, {"mana", 120}}},
            {"cardLevelData", cardLevelData()},
            {"cardMaxLevels", cardMaxLevels()},
            {"rarities", rarityList()},
            {"enhance2Config", {{"costManaFactor", 10}, {"costLevelFactor", 5}, {"costRarityDivisor", 4}, {"xpPerSacrifice", 20}}},
            {"sell2Config", {{"levelFactor", 10}, {"factor", 0.5}}},
            {"fightConfig", {{"rematchCost", 3}, {"version", 2}}},
            {"cardPieceConfig", {{"randomCardPieceCosts", 5}, {"maxCardPieceCount", 4}}},
            {"shopItems", shopItems()},
            {"premiumShopInfo", {{"items", gemPacks()}}},
            {"premiumConversion", {{"factor", 0.01}, {"xpFactor", 0.5}, {"xpOffset", 1}}},
            {"lockedFeatureMessages", lockedFeatureMessages()},
            {"animations", animations(image)},
            {"tutorialv3", tutorialDefinition()},
            {"widgetHelp", widgetHelp()},
            {"quests", quests(image)},
            {"questRegion2", regions(image)},
            {"questConfig", {{"enemiesOnScreen", 4}}},
            {"boosterPacks", boosterPacks(image)},
            {"leagues", leaguesModel()}};
}

std::string pngImage(int width, int height, const std::string& rgba) {
    std::string header;
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header, static_cast<std::uint32_t>(height));
    header += std::string{8, 6, 0, 0, 0};  // 8 bits per channel, RGBA
    std::string rows;
    for (int row = 0; row < height; ++row) {
        rows.push_back(0);  // no filter
        rows += rgba.substr(static_cast<std::size_t>(row) * width * 4, static_cast<std::size_t>(width) * 4);
    }
    std::string png = "\x89PNG\r\n\x1a\n";
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", storedZlib(rows));
    putChunk(png, "IEND", "");
    return png;
}

std::string placeholderPng(const std::string& name, int size) {
    static constexpr std::array<std::array<char, 4>, 6> tints = {{{'\x6a', '\x4c', '\x9c', '\xff'},
                                                                  {'\x2f', '\x7d', '\x5a', '\xff'},
                                                                  {'\xa8', '\x5a', '\x32', '\xff'},
                                                                  {'\x2e', '\x5e', '\x9e', '\xff'},
                                                                  {'\x9c', '\x8a', '\x2c', '\xff'},
                                                                  {'\x8e', '\x3a', '\x6c', '\xff'}}};
    const auto& tint = tints[std::hash<std::string>{}(name) % tints.size()];
    std::string pixels;
    for (int i = 0; i < size * size; ++i) pixels.append(tint.data(), tint.size());
    return pngImage(size, size, pixels);
}

}  // namespace devbackend
