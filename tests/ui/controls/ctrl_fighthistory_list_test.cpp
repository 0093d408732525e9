// The replays tab: the waiting banner, which answers replace the list (never a shorter one or
// one without a list), the empty text, and a watch that opens the replay of the entry's position.
#include <gtest/gtest.h>

#include "support/numbered.h"
#include "ui/controls/ctrl_fighthistory_list.h"
#include "ui/controls/pvp_list_tab_fixture.h"

namespace ui::controls {
namespace {

using components::pvp::CompPvpHistoryEntry;
using platform::runtime::Runtime;

// A null fbId leaves the key out of the record altogether, which makes the replay fall back to the
// default picture. Both decks have five places, one card and four nulls.
Value entry(const std::string& enemy, const Value& fbId = Value()) {
    Value record = {{"status", 1},
                    {"time", 1700000000},
                    {"enemyId", enemy},
                    {"attackerId", "me"},
                    {"enemy", {{"id", enemy}, {"name", enemy}, {"pvp", Value::object()}}},
                    {"fightData",
                     {{"me", {{"deck", {{{"card_template_id", "orc"}, {"level", 2}}, nullptr, nullptr, nullptr, nullptr}}, {"hp", 90}}},
                      {"enemy", {{"deck", {{{"card_template_id", "elf"}, {"level", 4}}, nullptr, nullptr, nullptr, nullptr}}, {"hp", 70}}}}}};
    if (!fbId.is_null()) record["enemy"]["fbId"] = fbId;
    return record;
}

// Names run from E1 up to E followed by count, so a shorter list is the beginning of a longer one;
// zero gives an empty array.
Value history(int count) {
    Value list = Value::array();
    for (int i = 1; i <= count; ++i) list.push_back(entry(support::numbered("E", i)));
    return list;
}

class CtrlFighthistoryListTest : public ui_tests::PvpListTabTest<CtrlFighthistoryList, CtrlFighthistoryList::replayPath> {
protected:
    // Emits straight on the server interface instead of going through receive, so a message can do
    // without its _type. The second of clock lets the build and the fade finish.
    static void arrive(const Value& message) {
        server::ServerInterface::getInstance().emit("fightHistoryReceived", message);
        Runtime::getInstance().advance(1000);
    }
    std::vector<std::string> shownEnemies() const {
        std::vector<std::string> names;
        for (const auto& shown : list_->entries()) names.push_back(shown->getHistoryData()["enemyId"].get<std::string>());
        return names;
    }
};

TEST_F(CtrlFighthistoryListTest, RefreshAsksForTheHistoryAndShowsTheBannerAfterHalfASecondUntilTheAnswer) {
    list_->refresh();
    list_->enter();
    // Looks 10 ms before the delay is over and 10 ms after it, as the wait is split into the delay
    // less 10 and then 20.
    Runtime::getInstance().advance(CtrlFighthistoryList::waitingDelayMs - 10);
    EXPECT_FALSE(list_->waitBanner()->isActive());
    Runtime::getInstance().advance(20);
    EXPECT_TRUE(list_->waitBanner()->isActive());
    EXPECT_EQ(list_->waitBanner()->text(), CtrlFighthistoryList::waitingText);
    ASSERT_FALSE(sent().empty());
    EXPECT_EQ(sent().back().path, "pvp/history/");
    // Goes in through receive, so this test covers the way from the server's message to the event
    // that the others emit themselves.
    receive(Value::array({{{"_type", "fight_history"}, {"history", history(2)}}}));
    Runtime::getInstance().advance(1000);
    EXPECT_FALSE(list_->waitBanner()->isActive());
    EXPECT_EQ(shownEnemies(), (std::vector<std::string>{"E1", "E2"}));
}

TEST_F(CtrlFighthistoryListTest, OnlyAnAnswerWithAtLeastAsManyEntriesReplacesTheList) {
    list_->enter();
    struct Step {
        Value message;
        std::vector<std::string> shown;
        bool emptyText;
    };
    const Value noList = {{"_type", "fight_history"}};
    const auto answer = [](const Value& list) { return Value{{"_type", "fight_history"}, {"history", list}}; };
    // Run in order on one list. Three entries withstand answers of 2, of 0 and without a list,
    // while another three replace them, since an equal count is enough. The empty text needs a
    // real empty list: the first answer, which has none, doesn't bring it up.
    const Step steps[] = {
        {noList, {}, false},
        {answer(Value::array()), {}, true},
        {answer(history(3)), {"E1", "E2", "E3"}, false},
        {answer(history(2)), {"E1", "E2", "E3"}, false},
        {answer(Value::array()), {"E1", "E2", "E3"}, false},
        {noList, {"E1", "E2", "E3"}, false},
        {answer(Value::array({entry("N1"), entry("N2"), entry("N3")})), {"N1", "N2", "N3"}, false},
        {answer(history(4)), {"E1", "E2", "E3", "E4"}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.message.dump().substr(0, 120));
        arrive(step.message);
        EXPECT_EQ(shownEnemies(), step.shown);
        // The scroll list has to lose the old items when an answer replaces them, not just gain
        // the new ones.
        EXPECT_EQ(list_->scrollList()->getItems().size(), step.shown.size());
        EXPECT_EQ(list_->emptyLabel()->isVisible, step.emptyText);
    }
}

TEST_F(CtrlFighthistoryListTest, ANewAnswerAbortsTheRunningBuildAndEntriesFadeIn) {
    list_->enter();
    server::ServerInterface::getInstance().emit("fightHistoryReceived", {{"history", history(6)}});
    // Too short to build six entries, so the next answer lands in the middle of the build.
    Runtime::getInstance().advance(20);
    EXPECT_LT(list_->entries().size(), 6u) << "built by the thread manager a part at a time";
    // Six entries again, so the answer passes the length rule whether it is held against the part
    // built or the full list.
    arrive({{"history", Value::array({entry("Late"), entry("Later"), entry("Latest"), entry("L4"), entry("L5"), entry("L6")})}});
    ASSERT_EQ(shownEnemies().front(), "Late");
    EXPECT_EQ(list_->scrollList()->getItems().size(), 6u) << "nothing of the aborted build is left";
    for (const auto& shown : list_->entries()) EXPECT_DOUBLE_EQ(shown->getViewObject()->alpha, 1);
}

TEST_F(CtrlFighthistoryListTest, WatchingAnEntryOpensTheReplayOfItsPosition) {
    list_->enter();
    Value list = history(2);
    // The other two entries have no fbId, so one list serves for both the profile picture and the
    // default one.
    list.push_back(entry("Third", "fb3"));
    arrive({{"history", list}});
    const auto third = list_->entries().at(2);
    pellux::widgets::WidgetOptions press;
    third->watchButton()->button()->getCallback()(press);
    settleBoard();
    ASSERT_TRUE(openedParams_.is_object()) << "the replay screen was not opened";
    // Positions count from 1, so index 2 gives 3.
    EXPECT_EQ(openedParams_["fightId"], 3);
    EXPECT_EQ(openedParams_["notStackableScreen"], true);
    EXPECT_EQ(openedParams_["enemyName"], "Third");
    EXPECT_EQ(openedParams_["data"], list[2]);
    EXPECT_EQ(openedParams_["player1Image"], CtrlFighthistoryList::defaultPicture) << "not logged in to the social network";
    EXPECT_NE(openedParams_["player2Image"], CtrlFighthistoryList::defaultPicture) << "the opponent's profile picture";
    EXPECT_EQ(CtrlFighthistoryList::replayParams(list[0], 1)["player2Image"], CtrlFighthistoryList::defaultPicture);
}

TEST_F(CtrlFighthistoryListTest, TheInfoButtonOpensTheOpponentsPopupUntilItCloses) {
    list_->enter();
    arrive({{"history", history(1)}});
    pellux::widgets::WidgetOptions press;
    list_->entries().at(0)->infoButton()->button()->getCallback()(press);
    // Held weakly so that the test doesn't keep the popup alive; once it expires, the control has
    // let go of it too.
    const std::weak_ptr<CtrlEnemyinfoPopup> popup = list_->infoPopup();
    ASSERT_FALSE(popup.expired());
    // The locked pointer lives to the end of this statement, and the release is looked for after
    // 50 ms of clock.
    popup.lock()->emit("closeBtnPressed", {{"name", "closeBtnPressed"}});
    Runtime::getInstance().advance(50);
    EXPECT_TRUE(popup.expired());
}

}  // namespace
}  // namespace ui::controls
