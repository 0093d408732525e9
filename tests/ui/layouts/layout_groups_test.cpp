/*
 * Loads the layout table for a given screen size and checks it from two sides: the stored entries,
 * with their counts, names and designed values, and the data that LayoutManager resolves from them
 * for a screen or a parent card. The tests share one fixture method that installs the metrics and
 * then loads the layouts into the process-wide manager. Expected numbers are literals rather than
 * computed, so a deliberate change to a layout needs the matching number changed here too.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "support/fixture.h"
#include "ui/layouts/iphone/card_layouts.h"
#include "ui/layouts/iphone/controller_layouts.h"
#include "ui/layouts/iphone/iphone.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/layouts.h"

namespace ui::layouts {
namespace {

using pellux::layouts::LayoutManager;
using pellux::layouts::ScreenMetrics;

// A parent of fixed size for resolving ids. Passed to getDataFor, it stands in for the screen as
// the box that an entry is placed in.
struct Card : pellux::layouts::SizeProvider {
    std::optional<double> getWidth() const override { return 90; }
    std::optional<double> getHeight() const override { return 128; }
};

class LayoutGroupsTest : public support::GameTest {
protected:
    // The order matters: loadLayouts is given no metrics, so the manager must have them first.
    // Callers should use the reference returned by the latest call, because a further install
    // replaces the metrics that the earlier one was taken for.
    const LayoutManager& install(const ScreenMetrics& metrics) {
        LayoutManager::install(metrics);
        loadLayouts();
        return LayoutManager::getInstance();
    }
};

// Entries per group, by family: card, deck and level-up components; fight, PvP and league
// components; popup, shop, HUD and tutorial components; screens; controllers, popups and features.
const std::map<std::string, std::map<std::string, size_t>>& expectedCounts() {
    // Built on the first call and kept, so the returned reference stays valid. Adding or removing
    // a layout entry means changing its group's count here, its family's total in
    // GroupsHoldTheirEntries and the overall entry count there.
    static const std::map<std::string, std::map<std::string, size_t>> families = {
        {"cards",
         {{"cardv3", 2}, {"card_info", 10}, {"card_stats", 18}, {"card_stats_enemy", 16}, {"card_stats_big", 14},
          {"cardArrows", 16}, {"cardDeco", 2}, {"cardAlbum", 5}, {"cardFullscreen", 27}, {"cardv2", 57},
          {"deck", 10}, {"minideck", 5}, {"levelUp", 17}, {"levelUpAttributePart", 5}, {"levelupCard", 28}}},
        {"fights",
         {{"fight", 35}, {"fightStripe", 10}, {"deckSelectPvp", 1}, {"enemyEntry", 12}, {"pvpHistoryEntry", 8},
          {"pvpResultCard", 1}, {"leagueEnterPopup", 12}, {"leagueFinishPopup", 13}, {"pvpPiecesPopup", 11},
          {"pvpPiecesNoEnemyFoundPopup", 2}}},
        {"popups",
         {{"defaultPopup", 6}, {"ratingPopup", 5}, {"changeName", 3}, {"nameInput", 7}, {"tutorialPopup", 6},
          {"tapHelper", 3}, {"clickTutorial", 2}, {"serverWait", 3}, {"diaShow", 1}, {"progressbar", 1},
          {"progressbar_v2", 3}, {"nineSliced", 10}, {"buttonBadge", 2}, {"promotion", 2}, {"premiumshopEntry", 8},
          {"openedbooster", 17}, {"closedbooster", 3}, {"boosterpackEntry", 1}, {"shopEntry", 11}, {"playerInfo", 14},
          {"questname", 4}, {"proxy", 1}}},
        {"screens",
         {{"album", 7}, {"bossResult", 11}, {"card3test", 11}, {"completeanimations", 11}, {"deckModification", 8},
          {"enemyList", 14}, {"home", 6}, {"landingpage", 1}, {"leaderboard2", 4}, {"leaderboardList", 9},
          {"maintenance", 3}, {"map2", 5}, {"playerinfo", 3}, {"premiumshop", 1}, {"pvpLanding", 48},
          {"pvpPrepare", 11}, {"pvpResult", 8}, {"quest", 12}, {"questintro", 13}, {"serverSync", 5}, {"shop", 13},
          {"userinfo", 19}}},
        {"features",
         {{"deckCtrl", 7}, {"enhanceCtrl", 10}, {"evolveCtrl", 10}, {"compFacebookLogin", 5}, {"ctrlFacebook", 7},
          {"ctrlInviteFacebookFriendsPopup", 1}, {"viewFacebookPopup", 3}, {"viewInviteFacebookFriendsPopup", 2},
          {"viewFacebookRequestListEntry", 10}, {"fxEnhance", 11}, {"fxEvolve", 12}, {"ctrlGameCenter", 10},
          {"compGoogle", 7}, {"ctrlGoogle", 3}, {"compLeagueListEntry", 15}, {"compLeagueList", 1},
          {"compLeagueNotAvailablePopup", 2}, {"compLeagueTopBar", 5}, {"ctrlLeague", 3}, {"compLeagueInfoHeader", 2},
          {"compLeagueInfoLeagueRewards", 5}, {"compLeagueInfoRules", 3}, {"ctrlLeagueInfo", 2},
          {"playerInfoBestcard", 1}, {"playerInfoChangename", 1}, {"playerInfoProgress", 6}, {"playerInfoStats", 5},
          {"ctrlPlayerInfo", 9}, {"compDialogBoxPopup", 7}, {"compDynamicDefaultPopup", 7}, {"compPromotionPopup", 7},
          {"viewPotionPopup", 4}, {"viewTwoContainerDefaultPopup", 3}, {"compEnemyInfoPopup", 15},
          {"compBigStats", 5}, {"compHeader", 2}, {"viewFacebookPicture", 3}, {"ctrlIntroFight", 2},
          {"viewTutorialv3Text", 8}}},
    };
    return families;
}

TEST_F(LayoutGroupsTest, GroupsHoldTheirEntries) {
    const Value& table = install(ScreenMetrics{}).table();
    // A second check on the counts: each total is compared with the sum of the sizes found in the
    // table. For "fights", 35 + 10 + 1 + 12 + 8 + 1 + 12 + 13 + 11 + 2 gives 105.
    const std::map<std::string, size_t> familyTotals = {
        {"cards", 232}, {"fights", 105}, {"popups", 113}, {"screens", 223}, {"features", 221}};
    for (const auto& [family, groups] : expectedCounts()) {
        size_t total = 0;
        for (const auto& [group, count] : groups) {
            // The table is const, so looking up a key it does not hold is not allowed. The check
            // therefore has to end the test before the lookups below.
            ASSERT_TRUE(table.contains(group)) << group;
            EXPECT_EQ(table[group].size(), count) << group;
            for (const auto& [name, entry] : table[group].items())
                EXPECT_TRUE(entry.contains("x") && entry.contains("y")) << group << "." << name;
            total += table[group].size();
        }
        EXPECT_EQ(total, familyTotals.at(family)) << family;
    }
    // Counts over the registry itself, which reaches further than the families: those come to 108
    // groups and 894 entries, one group and 14 entries fewer than expected here. A group without
    // entries adds to neither number.
    size_t groups = 0, entries = 0;
    for (const auto& group : iphone::layoutGroups()) {
        const size_t size = table[group.name].size();
        groups += size > 0;
        entries += size;
    }
    EXPECT_EQ(groups, 109u);
    EXPECT_EQ(entries, 908u);
    // Modules that stand outside the registry.
    EXPECT_EQ(iphone::albumLayout().size(), 1u);
    EXPECT_EQ(iphone::bossPrepareSceneLayout().size(), 5u);
    EXPECT_EQ(iphone::enhanceSceneLayout().size(), 13u);
    EXPECT_EQ(iphone::fullscreenViewLayout().size(), 2u);
}

// Boxes the game keeps as designed: where a text outgrows one, the text fits itself (scaled or
// wrapped) and the box stays. A missing size is not checked.
TEST_F(LayoutGroupsTest, DesignedBoxesKeepTheirValues) {
    install(ScreenMetrics{});
    const Value& table = LayoutManager::getInstance().table();
    struct Box {
        const char* id;
        double x, y;
        std::optional<double> width, height;
        const char* alignment;
    };
    const Box boxes[] = {
        {"pvpHistoryEntry.infoButton", -80, 38, {}, {}, "centerRight"},
        {"pvpHistoryEntry.attackButton", -10, 30, {}, {}, "centerRight"},
        {"leagueEnterPopup.headlineTextLbl", 0, -86, 260, 53, "center"},
        {"leagueEnterPopup.description1TextLbl", 0, -44, 260, 60, "center"},
        {"leagueEnterPopup.description2TextLbl", 0, 8, 260, 60, "center"},
        {"leagueEnterPopup.nextleagueTextLbl", 0, 60, 260, 25, "center"},
        {"ctrlLeague.topBar", 0, 87, {}, {}, "topCenter"},
        {"compLeagueListEntry.rewardOneImg", 29, 7, {}, {}, "center"},
        {"compLeagueListEntry.rewardOneAmmountLbl", 50, 6, 20, 22, "center"},
        {"compLeagueListEntry.rewardTwoImg", 68, 7, {}, {}, "center"},
        {"compLeagueListEntry.rewardTwoAmmountLbl", 90, 6, 20, 22, "center"},
        {"compLeagueInfoLeagueRewards.txtLeftLbl", -115, 0, 60, 35, "center"},
        {"compLeagueInfoRules.rulesTextBodyLbl", 0, 0, 280, 1000, "center"},
        {"userinfo.serverLbl", 0, 150, 240, 30, "center"},
        {"numpad.container", 0, -47, 400, 480, "topCenter"},
        {"numpad.buttoncontainer", 0, 50, 400, 190, "center"},
        {"numpad.numfield", 0, 15, 400, 40, "topCenter"},
    };
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.id);
        const std::string id = box.id;
        // An id splits at its first dot, so "numpad.container" is the entry "container" of the
        // group "numpad".
        const Value& entry = table[id.substr(0, id.find('.'))][id.substr(id.find('.') + 1)];
        ASSERT_TRUE(entry.is_object());
        // These are the stored values, before an anchor or screen size is applied:
        // "numpad.container" keeps its y of -47 although it is anchored to the top centre. JSON
        // numbers compare by value, so it does not matter whether -80 is stored as an integer or a
        // double.
        EXPECT_EQ(entry["x"], box.x);
        EXPECT_EQ(entry["y"], box.y);
        if (box.width) {
            EXPECT_EQ(entry["width"], *box.width);
        }
        if (box.height) {
            EXPECT_EQ(entry["height"], *box.height);
        }
        EXPECT_EQ(entry["alignment"], box.alignment);
    }
    EXPECT_FALSE(table.contains("tabManager")) << "the tab components' group is an app's own, not the game's";
}

TEST_F(LayoutGroupsTest, ImageAndButtonFieldsStandOnTheirEntries) {
    const Value& table = install(ScreenMetrics{}).table();
    // Maps a field to the groups that use it and the number of their entries that have it. Whole
    // maps are compared below, so a field that turns up in an unlisted group fails the test just
    // as a wrong count does.
    std::map<std::string, std::map<std::string, int>> groupsWith;
    for (const auto& [group, entries] : table.items()) {
        if (!entries.is_object()) continue;
        for (const auto& [name, entry] : entries.items())
            for (const char* field : {"textY", "icnY", "imgrotation"})
                if (entry.is_object() && entry.contains(field)) ++groupsWith[field][group];
    }
    // Caption offsets on the test scenes' and the developer screens' buttons, icon offsets on
    // the album tabs and the home buttons.
    EXPECT_EQ(groupsWith["textY"], (std::map<std::string, int>{{"card3test", 10}, {"completeanimations", 10},
                                                               {"userinfo", 17}}));
    EXPECT_EQ(groupsWith["icnY"], (std::map<std::string, int>{{"album", 3}, {"home", 2}}));
    // Turned images: every arrow but the front ones, and the level-up panel's upright separator.
    EXPECT_EQ(groupsWith["imgrotation"], (std::map<std::string, int>{{"cardArrows", 13}, {"cardFullscreen", 6},
                                                                     {"cardv2", 13}, {"levelUp", 1}}));
}

// One expected number, on two screen heights. The pair shows what the value depends on: the tall
// screen is 88 higher, so a value tied to the bottom edge or the full height grows by 88, one tied
// to the middle by 44, and one tied to neither stays the same.
struct Resolved {
    const char* id;
    // True places the entry in a Card instead of on the screen. "quest.spawnCard" is listed both
    // ways: with an offset of -20 from the middle it lands at 240 - 20 = 220 and 284 - 20 = 264 on
    // the two screens, but stays at -20 in the card.
    bool inCard;
    const char* field;
    double onDesign;  // 320 x 480 content
    double onTall;    // 320 x 568 content
};

TEST_F(LayoutGroupsTest, IdsResolveOnTheDesignSurfaceAndOnATallerScreen) {
    // Two rows do not follow the simple pattern. "tapHelper.fingerFg" moves by 132, which is 88
    // from its bottom anchor and 44 more from its own offset. "enemyList.enemyEntry" moves from
    // -140 to -184 even in a card, so a parent card does not make an entry independent of the
    // screen's height.
    static const Resolved cases[] = {
        // Rows as wide as the screen, and the tap hint in the bottom-right corner.
        {"levelupCard.levelGrp", false, "width", 320, 320},
        {"levelupCard.skillGrp", false, "y", 360, 404},
        {"levelupCard.tapLabel", false, "y", 403, 491},
        {"levelupCard.fingerBg", false, "x", 253, 253},
        {"levelupCard.fingerFg", false, "y", 413, 501},
        {"levelupCard.attackArrow", false, "imgxscale", 5, 5},
        // The fight board fills the screen; the opponent's deck card 1 stands in slot 5.
        {"fight.screen", false, "height", 480, 568},
        {"fight.Player1Hud", false, "width", 320, 320},
        {"fight.Player2Hud", false, "y", 30, 74},
        {"fight.Player2cardSlot5", true, "x", 130, 130},
        {"fight.Player2cardSlot5", true, "scale", 1.25, 1.25},
        {"fight.Player1cardSlot1", true, "y", 70, 70},
        // Strips and text boxes as wide as the screen, or a share of it.
        {"serverWait.bg", false, "width", 320, 320},
        {"diaShow.text", false, "width", 256, 256},
        {"diaShow.text", false, "y", 440, 528},
        // The tap hint's finger keeps its bottom anchor and lands below the screen.
        {"tapHelper.fingerFg", false, "y", 653, 785},
        {"tapHelper.fingerBg", false, "x", 253, 253},
        // "CenterLeft" names no anchor: the badge stays at its own offsets.
        {"premiumshopEntry.premiumBatch", false, "x", -26, -26},
        {"premiumshopEntry.premiumBatch", false, "y", -30, -30},
        {"nameInput.inputfieldIos", true, "x", 83, 83},
        // Screens: list areas follow the screen's height.
        {"pvpLanding.listContainer", false, "height", 292, 380},
        {"enemyList.listContainer", false, "height", 292, 380},
        {"leaderboardList.listContainer", false, "height", 252, 340},
        {"leaderboardList.nextEntries", false, "y", 368, 456},
        {"shop.listContainerSliced", false, "height", 480, 568},
        {"enemyList.enemyEntry", true, "y", -140, -184},
        {"landingpage.listContainer", false, "y", 66, 66},
        {"quest.spawnCard", false, "y", 220, 264},
        {"quest.spawnCard", true, "y", -20, -20},
        {"serverSync.appVersion", false, "x", 310, 310},
        {"serverSync.appVersion", false, "y", 470, 558},
        {"card3test.button3", true, "x", -70, -70},
        {"completeanimations.complete6Btn", true, "y", -20, -20},
        {"userinfo.serverBtn9", true, "y", 160, 160},
        {"pvpLanding.buttonPos6", true, "y", 140, 140},
        {"pvpLanding.premiumBatch", true, "x", -39, -39},
        {"pvpLanding.premiumBatch", true, "y", -66, -66},
        {"pvpPrepare.manaIcon", true, "scale", 0.8, 0.8},
        {"questintro.questtext", false, "y", 110, 154},
        // The tutorial's message frame clears the menu bar; the best card keeps its box.
        {"viewTutorialv3Text.bottomMenuPosition", false, "y", 362.5, 450.5},
        {"viewTutorialv3Text.bottomPosition", false, "y", 427.5, 515.5},
        {"playerInfoBestcard.cardImage", true, "width", 97.2, 97.2},
        {"compPromotionPopup.rewardBoundaries", true, "gapSize", 2, 2},
        {"deckCtrl.manaIcon", true, "scale", 0.8, 0.8},
        {"compDialogBoxPopup.yesBtn", true, "y", 105, 105},
        {"compDialogBoxPopup.textBodyLbl", true, "y", 2, 2},
        {"viewTwoContainerDefaultPopup.header", true, "y", 0, 0},
        {"viewTwoContainerDefaultPopup.containerLeft", true, "y", 0, 0},
        {"viewTwoContainerDefaultPopup.containerRight", true, "x", 64, 64},
        {"viewTwoContainerDefaultPopup.containerRight", true, "y", 0, 0},
        // A strip anchored to the screen's bottom edge.
        {"card_stats_enemy.attackIcon", false, "y", 464, 552},
        {"card_stats_enemy.attackIcon", false, "x", 9, 9},
        // Places on a card.
        {"card_info.evolutionPoint1", true, "x", 15, 15},
        {"card_info.evolutionPoint5", true, "x", 39, 39},
        {"card_info.evolutionPoint5", true, "y", 50, 50},
        {"card_info.evolutionPoint3", true, "imgyscale", 0.2, 0.2},
        {"card_stats.attackText", true, "y", -10, -10},
        {"card_stats_enemy.attackText", true, "y", -1, -1},
        {"deck.cardSlot5", true, "x", 124, 124},
        {"deck.cardSlotDeck3", true, "y", -14, -14},
        {"minideck.pos3", true, "y", -9, -9},
        {"cardArrows.frontRightHighres", true, "imgrotation", 45, 45},
        {"cardArrows.frontHighres", true, "imgxscale", 0.5, 0.5},
        {"cardFullscreen.frameBox", true, "width", 310, 310},
        {"cardAlbum.cardImage", true, "height", 128, 128},
    };
    const Card card;
    // Default metrics stand for the 320 x 480 design surface, so the flag selects the onDesign
    // column for them and onTall for 320 x 568.
    for (const auto& [metrics, onTall] : {std::pair{ScreenMetrics{}, false}, {ScreenMetrics{320, 568}, true}}) {
        // Installed anew in each round, so that both the table and the resolving use the size
        // under test.
        const LayoutManager& manager = install(metrics);
        for (const Resolved& c : cases) {
            const Value data = c.inCard ? manager.getDataFor(c.id, &card) : manager.getDataFor(c.id);
            // No row expects -9999, so a missing field shows up as a failed comparison that names
            // the id. Resolved values can come out of arithmetic, as the width 97.2 may, so the
            // comparison allows for the last bits of rounding.
            EXPECT_DOUBLE_EQ(data.value(c.field, -9999.0), onTall ? c.onTall : c.onDesign)
                << c.id << " " << c.field << (onTall ? " on the tall screen" : "");
        }
    }
}

TEST_F(LayoutGroupsTest, NamesAreKeptLetterForLetter) {
    const Value& table = install(ScreenMetrics{}).table();
    // These spellings are lookup keys. Correcting one in the layouts alone, such as "progresBar"
    // or "seperatorLine", would leave code that asks for the old name without its entry.
    for (const char* id : {"fight.Player1Hud", "fight.Player1hud", "fight.player1cardHealthBar",
                           "fight.Player1cardSlot1", "fightStripe.Player2hud", "serverWait.progresBar",
                           "buttonBadge.badgeBackround", "openedbooster.cardAmmountLbl",
                           "premiumshopEntry.premiumBatch", "pvpLanding.premiumBatch", "ctrlFacebook.seperatorLine",
                           "compLeagueListEntry.rewardAmmountLbl", "compLeagueListEntry.rewardOneAmmountLbl",
                           "compLeagueListEntry.rewardTwoAmmountLbl", "ctrlPlayerInfo.changenNameBtn",
                           "fxEvolve.lense"}) {
        const std::string name = id;
        const auto dot = name.find('.');
        EXPECT_TRUE(table[name.substr(0, dot)].contains(name.substr(dot + 1))) << id;
    }
    // Two names that differ in the case of one letter are separate entries with different
    // contents, so lookups must not fold case and neither entry can replace the other.
    EXPECT_NE(table["fight"]["Player1Hud"], table["fight"]["Player1hud"]);
    // The health bar's name starts with a small letter, unlike "Player1cardSlot1" in the same
    // group, and there must be no second entry under the capital.
    EXPECT_FALSE(table["fight"].contains("Player1cardHealthBar"));
    // Values are kept to the letter as well. Since "CenterLeft" matches no anchor, the badge
    // resolves to its bare offsets of -26 and -30; writing "centerLeft" instead would move it.
    EXPECT_EQ(table["premiumshopEntry"]["premiumBatch"]["alignment"], "CenterLeft");
}

TEST_F(LayoutGroupsTest, CollidersTravelWithTheirButtons) {
    const LayoutManager& manager = install(ScreenMetrics{});
    // Compared as a whole object, so an extra or missing key in a button's collider fails too, not
    // just a different size.
    const Value collider = {{"type", "rect"}, {"width", 130}, {"height", 60}};
    // Read through getDataFor rather than from the table, which shows that resolving an id passes
    // the nested collider on along with the position.
    EXPECT_EQ(manager.getDataFor("openedbooster.openBoosterBtn")["collider"], collider);
    EXPECT_EQ(manager.getDataFor("closedbooster.openBoosterBtn")["collider"], collider);
    EXPECT_EQ(manager.getDataFor("tutorialPopup.cancelBtn")["collider"]["width"], 65);
    // Counts over the whole stored table, where each entry with a collider adds one. This catches
    // a collider lost from, or added to, a button that the checks above do not name.
    size_t colliders = 0;
    for (const auto& [group, entries] : manager.table().items())
        if (entries.is_object())
            for (const auto& [name, entry] : entries.items())
                colliders += entry.is_object() && entry.contains("collider");
    EXPECT_EQ(colliders, 22u);
}

TEST_F(LayoutGroupsTest, TheRaceIconFollowsTheSkin) {
    install(ScreenMetrics{});
    // Calling the layout function with each flag value compares both variants in one run, without
    // switching the skin of the loaded table.
    const Value kestrune = iphone::cardInfoLayout(true)["raceIcon"];
    const Value other = iphone::cardInfoLayout(false)["raceIcon"];
    // The variants differ just in the offset from the top right corner, 4 and -6 against 6 and
    // -6.5. Comparing whole objects also pins the shared size and anchor.
    EXPECT_EQ(kestrune, Value({{"x", 4}, {"y", -6}, {"width", 30}, {"height", 30}, {"alignment", "topRight"}}));
    EXPECT_EQ(other, Value({{"x", 6}, {"y", -6.5}, {"width", 30}, {"height", 30}, {"alignment", "topRight"}}));
    // An id without an entry gives a value that is not an object, which is how a caller can tell
    // that a layout does not exist.
    EXPECT_FALSE(LayoutManager::getInstance().getLayout("card_stats_enemy.evolveText").is_object());
}

}  // namespace
}  // namespace ui::layouts
