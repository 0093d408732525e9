/*
 * Checks the money label that flies from a component to the HUD and the callback that reports its
 * landing. Each test puts components on a freshly reset stage, starts flights and moves the
 * runtime clock by hand, so landing times are exact. The HUD manager is shared state and decides
 * whether a flight happens at all, so it is reset or filled before a label is shown. A label that
 * finds its target leaves the component's view, and one without a target remains there as a child.
 */
#include "ui/components/comp_flying_money.h"

#include <gtest/gtest.h>

#include "game/hudmanager.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "support/hud.h"

namespace ui::components {
namespace {

class FlyingMoneyTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        support::installHudBars();
    }
    static std::shared_ptr<CompFlyingMoney> flying() {
        const auto component = CompFlyingMoney::create();
        platform::display::Stage::getInstance().root().insert(component->getViewObject());
        return component;
    }
    static void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }
};

TEST_F(FlyingMoneyTest, TheHudBarWithATargetOfTheKindFliesTheLabelAndItLands) {
    struct Case {
        const char* what;
        bool hud;
        const char* kind;
        bool flies;
        // With 0 the checks around the landing moment are skipped, and the label just has to
        // arrive within the 2000 ms that close the case.
        double landsMs = CompFlyingMoney::flightMs;  // 0: the bar's own flight time
    };
    const Case cases[] = {{"coins", true, "coins", true},
                          {"gems", true, "gems", true},
                          {"a menu bar button", true, "deck", true, 0},
                          {"a kind no bar knows", true, "nothing", false},
                          {"no HUD yet", false, "coins", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this reset the bars of the previous case would remain, and "no HUD yet" would
        // find a coin target.
        game::HudManager::resetForTests();
        if (c.hud) game::HudManager::getInstance().resetHud();
        const auto money = flying();
        int arrived = 0;
        EXPECT_EQ(money->showMoneyFlying(25, {{"x", -40}, {"y", 60}}, [&arrived] { ++arrived; }, c.kind), c.flies);
        const auto view = money->getViewObject();
        if (c.flies) {
            EXPECT_EQ(view->numChildren(), 0u) << "the HUD took the label";
        } else {
            ASSERT_EQ(view->numChildren(), 1u) << "the label stays where it was put";
            const auto& label = *view->children().front();
            EXPECT_EQ(label.x, -40);
            EXPECT_EQ(label.y, 60);
            EXPECT_EQ(label.alpha, CompFlyingMoney::startAlpha);
            EXPECT_EQ(label.xScale, CompFlyingMoney::startScale);
        }
        if (c.landsMs > 0) {
            // Brackets the landing: nothing 10 ms before flightMs, one arrival 10 ms after it.
            advance(c.landsMs - 10);
            EXPECT_EQ(arrived, 0);
            advance(20);
            EXPECT_EQ(arrived, c.flies ? 1 : 0);
        }
        // The extra time also shows that the callback does not run a second time, or late for a
        // label that stayed.
        advance(2000);
        EXPECT_EQ(arrived, c.flies ? 1 : 0);
        view->removeSelf();
    }
}

TEST_F(FlyingMoneyTest, FlightsLandIndependentlyAndALeftComponentStopsReportingThem) {
    game::HudManager::getInstance().resetHud();
    const auto kept = flying();
    const auto left = flying();
    int keptArrivals = 0, leftArrivals = 0;
    ASSERT_TRUE(kept->showMoneyFlying("x2", {{"x", 0}, {"y", 0}}, [&] { ++keptArrivals; }, "coins"));
    ASSERT_TRUE(kept->showMoneyFlying(3, {{"x", 0}, {"y", 0}}, [&] { ++keptArrivals; }, "gems"));
    ASSERT_TRUE(left->showMoneyFlying(7, {{"x", 0}, {"y", 0}}, [&] { ++leftArrivals; }, "coins"));
    advance(500);
    // The exit comes in mid-flight, before the landing that the other component still reports.
    left->exit();
    advance(400);
    EXPECT_EQ(keptArrivals, 2);
    EXPECT_EQ(leftArrivals, 0);
    left->enter();
    ASSERT_TRUE(left->showMoneyFlying(7, {{"x", 0}, {"y", 0}}, [&] { ++leftArrivals; }, "coins"));
    // The count of 1 belongs to the new flight; the landing missed during the exit is not made up
    // for after entering again.
    advance(900);
    EXPECT_EQ(leftArrivals, 1) << "entered again, it reports later landings";
}

}  // namespace
}  // namespace ui::components
