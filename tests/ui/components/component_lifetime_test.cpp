/*
 * Checks that a view owns its component: removing the view stops pending work without calling
 * back, and the component dies once nothing else holds it. The tests start an effect with a
 * counting callback, remove the view, then advance past the time the effect would have ended. Weak
 * pointers watch the lifetimes without extending them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/hudmanager.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "support/hud.h"
#include "ui/components/comp_anim_player.h"
#include "ui/components/comp_card_v3.h"
#include "ui/components/comp_flying_money.h"
#include "ui/screens/sets/new_card_notify_comp.h"

namespace {

using platform::runtime::Runtime;
using ui::components::CompAnimPlayer;
using ui::components::CompFlyingMoney;
using ui::screens::sets::NewCardNotifyComp;

class ComponentLifetimeTest : public support::GameTest {
protected:
    platform::display::Group& stage() { return platform::display::Stage::getInstance().root(); }
    void advance(double ms) { Runtime::getInstance().advance(ms); }
    int called = 0;
    // The callback points at the fixture's counter, so a count of 0 after the wait proves that it
    // never ran.
    std::function<void()> count() {
        return [this] { ++called; };
    }
};

TEST_F(ComponentLifetimeTest, ARemovedFlyingAmountNeverLandsAndItsComponentGoesWithItsView) {
    support::installHudBars();
    game::HudManager::getInstance().resetHud();
    std::weak_ptr<CompFlyingMoney> weak;
    {
        // The inner scope drops the test's own pointer, leaving the stage's view as the owner.
        const auto flying = CompFlyingMoney::create();
        weak = flying;
        stage().insert(flying->getViewObject());
        ASSERT_TRUE(flying->showMoneyFlying(10, {{"x", 0}, {"y", 0}}, count(), "coins"));
    }
    ASSERT_FALSE(weak.expired()) << "the stage keeps the view, and the view its component";
    // The locked pointer is a temporary that ends with this statement, so it does not keep the
    // component alive for the next check.
    weak.lock()->getViewObject()->removeSelf();
    EXPECT_TRUE(weak.expired());
    advance(CompFlyingMoney::flightMs * 2);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(Runtime::getInstance().timerCount(), 0u);
}

TEST_F(ComponentLifetimeTest, ARemovedPlayerEndsWithoutItsCallback) {
    // This pointer stays held throughout, so the silence must come from removing the view and not
    // from the player being destroyed.
    const auto player = CompAnimPlayer::create({{"anim_src", {{"duration", 100}}}, {"speed", 1}});
    stage().insert(player->getViewObject());
    player->load();
    player->start(count());
    player->getViewObject()->removeSelf();
    // Five times the 100 ms animation, so a player still running would have reported its end.
    advance(500);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(Runtime::getInstance().timerCount(), 0u);
}

TEST_F(ComponentLifetimeTest, ARemovedBannerNeverReportsItsEnd) {
    std::weak_ptr<NewCardNotifyComp> weak;
    {
        // The stage is passed in as the parent, so no separate insert is needed for the banner to
        // outlive this scope.
        const auto banner = NewCardNotifyComp::create({Value::object(), &stage()});
        weak = banner;
        banner->animateProgress(1, 2, count());
    }
    weak.lock()->getViewObject()->removeSelf();
    EXPECT_TRUE(weak.expired());
    // Covers sliding in, holding and sliding out, plus 100 ms to spare.
    advance(2 * NewCardNotifyComp::slideMs + NewCardNotifyComp::holdMs + 100);
    EXPECT_EQ(called, 0);
}

TEST_F(ComponentLifetimeTest, AComponentLivesExactlyAsLongAsItsView) {
    std::weak_ptr<ui::components::CompCardV3> weakCard;
    std::weak_ptr<platform::display::Group> weakView;
    {
        auto card = ui::components::CompCardV3::create(Value::object());
        weakCard = card;
        weakView = card->getViewObject();
    }
    EXPECT_TRUE(weakCard.expired()) << "a view nobody holds takes its component along";
    // Both must expire: if view and component held each other strongly, neither would ever be
    // freed.
    EXPECT_TRUE(weakView.expired());

    auto card = ui::components::CompCardV3::create(Value::object());
    weakCard = card;
    stage().insert(card->getViewObject());
    card.reset();
    ASSERT_FALSE(weakCard.expired()) << "held by the view on the stage";
    // The card was inserted last, so its view is the last child.
    stage().children().back()->removeSelf();
    EXPECT_TRUE(weakCard.expired());
}

}  // namespace
