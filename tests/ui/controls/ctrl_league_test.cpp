// The league standings: the countdown text, the title's colour, the rows' rewards and fight
// states, the lock after a fight press, and the controller's answers to the league manager.
#include <limits>

#include <gtest/gtest.h>

#include "game/leaguemanager.h"
#include "platform/display/stage.h"
#include "support/log_recorder.h"
#include "ui/components/card_decoration.h"
#include "ui/controls/ctrl_league.h"
#include "ui/host_screen_fixture.h"

namespace ui::controls {
namespace {

using components::league::CompLeagueListEntry;
using components::league::CompLeagueTopBar;
using platform::runtime::Runtime;

// The seconds are cut, not rounded: 59.75 still reads 0:00:00:59. Days carry no padding while
// hours, minutes and seconds take two digits, so 86400 + 3600 + 60 + 1 gives 1:01:01:01. The sign
// counts before the cut: -0.5 would cut to zero but must read FINISHED, whereas exactly 0 still
// shows the zeros.
TEST(LeagueCountdownTest, DaysHoursMinutesAndSecondsOrFinished) {
    const struct {
        double remaining;
        const char* text;
    } cases[] = {
        {86400 + 3600 + 60 + 1, "1:01:01:01"}, {59, "0:00:00:59"}, {59.75, "0:00:00:59"}, {0, "0:00:00:00"},
        {12 * 86400 + 23 * 3600 + 59 * 60 + 59, "12:23:59:59"}, {-0.5, "FINISHED"}, {-3600, "FINISHED"},
        // A backend end no whole number of seconds holds shows as unknown.
        {1e300, "?"}, {std::numeric_limits<double>::infinity(), "?"}, {std::numeric_limits<double>::quiet_NaN(), "?"},
    };
    for (const auto& c : cases) EXPECT_EQ(CompLeagueTopBar::countdownText(c.remaining), c.text) << c.remaining;
}

// The sources are tried in order: a colour sent with the list beats the palette entry of the
// league type, and a type without its own entry, here diamond, falls back to white.
TEST(LeagueTitleColourTest, GivenColourThenTheTypesPaletteThenWhite) {
    const Value given = {{"r", 1}, {"g", 2}, {"b", 3}};
    const auto palette = [](const char* name) { return components::card_parts::paletteColor(name); };
    EXPECT_EQ(CompLeagueTopBar::titleColor({{"leagueType", "silver"}}), palette("silver"));
    EXPECT_EQ(CompLeagueTopBar::titleColor({{"leagueType", "gold"}}), palette("gold"));
    EXPECT_EQ(CompLeagueTopBar::titleColor({{"leagueType", "bronze"}}), palette("bronze"));
    EXPECT_EQ(CompLeagueTopBar::titleColor({{"leagueType", "silver"}, {"leagueTitleColor", given}}), given);
    EXPECT_EQ(CompLeagueTopBar::titleColor({{"leagueType", "diamond"}}), palette("white"));
    // The type is a precondition for both sources. Without it not even the given colour is used,
    // and the empty result tells the caller to leave the title alone.
    EXPECT_FALSE(CompLeagueTopBar::titleColor({{"leagueTitle", "No type"}, {"leagueTitleColor", given}}))
        << "without a type the title stays as it was";
}

// The number of places is not the number of rewards. Two rewards get a pair of smaller places with
// names of their own, while one, three and four rewards share the single place, so a third reward
// makes the row show fewer icons than two do.
TEST(LeagueRewardPlacesTest, OneOrTwoPlacesAndOnlyTheFirstOfThreeOrMore) {
    EXPECT_TRUE(CompLeagueListEntry::rewardPlaces(0).empty());
    for (const std::size_t count : {1u, 3u, 4u}) {
        const auto places = CompLeagueListEntry::rewardPlaces(count);
        ASSERT_EQ(places.size(), 1u) << count;
        EXPECT_EQ(places[0].image, "compLeagueListEntry.rewardImg");
    }
    const auto two = CompLeagueListEntry::rewardPlaces(2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].image, "compLeagueListEntry.rewardOneImg");
    EXPECT_EQ(two[1].amount, "compLeagueListEntry.rewardTwoAmmountLbl");
}

Value reward() { return {{"image", "assets/gfx/hud/icons/hud_gemicon01.png"}, {"amount", 5}}; }

// Builds one standings entry. The same arguments give an equal value, which lets the fight test
// compare the opened screen's data with a freshly built entry. With deck false the whole pvp key
// is absent, and a fight against such a player is refused.
Value player(const std::string& id, bool fightable, int rewards = 0, bool deck = true) {
    Value list = Value::array();
    for (int i = 0; i < rewards; ++i) list.push_back(reward());
    Value entry = {{"_type", "user"}, {"id", id},         {"name", id},          {"rank", 1},
                   {"leaguePoints", 9}, {"rewards", list}, {"fightable", fightable}};
    if (deck) entry["pvp"] = {{"deckInfo", Value::array({"orc", "elf", nullptr, nullptr, nullptr})}};
    return entry;
}

class CtrlLeagueTest : public ui_tests::HostScreenTest {
protected:
    void SetUp() override {
        HostScreenTest::SetUp();
        // Fetching the instance here makes sure the league manager exists before the controller is
        // created and before a test delivers a league answer.
        game::LeagueManager::getInstance();
        // shared_from_this yields a pointer to the base type, and the static cast is unchecked, so
        // this relies on the stage's root being a group.
        const auto stage = std::static_pointer_cast<platform::display::Group>(
            platform::display::Stage::getInstance().root().shared_from_this());
        controller_ = CtrlLeague::create({.parent = stage});
        ASSERT_TRUE(controller_);
        // Both overlay paths get a creator that only stores its parameters and returns an empty
        // screen, so the tests see what a screen was opened with. The creators capture this and
        // are valid only while the fixture lives.
        ui::common::ScreenRegistry::getInstance().add(CtrlLeague::preparePath,
                                                      [this](const Value& params, const ui::common::ScreenCallbacks&) {
                                                          prepareParams_ = params;
                                                          return ui::common::screenhelper::createNewScreen();
                                                      });
        ui::common::ScreenRegistry::getInstance().add(CtrlLeague::rewardsPath,
                                                      [this](const Value& params, const ui::common::ScreenCallbacks&) {
                                                          rewardsParams_ = params;
                                                          return ui::common::screenhelper::createNewScreen();
                                                      });
    }
    void TearDown() override {
        // The controller is null when creation failed in SetUp, since TearDown runs even after a
        // fatal failure there. The view leaves the stage while the controller still exists and
        // before the base class takes its own state down.
        if (controller_) controller_->getViewObject()->removeSelf();
        controller_ = nullptr;
        HostScreenTest::TearDown();
    }
    // Counts what was sent since the last forgetSent, so a test that wants only the later requests
    // has to call that first.
    int leagueRequests() {
        int count = 0;
        for (const auto& command : sent()) count += command.path == "league";
        return count;
    }
    // The list is taken by value because the type tag is added to it; the backend's messages
    // arrive as an array, hence the wrapping.
    void answer(Value list) {
        list["_type"] = "leaguelist";
        receive(Value::array({list}));
    }
    std::vector<std::shared_ptr<CompLeagueListEntry>> rows() const { return controller_->list()->rows(); }
    // A row without a button counts as not unlocked, so a false result does not tell a locked
    // button from an absent one.
    static bool unlocked(const std::shared_ptr<CompLeagueListEntry>& row) {
        const auto button = row->fightButton();
        return button && button->button() && !button->button()->locked();
    }

    std::shared_ptr<CtrlLeague> controller_;
    // Stays null until the screen is opened, so a null value proves that no fight was started.
    Value prepareParams_;
    Value rewardsParams_;
};

TEST_F(CtrlLeagueTest, RowsShowRewardsAndTheirFightStates) {
    // The user record comes first, because a row is the player's own when its id equals the id
    // known from here.
    receive(Value::array({{{"_type", "user"}, {"id", "42"}, {"name", "Tester"}}}));
    const std::string own = "42";
    controller_->enter();
    EXPECT_EQ(leagueRequests(), 1);
    EXPECT_FALSE(controller_->topBar()->getViewObject()->isVisible) << "hidden until the first list";
    // Fightable is true here on purpose: the entry's type alone must keep the row from offering a
    // fight.
    Value npc = player("bard", true, 1);
    npc["_type"] = "npc";
    Value marked = player("p3", false, 3);
    marked["markRank"] = true;
    answer({{"leagueType", "gold"},
            {"leagueTitle", "Gold"},
            {"timeout", 4102444800},
            {"players", Value::array({player("p1", true, 0), player("p2", false, 2), marked, player(own, true, 1), npc})}});
    EXPECT_TRUE(controller_->topBar()->getViewObject()->isVisible);
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 5u);
    // By row: no rewards, two rewards in two places, three rewards cut to one, then two rows with
    // one reward each.
    const std::size_t icons[] = {0, 2, 1, 1, 1};
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i]->rewardIcons().size(), icons[i]) << i;
    for (const auto& icon : shown[1]->rewardIcons()) EXPECT_LE(icon->contentWidth(), CompLeagueListEntry::rewardBox + 0.01);
    EXPECT_TRUE(unlocked(shown[0]));
    EXPECT_FALSE(unlocked(shown[1]));
    EXPECT_TRUE(shown[3]->isOwnRow());
    EXPECT_TRUE(shown[3]->isGold());
    EXPECT_FALSE(shown[3]->fightButton()->getViewObject()->isVisible);
    EXPECT_TRUE(shown[4]->getPlayerData().is_null()) << "not a user: no player data";
    EXPECT_FALSE(shown[4]->isOwnRow());
    EXPECT_FALSE(unlocked(shown[4]));
    // The extra 20 ms carry the clock past the end of the fade, where the alpha must have reached
    // exactly 1.
    Runtime::getInstance().advance(CtrlLeague::fadeInMs + 20);
    EXPECT_DOUBLE_EQ(controller_->list()->getViewObject()->alpha, 1);

    // The own row without `fightable` keeps its background and a locked button.
    answer({{"players", Value::array({player(own, false)})}});
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_FALSE(rows()[0]->isGold());
    EXPECT_TRUE(rows()[0]->fightButton()->getViewObject()->isVisible);
    EXPECT_FALSE(unlocked(rows()[0]));

    // A list without players leaves the rows.
    answer({{"leagueType", "silver"}});
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_EQ(controller_->topBar()->titleColour(), components::card_parts::paletteColor("silver"));
}

TEST_F(CtrlLeagueTest, AFightPressLocksEveryRowAndOpensALeagueFight) {
    controller_->enter();
    answer({{"players", Value::array({player("p1", true), player("p2", true, 0, false)})}});
    auto shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    // The event is emitted on the row itself instead of pressing its button. The lock is checked
    // before the board settles, so it has to fall at once and on the row that was not pressed too.
    shown[0]->emit(CompLeagueListEntry::fightEvent, {{"data", shown[0]->getPlayerData()}});
    for (const auto& row : shown) EXPECT_FALSE(unlocked(row));
    settleBoard();
    EXPECT_EQ(prepareParams_, Value({{"notStackableScreen", true}, {"isLeagueFight", true}, {"data", player("p1", true)}}));

    // Cleared so that the null check further down speaks of the second press only.
    prepareParams_ = Value();
    answer({{"players", Value::array({player("p1", true), player("p2", true, 0, false)})}});
    shown = rows();
    ASSERT_TRUE(unlocked(shown[1])) << "a new list unlocks again";
    // The recorder is set up before the press whose message it has to catch.
    support::LogRecorder log;
    shown[1]->emit(CompLeagueListEntry::fightEvent, {{"data", shown[1]->getPlayerData()}});
    settleBoard();
    EXPECT_TRUE(prepareParams_.is_null());
    EXPECT_TRUE(log.has(CtrlLeague::noDeckLog));
    EXPECT_FALSE(unlocked(shown[0])) << "the rows stay locked until the list is built anew";
}

TEST_F(CtrlLeagueTest, RewardsQueueTheOverlayAndTheLeaguesEndAsksAgain) {
    controller_->enter();
    answer({{"players", Value::array({player("p1", true)})}});
    // Drops the request that entering sent, so the one counted below can only come from the
    // league's end.
    forgetSent();
    receive(Value::array({{{"_type", "league_rewards"}, {"rewards", Value::array()}}}));
    settleBoard();
    EXPECT_TRUE(rewardsParams_.contains("leagueRequestSequenceNumber")) << rewardsParams_.dump();

    game::LeagueManager::getInstance().emit("leagueFinished", Value::object());
    EXPECT_EQ(leagueRequests(), 1);

    // Leaving must end the subscription to the manager; the same event as before then causes no
    // request.
    controller_->exit();
    forgetSent();
    game::LeagueManager::getInstance().emit("leagueFinished", Value::object());
    EXPECT_EQ(leagueRequests(), 0) << "not entered: not heard";
}

}  // namespace
}  // namespace ui::controls
