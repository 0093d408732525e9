// A new player's first session, played by the input scripts of tests/e2e/scripts/first_session
// through the real client (release build, headless at scale 2) against the local backend: each
// script is one start of the game on the same account, from the intro fight through the boss, the
// deck, an arena fight, the league button and the portal to the second map, whose quest brings the
// level that opens training, a training, further runs of that quest up to the level that opens
// fusion and the leagues, a fusion, the league screen, and a last start finds everything where the
// session left it. After each start
// the values its screens showed (the scripts' read steps) are compared with the backend's record
// of the account, and the screen at its end is photographed into the build tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "build_flags.h"
#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// What a read step of a script logged: the widget and the texts shown over it.
struct Read {
    std::string widget;
    std::vector<std::string> texts;
};

std::vector<std::string> split(const std::string& joined) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = joined.find(" | ", start)) != std::string::npos; start = at + 3)
        parts.push_back(joined.substr(start, at - start));
    if (!joined.empty()) parts.push_back(joined.substr(start));
    return parts;
}

std::vector<Read> readsIn(const std::string& output) {
    static const std::regex line(R"re(input: \S+ line \d+: "([^"]+)" shows "(.*)")re");
    std::vector<Read> reads;
    for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it)
        reads.push_back({(*it)[1], split((*it)[2])});
    return reads;
}

bool shows(const Read& read, const std::string& text) {
    return std::find(read.texts.begin(), read.texts.end(), text) != read.texts.end();
}

bool showsPart(const Read& read, const std::string& part) {
    return std::any_of(read.texts.begin(), read.texts.end(),
                       [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

std::string number(const Json& account, const char* field) { return std::to_string(account.value(field, 0LL)); }

bool questDone(const Json& account, const char* quest) {
    const Json& quests = account.value("quests", Json::object());
    return quests.contains(quest) && quests[quest].value("completedOnce", false);
}

std::vector<std::string> cardIds(const Json& account) {
    std::vector<std::string> ids;
    for (const Json& card : account.value("cards", Json::array())) ids.push_back(card.value("id", ""));
    return ids;
}

std::string templateOf(const Json& account, const std::string& cardId) {
    for (const Json& card : account.value("cards", Json::array()))
        if (card.value("id", "") == cardId) return card.value("card_template_id", "");
    return {};
}

// The templates of the cards in the first deck's slots: {slot: template}.
std::map<std::string, std::string> deckTemplates(const Json& account) {
    std::map<std::string, std::string> slots;
    const Json decks = account.value("decks", Json::array());
    if (decks.empty()) return slots;
    const Json cards = decks.front().value("cards", Json::object());
    for (const auto& [slot, id] : cards.items())
        if (id.is_string()) slots[slot] = templateOf(account, id.get<std::string>());
    return slots;
}

// How many cards of the template the account holds, and their experience together.
long long countOf(const Json& account, const char* cardTemplate) {
    const Json cards = account.value("cards", Json::array());
    return std::count_if(cards.begin(), cards.end(),
                         [&](const Json& card) { return card.value("card_template_id", "") == cardTemplate; });
}

long long experienceOf(const Json& account, const char* cardTemplate) {
    long long xp = 0;
    for (const Json& card : account.value("cards", Json::array()))
        if (card.value("card_template_id", "") == cardTemplate) xp += card.value("xp", 0LL);
    return xp;
}

long long potions(const Json& account, const char* item) {
    return static_cast<long long>(account.value("inventory", Json::object()).value(item, Json::object()).value("count", 0.0));
}

long long arenaFights(const Json& account) {
    const Json counts = account.value("pvp", Json::object());
    return counts.value("matchesWon", 0LL) + counts.value("matchesLost", 0LL);
}

bool tutorialFinished(const Json& account, const std::string& step) {
    const Json stored = account.value("clientState", Json::object()).value("tutorialv3", Json());
    if (!stored.is_string()) return false;
    const Json steps = Json::parse(stored.get<std::string>(), nullptr, false);
    return steps.is_array() && std::find(steps.begin(), steps.end(), step) != steps.end();
}

bool anyReadShows(const std::vector<Read>& reads, const std::string& part) {
    return std::any_of(reads.begin(), reads.end(), [&](const Read& read) { return showsPart(read, part); });
}

// The fields of the record that a start of the game must leave as they are.
Json progressOf(const Json& account) {
    Json progress;
    for (const char* field : {"level", "xp", "attributePoints", "coins", "gems", "maxStamina", "maxMana", "cards", "decks",
                              "quests", "questsCompleted", "unlockedFeatures", "pvp"})
        progress[field] = account.value(field, Json());
    progress["tutorial"] = account.value("clientState", Json::object()).value("tutorialv3", Json());
    return progress;
}

class FirstSessionE2eTest : public support::ClientProcessTest {
protected:
    FirstSessionE2eTest() : ClientProcessTest("first_session_e2e_test") {}

    struct Start {
        std::string step;
        support::ClientRun client;
        std::vector<Read> reads;
        Json account;
        fs::path photo;

        // The last read of the widget, or none.
        std::optional<Read> last(const std::string& widget) const {
            for (auto it = reads.rbegin(); it != reads.rend(); ++it)
                if (it->widget == widget) return *it;
            return std::nullopt;
        }
        // What a failure of the step reports: the step, the line the script stopped at and the
        // account as the backend keeps it.
        std::string reached() const {
            std::string stopped = "the script ran to its end";
            if (const auto at = client.output.find("the script stops"); at != std::string::npos) {
                const auto begin = client.output.rfind("input:", at);
                stopped = client.output.substr(begin, at - begin);
            }
            Json summary = progressOf(account);
            summary["stamina"] = account.value("stamina", Json());
            return "step \"" + step + "\" (exit status " + std::to_string(client.exitCode) + "): " + stopped +
                   "\n  account: " + summary.dump() + "\n  screen at the end: " + photo.string();
        }
    };

    static fs::path photos() { return fs::path(GAME_BINARY_DIR) / "first_session"; }

    // One start of the game that plays the step's script; the account as the backend keeps it
    // afterwards.
    Start play(const std::string& step) {
        Start start{step, {}, {}, {}, photos() / (step + ".png")};
        const fs::path script = fs::path(GAME_SOURCE_DIR) / "tests/e2e/scripts/first_session" / (step + ".jsonl");
        // The script ends the run; the time limit is a guard against a hang on a loaded machine.
        start.client = runClient("--scale 2 --quit-after 280000 --input '" + script.string() + "' --snapshot '" +
                                 start.photo.string() + "'");
        start.reads = readsIn(start.client.output);
        const Json accounts = backend.control("state")["accounts"];
        if (accounts.is_object() && accounts.size() == 1) start.account = accounts.begin().value();
        return start;
    }

    // The status bar showed the record's level, stamina, coins and gems at the script's last
    // reads. The backend counts a regenerated point from the last one and the client from its
    // last change, so the record may have gained one stamina point since the bar was read.
    static void expectBarsShowTheRecord(const Start& start) {
        SCOPED_TRACE(start.reached());
        const auto stats = start.last("statusbar_stats");
        const auto wealth = start.last("statusbar_wealth");
        ASSERT_TRUE(stats && wealth) << start.client.output;
        ASSERT_FALSE(stats->texts.empty());
        EXPECT_EQ(stats->texts.front(), number(start.account, "level"));
        const long long stamina = start.account.value("stamina", 0LL);
        const auto shownWith = [&](long long value) {
            std::string text = std::to_string(value);
            text += '/';
            text += number(start.account, "maxStamina");
            return shows(*stats, text);
        };
        EXPECT_TRUE(shownWith(stamina) || (stamina > 0 && shownWith(stamina - 1)));
        EXPECT_TRUE(shows(*wealth, number(start.account, "coins")));
        EXPECT_TRUE(shows(*wealth, number(start.account, "gems")));
    }

    void SetUp() override {
        if (!build_flags::release) GTEST_SKIP() << "the first session is played by the release build";
        ClientProcessTest::SetUp();
        fs::remove_all(photos());
        fs::create_directories(photos());
    }
};

TEST_F(FirstSessionE2eTest, ANewPlayerPlaysFromTheIntroToTheBronzeLeagueAndARestartFindsEverythingWhereItWas) {
    // The intro fight leads to the quest map and the tutorial's welcome.
    const Start intro = play("1_intro");
    ASSERT_EQ(intro.client.exitCode, 0) << intro.reached() << "\n" << intro.client.output;
    ASSERT_TRUE(intro.account.is_object()) << intro.reached();
    const auto welcome = intro.last("tutorial_text");
    ASSERT_TRUE(welcome);
    EXPECT_TRUE(showsPart(*welcome, "Welcome, summoner!")) << intro.reached();
    expectBarsShowTheRecord(intro);
    EXPECT_FALSE(questDone(intro.account, "q1_1"));

    // The welcome and the arrow lead into the first quest, whose enemies are tapped down; its
    // level-up is proceeded with.
    const Start firstQuest = play("2_first_quest");
    ASSERT_EQ(firstQuest.client.exitCode, 0) << firstQuest.reached() << "\n" << firstQuest.client.output;
    EXPECT_TRUE(std::any_of(firstQuest.reads.begin(), firstQuest.reads.end(),
                            [](const Read& read) { return showsPart(read, "Tap your first quest"); }));
    EXPECT_TRUE(std::any_of(firstQuest.reads.begin(), firstQuest.reads.end(),
                            [](const Read& read) { return showsPart(read, "Tap the enemies"); }));
    EXPECT_TRUE(questDone(firstQuest.account, "q1_1")) << firstQuest.reached();
    EXPECT_GE(firstQuest.account.value("level", 0), 2) << firstQuest.reached();
    EXPECT_EQ(firstQuest.account.value("attributePoints", -1), 0) << "the level-up's points are spent; " << firstQuest.reached();
    expectBarsShowTheRecord(firstQuest);

    // The second quest's troops and its boss: the starter deck wins, the result shows the card
    // won, and the level it brings opens the arena.
    const Start boss = play("3_boss");
    ASSERT_EQ(boss.client.exitCode, 0) << boss.reached() << "\n" << boss.client.output;
    EXPECT_TRUE(questDone(boss.account, "q1_2")) << boss.reached();
    const auto before = cardIds(firstQuest.account), after = cardIds(boss.account);
    EXPECT_GT(after.size(), before.size()) << "the boss gives a card; " << boss.reached();
    EXPECT_GE(boss.account.value("level", 0), 3) << boss.reached();
    EXPECT_EQ(boss.account.value("unlockedFeatures", Json::object()).value("pvp", false), true) << boss.reached();
    const auto unlocked = boss.last("popup_ok");
    ASSERT_TRUE(unlocked) << boss.reached();
    EXPECT_TRUE(tutorialFinished(boss.account, "bossFight")) << boss.reached();
    expectBarsShowTheRecord(boss);

    // The tutorial's arrow leads to the deck screen, where the card won from the boss (the last
    // to join the collection) is dragged into the deck's first slot; the deck screen opened again
    // shows it there. Two cards of one template look alike, so the deck is checked by template.
    const Start deck = play("4_deck");
    ASSERT_EQ(deck.client.exitCode, 0) << deck.reached() << "\n" << deck.client.output;
    EXPECT_TRUE(anyReadShows(deck.reads, "Open it here")) << deck.reached();
    EXPECT_TRUE(anyReadShows(deck.reads, "Drag the card you won")) << deck.reached();
    EXPECT_TRUE(tutorialFinished(deck.account, "deckCards")) << deck.reached();
    ASSERT_FALSE(after.empty());
    const std::string wonCard = templateOf(boss.account, after.back());
    EXPECT_NE(deckTemplates(boss.account)["1"], wonCard) << "the first slot held another card before; " << deck.reached();
    EXPECT_EQ(deckTemplates(deck.account)["1"], wonCard) << deck.reached();
    EXPECT_EQ(cardIds(deck.account), after) << "the collection stays as it was; " << deck.reached();
    const auto slot = deck.last("deck_slot1");
    ASSERT_TRUE(slot) << deck.reached();
    EXPECT_FALSE(slot->texts.empty()) << deck.reached();
    expectBarsShowTheRecord(deck);

    // One arena fight against the second opponent: the result shows, Proceed leads back to the
    // arena's landing screen, and the record counts the fight with its mana, experience and
    // reward.
    const Start arena = play("5_arena");
    ASSERT_EQ(arena.client.exitCode, 0) << arena.reached() << "\n" << arena.client.output;
    // The second opponent's attack button (an icon, no text) was there to be read and tapped.
    ASSERT_TRUE(arena.last("pvplanding_slot0_attack")) << arena.reached();
    ASSERT_TRUE(arena.last("button_pvp_finish")) << arena.reached();
    EXPECT_EQ(arenaFights(arena.account), arenaFights(deck.account) + 1) << arena.reached();
    const bool won = arena.account.value("pvp", Json::object()).value("matchesWon", 0LL) >
                     deck.account.value("pvp", Json::object()).value("matchesWon", 0LL);
    EXPECT_GT(arena.account.value("xp", 0LL), deck.account.value("xp", 0LL)) << arena.reached();
    EXPECT_EQ(arena.account.value("coins", 0LL) > deck.account.value("coins", 0LL), won) << "a win brings coins; " << arena.reached();
    EXPECT_LT(arena.account.value("mana", 0LL), deck.account.value("mana", 0LL)) << "the fight takes mana; " << arena.reached();
    expectBarsShowTheRecord(arena);
    const auto manaShown = arena.last("statusbar_stats");
    ASSERT_TRUE(manaShown);
    EXPECT_TRUE(shows(*manaShown, number(arena.account, "mana") + "/" + number(arena.account, "maxMana"))) << arena.reached();

    // The leagues open at level 5: below it the league button's locked stand-in opens the popup
    // that names the level.
    const Start league = play("6_league");
    ASSERT_EQ(league.client.exitCode, 0) << league.reached() << "\n" << league.client.output;
    EXPECT_LT(league.account.value("level", 0), 5) << "the script expects the leagues still locked; " << league.reached();
    EXPECT_FALSE(league.account.value("unlockedFeatures", Json::object()).value("leagues", false)) << league.reached();
    EXPECT_TRUE(league.last("popup_ok")) << league.reached();
    expectBarsShowTheRecord(league);

    // The next start drags the quest map to the portal to the second map, which the photograph
    // shows; the account is left as it was.
    const Start portal = play("7_portal");
    ASSERT_EQ(portal.client.exitCode, 0) << portal.reached() << "\n" << portal.client.output;
    EXPECT_EQ(progressOf(portal.account), progressOf(league.account)) << portal.reached();
    expectBarsShowTheRecord(portal);

    // Through the portal the second map's first quest is played twice; its experience brings the
    // fourth level, which opens training and the fourth deck slot.
    const Start secondMap = play("8_second_map");
    ASSERT_EQ(secondMap.client.exitCode, 0) << secondMap.reached() << "\n" << secondMap.client.output;
    EXPECT_NE(secondMap.client.output.find("quest map map2 shown"), std::string::npos) << secondMap.reached();
    EXPECT_TRUE(questDone(secondMap.account, "q2_1")) << secondMap.reached();
    EXPECT_GE(secondMap.account.value("level", 0), 4) << secondMap.reached();
    EXPECT_EQ(secondMap.account.value("attributePoints", -1), 0) << "the level-up's points are spent; " << secondMap.reached();
    for (const char* feature : {"enhance", "cardslot4"})
        EXPECT_EQ(secondMap.account.value("unlockedFeatures", Json::object()).value(feature, false), true)
            << feature << "; " << secondMap.reached();
    expectBarsShowTheRecord(secondMap);

    // Training, now open, lets the deck screen's training mode feed a card of template ct9 to one
    // of ct6 (confirming the sacrifice warning where the stack's card calls for it); the backend
    // counts the card gone, the trained one's experience and the price.
    const Start training = play("9_training");
    ASSERT_EQ(training.client.exitCode, 0) << training.reached() << "\n" << training.client.output;
    EXPECT_EQ(cardIds(training.account).size() + 1, cardIds(secondMap.account).size()) << training.reached();
    EXPECT_GT(experienceOf(training.account, "ct6"), experienceOf(secondMap.account, "ct6")) << training.reached();
    EXPECT_EQ(countOf(training.account, "ct9") + 1, countOf(secondMap.account, "ct9")) << training.reached();
    EXPECT_LT(training.account.value("coins", 0LL), secondMap.account.value("coins", 0LL)) << training.reached();
    expectBarsShowTheRecord(training);

    // Four more runs of the second map's first quest bring the fifth level, which opens the
    // leagues and fusion; the stamina runs out on the way, and the potion the game gave is drunk
    // (no gem is spent on one).
    const Start fifthLevel = play("10_fifth_level");
    ASSERT_EQ(fifthLevel.client.exitCode, 0) << fifthLevel.reached() << "\n" << fifthLevel.client.output;
    EXPECT_GE(fifthLevel.account.value("level", 0), 5) << fifthLevel.reached();
    EXPECT_EQ(fifthLevel.account.value("attributePoints", -1), 0) << "the level-up's points are spent; " << fifthLevel.reached();
    for (const char* feature : {"leagues", "evolve"})
        EXPECT_EQ(fifthLevel.account.value("unlockedFeatures", Json::object()).value(feature, false), true)
            << feature << "; " << fifthLevel.reached();
    EXPECT_EQ(potions(fifthLevel.account, "stamina_potion"), potions(training.account, "stamina_potion") - 1) << fifthLevel.reached();
    EXPECT_EQ(fifthLevel.account.value("gems", -1LL), training.account.value("gems", -2LL)) << fifthLevel.reached();
    expectBarsShowTheRecord(fifthLevel);

    // Fusion, now open, fuses the starter's pair of ct1 into one card of the next stage, ct2.
    const Start fusion = play("11_fusion");
    ASSERT_EQ(fusion.client.exitCode, 0) << fusion.reached() << "\n" << fusion.client.output;
    EXPECT_EQ(countOf(fusion.account, "ct1") + 2, countOf(fifthLevel.account, "ct1")) << fusion.reached();
    EXPECT_EQ(countOf(fusion.account, "ct2"), countOf(fifthLevel.account, "ct2") + 1) << fusion.reached();
    EXPECT_LT(fusion.account.value("coins", 0LL), fifthLevel.account.value("coins", 0LL)) << fusion.reached();
    expectBarsShowTheRecord(fusion);

    // The league button opens the league screen on the Bronze League.
    const Start league5 = play("12_league");
    ASSERT_EQ(league5.client.exitCode, 0) << league5.reached() << "\n" << league5.client.output;
    const auto leagueTitle = league5.last("league_title");
    ASSERT_TRUE(leagueTitle) << league5.reached();
    EXPECT_TRUE(shows(*leagueTitle, "Bronze League")) << league5.reached();
    expectBarsShowTheRecord(league5);

    // A restart two hours later finds the account where the session left it: the record is
    // unchanged but for mana and stamina, which came back in full meanwhile, and the bars show
    // them so.
    backend.control("elapse", {{"seconds", 2 * 3600}});
    const Start restart = play("restart");
    ASSERT_EQ(restart.client.exitCode, 0) << restart.reached() << "\n" << restart.client.output;
    EXPECT_EQ(progressOf(restart.account), progressOf(league5.account)) << restart.reached();
    expectBarsShowTheRecord(restart);
    EXPECT_EQ(restart.account.value("stamina", 0LL), restart.account.value("maxStamina", -1LL)) << restart.reached();
    EXPECT_EQ(restart.account.value("mana", 0LL), restart.account.value("maxMana", -1LL)) << restart.reached();
    const auto restored = restart.last("statusbar_stats");
    ASSERT_TRUE(restored);
    EXPECT_TRUE(shows(*restored, number(restart.account, "mana") + "/" + number(restart.account, "maxMana"))) << restart.reached();

    // No start lost the connection: the alert comes with the error state, and a refused command
    // is answered with the game's own notice instead.
    for (const Start* start : {&intro, &firstQuest, &boss, &deck, &arena, &league, &portal, &secondMap, &training,
                               &fifthLevel, &fusion, &league5, &restart}) {
        static const std::regex lostConnection(R"(\[GAME\] Transition from \S+ -> ERROR)");
        EXPECT_FALSE(std::regex_search(start->client.output, lostConnection)) << start->reached();
        const support::Picture picture = support::readPng(start->photo.string());
        EXPECT_EQ(picture.width(), 640) << start->photo;
    }
}

}  // namespace
