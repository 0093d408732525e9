// The arena list: difficulty by strength, the cooperative build of the entries and its abort by
// a newer answer, the banners and their spacers, the empty text, the help ids and the
// navigation from an entry.
#include <gtest/gtest.h>

#include "game/hudmanager.h"
#include "support/numbered.h"
#include "ui/components/waiting_indicator.h"
#include "ui/controls/ctrl_pvpenemy_list.h"
#include "ui/controls/pvp_list_tab_fixture.h"

namespace ui::controls {
namespace {

using components::pvp::CompEnemyEntry;
using platform::runtime::Runtime;

// A null strength or points value leaves its key out instead of writing null, while the pvp object
// is there either way. enemy("Easy", 3000, 40) thus has pvp.strength 3000 and pvpPoints 40, and
// enemy("Hard", 9000) has no pvpPoints at all. The strength keeps the type it was passed with,
// which lets the difficulty table hand in a string.
Value enemy(const std::string& name, const Value& strength = Value(), const Value& points = Value()) {
    Value record = {{"id", name}, {"name", name}, {"level", 3}, {"hp", 80}, {"pvp", Value::object()}};
    if (!strength.is_null()) record["pvp"]["strength"] = strength;
    if (!points.is_null()) record["pvpPoints"] = points;
    return record;
}

// Gives E-numbered records of strength 5000, equal to the own strength that answer() and arrive()
// send. A count of 0 gives an empty array, not null.
Value enemies(int count) {
    Value list = Value::array();
    for (int i = 1; i <= count; ++i) list.push_back(enemy(support::numbered("E", i), 5000));
    return list;
}

TEST(DifficultyTest, StrengthsMoreThanAThousandApartAreHardOrEasy) {
    struct Case {
        Value strength;
        Value own;
        std::string name;
        std::string style;
        std::string frameColour;
    };
    // The limit itself still counts as medium on both sides: 6000 - 5000 = 1000 is medium and 6001
    // is hard, 4000 is medium and 3999 is easy. A missing strength on either side, or one sent as
    // a string, falls back to medium even where the number in it would be hard.
    const Case cases[] = {
        {Value(), 5000, "medium", "pvpMedium", "orange"},
        {5000, Value(), "medium", "pvpMedium", "orange"},
        {"6001", 5000, "medium", "pvpMedium", "orange"},
        {6000, 5000, "medium", "pvpMedium", "orange"},
        {6001, 5000, "hard", "pvpHard", "red"},
        {4000, 5000, "medium", "pvpMedium", "orange"},
        {3999, 5000, "easy", "pvpEasy", "green"},
        {5000, 5000, "medium", "pvpMedium", "orange"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strength.dump() + " against " + c.own.dump());
        const Difficulty found = difficultyOf(enemy("X", c.strength), c.own);
        EXPECT_EQ(found.name, c.name);
        EXPECT_EQ(found.style, c.style);
        EXPECT_EQ(std::string(found.frame), "assets/gfx/hud/popupframe/pvpbackgrounds/pvp_bg_" + c.frameColour + ".png");
    }
    EXPECT_STREQ(difficultyOf(Value::object(), 0).name, "medium") << "a record without pvp";
}

class CtrlPvpenemyListTest : public ui_tests::PvpListTabTest<CtrlPvpenemyList, CtrlPvpenemyList::preparePath> {
protected:
    // The base class creates list_ and its thread manager first. The HUD manager is a singleton
    // whose banner text the waiting test reads, so it is reset here to keep one test's text out of
    // the next.
    void SetUp() override {
        PvpListTabTest::SetUp();
        components::installWaitingIndicator();
        game::HudManager::resetForTests();
        game::HudManager::getInstance();
    }
    // Counts over everything sent so far in the test, so a second request shows as 2 rather than
    // replacing the first.
    int enemyRequests() {
        int count = 0;
        for (const auto& command : sent()) count += command.path == "pvp/enemies/";
        return count;
    }
    // Takes the way of a received message, where arrive() emits the event directly. Null banners
    // leave the key out of the message, which differs from sending an empty array or, as one test
    // does, a value that is no array.
    void answer(const Value& list, const Value& banners = Value()) {
        Value message = {{"_type", "enemies"}, {"enemies", list}, {"ownstrength", 5000}};
        if (!banners.is_null()) message["banners"] = banners;
        receive(Value::array({message}));
    }
    // The answer as the backend client hands it on, with no time passing.
    static void arrive(const Value& list) {
        server::ServerInterface::getInstance().emit("enemiesReceived",
                                                    {{"_type", "enemies"}, {"enemies", list}, {"ownstrength", 5000}});
    }
    // Lets the thread manager finish the build.
    static void build() { Runtime::getInstance().advance(1000); }
    // An entry takes one row of the scroll list and a banner's spacer another, so the rows left
    // after the entries are the spacers. Call it after build(): the subtraction is unsigned and
    // would wrap to a huge number if there were fewer rows than entries.
    std::size_t spacers() const { return list_->scrollList()->getItems().size() - list_->entries().size(); }

};

TEST_F(CtrlPvpenemyListTest, RefreshAsksOnceAndShowsTheWaitingTextAfterHalfASecond) {
    const auto banner = [] { return game::HudManager::getInstance().bannerText(); };
    list_->refresh();
    // Both refresh() and enter() are called before any answer, yet the count further down must be
    // one request.
    list_->enter();
    Runtime::getInstance().advance(CtrlPvpenemyList::waitingDelayMs - 10);
    EXPECT_EQ(banner(), "");
    // 10 ms short of the delay plus 20 ms lands 10 ms past it, so the two checks enclose the
    // moment the text appears.
    Runtime::getInstance().advance(20);
    EXPECT_NE(banner().find(CtrlPvpenemyList::waitingText), std::string::npos) << banner();
    arrive(enemies(2));
    EXPECT_EQ(enemyRequests(), 1);
    build();
    EXPECT_EQ(list_->entries().size(), 2u);
    // No answer follows this refresh, so the entries must go without one and the waiting delay
    // must start over.
    list_->refresh();
    EXPECT_TRUE(list_->entries().empty()) << "a refresh empties the list at once";
    Runtime::getInstance().advance(CtrlPvpenemyList::waitingDelayMs + 10);
    EXPECT_NE(banner().find(CtrlPvpenemyList::waitingText), std::string::npos) << banner();
}

TEST_F(CtrlPvpenemyListTest, EntriesAreBuiltCooperativelyAndANewAnswerAbortsTheRunningBuild) {
    list_->enter();
    arrive(enemies(4));
    EXPECT_TRUE(list_->entries().empty()) << "built by the thread manager, not in the answer";
    EXPECT_TRUE(list_->isBuilding());
    // A few ticks: some parts, but not all four entries.
    Runtime::getInstance().advance(20);
    // The bound is loose on purpose of the check: no entry yet is fine too, as long as the build
    // is still unfinished when the next answer arrives.
    EXPECT_LT(list_->entries().size(), 4u);
    arrive(Value::array({enemy("Late", 5000)}));
    build();
    ASSERT_EQ(list_->entries().size(), 1u);
    EXPECT_EQ(list_->entries()[0]->getEnemyData()["name"], "Late");
    // The rows are checked besides the entries because a row left in the scroll list by the
    // aborted build would not show in entries().
    EXPECT_EQ(list_->scrollList()->getItems().size(), 1u) << "nothing of the aborted build is left";
    EXPECT_FALSE(list_->isBuilding());
}

TEST_F(CtrlPvpenemyListTest, EntriesFadeInWithTheirDifficultyAndOnlyTheSecondCarriesHelpIds) {
    list_->enter();
    // Against the own strength of 5000 the first is 2000 weaker, the second 4000 stronger and the
    // third equal. Only the first has PvP points, which the row checks below rely on.
    answer(Value::array({enemy("Easy", 3000, 40), enemy("Hard", 9000), enemy("Even", 5000)}));
    build();
    const auto entries = list_->entries();
    ASSERT_EQ(entries.size(), 3u);
    for (const auto& entry : entries) EXPECT_DOUBLE_EQ(entry->getViewObject()->alpha, 1);
    // Looks for the id on the button's view object first and then on the inner button widget, so
    // the test holds wherever of the two it is set. A missing button and a missing id both give
    // the empty string.
    const auto helpOf = [](const std::shared_ptr<widgets::DefaultButton>& button) {
        if (!button) return std::string();
        for (const pellux::widgets::WidgetPtr& widget : {button->getViewObject(), std::static_pointer_cast<pellux::widgets::Widget>(button->button())})
            if (widget && widget->ids.contains("helpId")) return widget->ids["helpId"].get<std::string>();
        return std::string();
    };
    EXPECT_EQ(helpOf(entries[0]->attackButton()), "");
    EXPECT_EQ(helpOf(entries[1]->attackButton()), "pvplanding_slot0_attack");
    EXPECT_EQ(helpOf(entries[1]->infoButton()), "pvplanding_slot0_info");
    EXPECT_EQ(helpOf(entries[2]->attackButton()), "");
    // PvP points add a third, compact row; without them two rows at full size.
    ASSERT_TRUE(entries[0]->statLabel(2));
    EXPECT_DOUBLE_EQ(entries[0]->statLabel(0)->xScale, CompEnemyEntry::compactScale);
    EXPECT_FALSE(entries[1]->statLabel(2));
    EXPECT_DOUBLE_EQ(entries[1]->statLabel(0)->xScale, 1);
    // No strongest card: the question mark, and a tap opens nothing.
    EXPECT_FALSE(entries[0]->cardActive());
    EXPECT_FALSE(entries[0]->openViewer());
}

TEST_F(CtrlPvpenemyListTest, AnEmptyAnswerShowsTheSorryTextAndStillItsBanners) {
    list_->enter();
    const Value banner = {{"image", "assets/gfx/hud/popupframe/promo/popup_bg.jpg"}, {"timeout", 4102444800}};
    // The same banner twice must give two banners and two spacers; equal records are not merged.
    answer(Value::array(), Value::array({banner, banner}));
    build();
    EXPECT_TRUE(list_->emptyLabel()->isVisible);
    EXPECT_EQ(list_->banners().size(), 2u);
    EXPECT_EQ(spacers(), 2u);
    const auto& items = list_->scrollList()->getItems();
    // With no entries, both rows are spacers, so items[1] belongs to the second banner. The
    // distance between the two banners is the height the first one takes up; the check for more
    // than 0 keeps two banners lying on top of each other from passing.
    const double firstHeight = list_->banners()[1]->getViewObject()->y - list_->banners()[0]->getViewObject()->y;
    EXPECT_GT(firstHeight, 0);
    EXPECT_DOUBLE_EQ(items[1]->view->y, firstHeight) << "the second spacer starts where the second banner does";

    // A second answer replaces the first one's content: the sorry text goes, and two banners
    // become one.
    answer(enemies(1), Value::array({banner}));
    build();
    EXPECT_FALSE(list_->emptyLabel()->isVisible);
    EXPECT_EQ(list_->banners().size(), 1u);
    EXPECT_EQ(spacers(), 1u);
    const auto& rows = list_->scrollList()->getItems();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rows[1]->view->y, rows[0]->view->contentHeight()) << "the entry starts below the banner";

    // Banners that are not an array count as none, and the entry is still built.
    answer(enemies(1), "not a list");
    build();
    EXPECT_TRUE(list_->banners().empty());
    EXPECT_EQ(list_->entries().size(), 1u);
}

TEST_F(CtrlPvpenemyListTest, AttackOpensThePreparationAndInfoOpensThePopupUntilItCloses) {
    list_->enter();
    answer(Value::array({enemy("Target", 5000)}));
    build();
    const auto entry = list_->entries().at(0);
    // The events are emitted by hand with the payload the list reads, so neither a tap nor the
    // button layout plays a part here.
    entry->emit(CompEnemyEntry::showInfoEvent, {{"name", CompEnemyEntry::showInfoEvent}, {"enemyInfo", entry->getEnemyData()}});
    // Held weakly so that the test does not keep the popup alive itself; expired() below then
    // shows that its last owner has let go.
    const std::weak_ptr<CtrlEnemyinfoPopup> popup = list_->infoPopup();
    ASSERT_FALSE(popup.expired());
    popup.lock()->emit("closeBtnPressed", {{"name", "closeBtnPressed"}});
    Runtime::getInstance().advance(50);
    EXPECT_TRUE(popup.expired()) << "removed by the list, not by itself";

    entry->emit(CompEnemyEntry::attackEvent, {{"name", CompEnemyEntry::attackEvent}, {"enemyInfo", entry->getEnemyData()}});
    settleBoard();
    // openedParams_ is filled by the screen factory the fixture registers under preparePath, so a
    // match shows both that this screen was opened and what it was given.
    EXPECT_EQ(openedParams_, Value({{"notStackableScreen", true}, {"data", entry->getEnemyData()}}));
}

}  // namespace
}  // namespace ui::controls
