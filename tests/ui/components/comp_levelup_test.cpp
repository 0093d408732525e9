// The level-up point panel: spending points with plus and minus, the "Proceed" report, the timed
// count of the points left over and the rewards it shows.
#include <gtest/gtest.h>

#include <vector>

#include "game/rewardhelper.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/utils/valuetext.h"
#include "support/log_recorder.h"
#include "support/press.h"
#include "ui/components/card_widget_fixture.h"
#include "ui/components/comp_levelup.h"
#include "ui/renderer/iconbuttonrenderer.h"
#include "util/util.h"

namespace ui::components {
namespace {

using Attribute = CompLevelup::Attribute;

// Builds panels with known starting values and records the two events they send. Tests drive a
// panel through its buttons and the clock, then compare its points, its texts and the recorded
// events.
class CompLevelupTest : public card_widget_tests::CardWidgetTest {
protected:
    void SetUp() override {
        CardWidgetTest::SetUp();
        qvlib::logging::DebugLogger::getInstance().setDebugBuild(true);
        for (const char* name : {"autoLevelUp", "autoLevelUpFinished"}) {
            const std::string event = name;
            // The handler is registered under the event's name plus "Handler". The name is
            // captured by copy because the loop's string is gone when the event arrives.
            listener.setHandler(event + "Handler",
                                [this, event](qvlib::EventDispatcher&, const Value& data) { heard.push_back({event, data}); });
        }
    }

    // A panel entered with `points` to spend, the rows at 10 (mana, gain 1), 20 (stamina, gain 2)
    // and 100 (health, gain 5), and the given rewards.
    std::shared_ptr<CompLevelup> panel(double points, const Value& rewards = Value::array()) {
        auto made = CompLevelup::create({.parent = stage(),
                                         .initData = {{"pointsLeft", points},
                                                      {"pointsLeftFixedLabel", points},
                                                      {"rewardData", {{"level", 4}, {"reward", rewards}}}},
                                         .highlight = points > 0});
        // The rows get their base value and their gain per point before the panel is entered. One
        // point on health then shows 100 + 5 = 105, and two on stamina show 20 + 2 * 2 = 24.
        made->updateManaComp({{"attributeValue", 10}, {"multiplier", 1}, {"manaFeatureUnlocked", true}});
        made->updateStaminaComp({{"attributeValue", 20}, {"multiplier", 2}});
        made->updateHealthComp({{"attributeValue", 100}, {"multiplier", 5}});
        made->enter();
        made->addEventListener("autoLevelUp", listener);
        made->addEventListener("autoLevelUpFinished", listener);
        return made;
    }

    // Searches depth first and returns the first text that is not empty, so a label can be read
    // without knowing how its groups are nested. An object without text gives "".
    static std::string textOf(const platform::display::ObjectPtr& object) {
        if (const auto text = std::dynamic_pointer_cast<platform::display::Text>(object)) return text->text();
        if (const auto group = std::dynamic_pointer_cast<platform::display::Group>(object))
            for (const auto& child : group->children())
                if (const auto found = textOf(child); !found.empty()) return found;
        return "";
    }
    // Gives "" for a missing container or one whose "img" entry is no counted image, so a wrong
    // widget shows up as a failed comparison instead of a crash.
    static std::string imageOf(const pellux::widgets::WidgetPtr& container) {
        const auto image = container ? std::dynamic_pointer_cast<qvlib::display::CountedImage>(container->renderer.get("img")) : nullptr;
        return image ? image->filename() : "";
    }
    static bool locked(const pellux::widgets::ButtonPtr& button) { return renderer::buttonLocked(*button); }
    static void press(const pellux::widgets::ButtonPtr& button) { support::pressButtonIn(button); }

    qvlib::EventListener listener;
    // Events in order of arrival, from every panel that the test has built, as they share one
    // listener.
    std::vector<std::pair<std::string, Value>> heard;
};

// One button press in a case: plus true gives a point to the row, false takes one back.
struct Press {
    Attribute row;
    bool plus;
};

TEST_F(CompLevelupTest, PlusAndMinusStayWithinThePointsAndTheRowsOwnPoints) {
    struct Case {
        const char* name;
        double total;
        std::vector<Press> presses;
        // Points not yet spent. In each case it equals the total minus the sum of the distributed
        // points, for example 3 - 1 = 2 in the first one.
        double left;
        std::array<double, 3> distributed;  // mana, stamina, health
        std::array<std::string, 3> shown;
        std::array<bool, 3> minusUnlocked;
        // One value for the three rows, because plus depends on the common rest of points, while
        // minus depends on the row's own points.
        bool plusUnlocked;
    };
    using enum CompLevelup::Attribute;
    // The first case by numbers: health goes 0, 1, 2, 1, so 2 of the 3 points are left, health
    // shows 100 + 1 * 5 = 105, and its minus is the one that is unlocked.
    const Case cases[] = {
        {"two up, one back", 3, {{health, true}, {health, true}, {health, false}}, 2, {0, 0, 1}, {"10", "20", "105"},
         {false, false, true}, true},
        {"all spent", 2, {{mana, true}, {stamina, true}}, 0, {1, 1, 0}, {"11", "22", "100"}, {true, true, false}, false},
        // Locked buttons do not react: nothing to take back, nothing to give.
        {"minus at nothing", 1, {{stamina, false}}, 1, {0, 0, 0}, {"10", "20", "100"}, {false, false, false}, true},
        {"plus beyond the points", 1, {{mana, true}, {mana, true}, {health, true}}, 0, {1, 0, 0}, {"11", "20", "100"},
         {true, false, false}, false},
        {"no points", 0, {{mana, true}}, 0, {0, 0, 0}, {"10", "20", "100"}, {false, false, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shown = panel(c.total);
        for (const Press& p : c.presses) {
            const auto& row = shown->row(p.row);
            press(p.plus ? row->plusButton() : row->minusButton());
        }
        EXPECT_EQ(shown->pointsLeft(), c.left);
        EXPECT_EQ(textOf(shown->label("pointsLeft")), qvlib::utils::numberText(c.left));
        // The index doubles as the Attribute value, so the arrays of a case must keep the order
        // mana, stamina, health.
        for (int which = 0; which < 3; ++which) {
            const auto& row = shown->row(static_cast<Attribute>(which));
            EXPECT_EQ(shown->distributed(static_cast<Attribute>(which)), c.distributed[which]) << row->attribute();
            EXPECT_EQ(row->shownValue(), c.shown[which]) << row->attribute();
            EXPECT_EQ(!locked(row->minusButton()), c.minusUnlocked[which]) << row->attribute();
            EXPECT_EQ(!locked(row->plusButton()), c.plusUnlocked) << row->attribute();
        }
        // Depends on the total and not on the rest: after "all spent" the rest is 0, yet Proceed
        // must stay open so that the choice can be reported.
        EXPECT_EQ(locked(shown->proceedButton()->button()), c.total <= 0) << "Proceed is locked only without points";
        // The panels share one stage, so each is removed before the next case builds its own.
        util::safeRemoveObject(shown->getViewObject());
    }
}

TEST_F(CompLevelupTest, ADecrementBelowNothingChangesNothingAndIsLogged) {
    // Recording has to start before the decrement, since the test ends by looking for its message.
    support::LogRecorder log;
    const auto shown = panel(2);
    press(shown->row(CompLevelup::stamina)->plusButton());
    // As if the locked minus of Mana had been pressed all the same.
    shown->row(CompLevelup::mana)->emit("custom", {{"data", {{"attribute", "Mana"}, {"count", -1}}}});
    // 2 points minus the one given to stamina. Had the refused decrement been booked, a point
    // would have come back and the rest would be 2.
    EXPECT_EQ(shown->pointsLeft(), 1);
    EXPECT_EQ(shown->distributed(CompLevelup::mana), 0);
    EXPECT_EQ(shown->row(CompLevelup::mana)->shownValue(), "10");
    EXPECT_TRUE(log.has("Error because negative Result"));
}

TEST_F(CompLevelupTest, ProceedReportsTheChoiceAndTheCountAddsTheRestOneByOne) {
    const auto shown = panel(6, {{{"type", "Money"}, {"amount", 300}}});
    press(shown->row(CompLevelup::stamina)->plusButton());
    press(shown->proceedButton()->button());
    ASSERT_EQ(heard.size(), 1u);
    // The choice is nested under "data" in the event. It carries points per attribute, not the
    // shown values: stamina is 1 here, while its row shows 22.
    const Value& report = heard[0].second["data"];
    EXPECT_EQ(report["pointsLeft"], 5);
    EXPECT_EQ(report["mana"], 0);
    EXPECT_EQ(report["stamina"], 1);
    EXPECT_EQ(report["hp"], 0);
    EXPECT_EQ(report["coinReward"]["amount"], 300);
    // With no reward other than money, the special reward falls back to the type "Money".
    EXPECT_EQ(report["specialReward"]["type"], "Money");

    // Final numbers Mana 2, Stamina 2, Health 2: Health first, then Stamina, then Mana.
    shown->autoCount(2, 2, 2);
    // During the count the player must not change the distribution, so plus, minus and Proceed are
    // locked as soon as autoCount returns.
    for (const auto& row : {shown->row(CompLevelup::mana), shown->row(CompLevelup::stamina), shown->row(CompLevelup::health)}) {
        EXPECT_TRUE(locked(row->minusButton()) && locked(row->plusButton())) << row->attribute();
    }
    EXPECT_TRUE(locked(shown->proceedButton()->button()));
    struct Step {
        std::array<double, 3> distributed;  // mana, stamina, health
        const char* label;
    };
    // The arguments of autoCount are final numbers, not additions. Stamina already has its 1 point
    // from the press, so it gets 1 more, while health and mana get 2 each: 2 + 1 + 2 = 5 steps for
    // the 5 points left.
    const Step steps[] = {{{0, 1, 1}, "4"}, {{0, 1, 2}, "3"}, {{0, 2, 2}, "2"}, {{1, 2, 2}, "1"}, {{2, 2, 2}, "0"}};
    for (const Step& step : steps) {
        advance(CompLevelup::countStepMs);
        SCOPED_TRACE(step.label);
        for (int which = 0; which < 3; ++which) EXPECT_EQ(shown->distributed(static_cast<Attribute>(which)), step.distributed[which]);
        EXPECT_EQ(textOf(shown->label("pointsLeft")), step.label);
        // Holds even at the last step, where the label already reads "0": the finish is not
        // reported together with the last point.
        EXPECT_EQ(heard.size(), 1u) << "not finished before 1500 ms";
    }
    // The counted points raise the shown values just like pressed ones: 100 + 2 * 5, 20 + 2 * 2
    // and 10 + 2 * 1.
    EXPECT_EQ(shown->row(CompLevelup::health)->shownValue(), "110");
    EXPECT_EQ(shown->row(CompLevelup::stamina)->shownValue(), "24");
    EXPECT_EQ(shown->row(CompLevelup::mana)->shownValue(), "12");
    // A sixth step, after the five that gave out points, brings the finished event.
    advance(CompLevelup::countStepMs);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].first, "autoLevelUpFinished");
}

TEST_F(CompLevelupTest, WithNothingLeftTheCountFinishesAfterOneStepAndExitStopsARunningCount) {
    const auto spent = panel(1);
    press(spent->row(CompLevelup::mana)->plusButton());
    press(spent->proceedButton()->button());
    EXPECT_EQ(heard.back().second["data"]["pointsLeft"], 0);
    // The single point already sits on mana, so the final numbers are reached at the start and no
    // step has anything to add.
    spent->autoCount(1, 0, 0);
    // Stops 1 ms short of the step, so the next advance pins the finish to exactly one
    // countStepMs.
    advance(CompLevelup::countStepMs - 1);
    EXPECT_EQ(heard.size(), 1u);
    advance(1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard.back().first, "autoLevelUpFinished");
    util::safeRemoveObject(spent->getViewObject());

    // The new panel reports to the same listener, so the events of the first one must go before
    // the list can be expected to stay empty.
    heard.clear();
    const auto counting = panel(3);
    // Needs 3 steps for health. The exit after the first one leaves 2 points open, which shows
    // whether the count goes on.
    counting->autoCount(0, 0, 3);
    advance(CompLevelup::countStepMs);
    counting->exit();
    advance(10 * CompLevelup::countStepMs);
    EXPECT_EQ(counting->distributed(CompLevelup::health), 1) << "no point after the exit";
    // The stopped count sends no finished event either, though ten more steps would have been
    // enough for the rest.
    EXPECT_TRUE(heard.empty());
}

TEST_F(CompLevelupTest, TheCoinSumPicksItsIconAndTheLastOtherRewardIsTheSpecialOne) {
    struct Case {
        const char* name;
        Value rewards;
        std::string coins;
        const char* icon;
        const char* specialType;
    };
    const Value potion = {{"type", "ManaPotion"}, {"amount", 1}};
    // The icon follows the sum of the money rewards, not a single one: 300 + 250 = 550 takes the
    // picture that starts at 500. The neighbours 499 and 500, and 999 and 1000, fix both limits,
    // with the higher picture starting at the round number.
    const Case cases[] = {
        {"two coin rewards and a potion",
         {{{"type", "Money"}, {"amount", 300}}, {{"type", "Money"}, {"amount", 250}}, potion}, "550",
         "assets/gfx/hud/shop/shop_coins03.png", "ManaPotion"},
        {"499", {{{"type", "Money"}, {"amount", 499}}}, "499", "assets/gfx/hud/shop/shop_coins01.png", "Money"},
        {"500", {{{"type", "Money"}, {"amount", 500}}}, "500", "assets/gfx/hud/shop/shop_coins03.png", "Money"},
        {"999", {{{"type", "Money"}, {"amount", 999}}}, "999", "assets/gfx/hud/shop/shop_coins03.png", "Money"},
        {"1000", {{{"type", "Money"}, {"amount", 1000}}}, "1000", "assets/gfx/hud/shop/shop_coins04.png", "Money"},
        {"nothing", Value::array(), "0", "assets/gfx/hud/shop/shop_coins01.png", "Money"},
        {"the last one wins", {potion, {{"type", "Gems"}, {"amount", 5}}}, "0", "assets/gfx/hud/shop/shop_coins01.png", "Gems"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shown = panel(1, c.rewards);
        EXPECT_EQ(textOf(shown->label("coins")), c.coins);
        EXPECT_EQ(imageOf(shown->label("coinsIcon")), c.icon);
        // Turns the expected text back into a number, so the label and the reward's amount are
        // checked against the same sum.
        EXPECT_EQ(shown->coinReward()["amount"], std::stod(c.coins));
        EXPECT_EQ(shown->specialReward()["type"], c.specialType);
        EXPECT_FALSE(shown->specialCard()) << "shown as an image";
        EXPECT_EQ(imageOf(shown->specialImage()), game::rewardhelper::getImageFromReward(shown->specialReward()));
        // The name is a char pointer, so it is made a string to compare the characters instead of
        // the addresses.
        if (std::string(c.name) == "nothing") {
            // An empty reward list still yields a complete special reward, of type "Money" and
            // amount 0, so it can be shown without a special case.
            EXPECT_EQ(shown->specialReward()["amount"], 0);
        }
        util::safeRemoveObject(shown->getViewObject());
    }
    EXPECT_EQ(textOf(panel(1)->label("reachedLevel")), "Reached level 4");
}

TEST_F(CompLevelupTest, ACardRewardShowsAsACardMarkedNewUntilTheTemplateIsKnown) {
    // The user's known cards must arrive before the panels are built, because they decide which
    // reward counts as new: "elf" is known, "orc" is not.
    receive({{{"_type", "user"}, {"id", "42"}, {"knownCards", Value::array({"elf"})}}});
    struct Case {
        const char* type;
        const char* card;
        bool isNew;
    };
    for (const Case& c : {Case{"Card", "orc", true}, Case{"Card", "elf", false}, Case{"Cardpiece", "orc", true}}) {
        SCOPED_TRACE(std::string(c.type) + " " + c.card);
        const auto shown = panel(1, {{{"type", c.type}, {"card", c.card}}});
        ASSERT_TRUE(shown->specialCard());
        // The large decoration is the "new" mark, and it has to be absent, not just hidden, on a
        // known card.
        EXPECT_EQ(shown->specialCard()->getDecoration("largeDecoration") != nullptr, c.isNew);
        // These two flags are not in the reward passed in; the panel adds them to the one it hands
        // out.
        EXPECT_EQ(shown->specialReward()["newCard"], c.isNew);
        EXPECT_EQ(shown->specialReward()["cardPiece"], std::string(c.type) == "Cardpiece");
        util::safeRemoveObject(shown->getViewObject());
    }
}

TEST_F(CompLevelupTest, ALockedManaFeatureHidesTheManaRow) {
    // Built without the fixture's helper, because that one unlocks the mana feature.
    const auto shown = CompLevelup::create({.parent = stage(), .initData = {{"pointsLeftFixedLabel", 1}}});
    shown->updateManaComp({{"attributeValue", 10}, {"manaFeatureUnlocked", false}});
    shown->enter();
    EXPECT_FALSE(shown->row(CompLevelup::mana)->getViewObject()->isVisible);
    // The row was given the value 10, but a locked row takes on no text at all, so nothing stale
    // can show up if it is looked at later.
    EXPECT_EQ(shown->row(CompLevelup::mana)->shownValue(), "");
    EXPECT_TRUE(shown->row(CompLevelup::stamina)->getViewObject()->isVisible);
}

}  // namespace
}  // namespace ui::components
