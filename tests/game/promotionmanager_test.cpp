/*
 * Drives the promotion manager with server events and reads back its modifiers, banners, refresh
 * delay and popups. Events are emitted straight on the server interface, and overlays are observed
 * in the navigation queue instead of on screen. Timeouts are absolute seconds on the runtime's
 * clock, which the tests move forward by hand. The manager, the queue and the settings are
 * singletons, so the order of messages within a test matters.
 */
#include "game/promotionmanager.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "qvlib/settings/settingsmanager.h"
#include "server/server.h"
#include "support/fixture.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"

namespace {

using game::PromotionManager;
using platform::runtime::Runtime;

class PromotionManagerTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Creates the manager before a test emits anything, so that it is there to hear the
        // events.
        manager();
        for (const char* path : {"ui.screens.overlays.promotion_popup_overlay",
                                 "ui.screens.overlays.promotion_popup2_overlay", "ui.screens.overlays.rating"}) {
            // The overlay paths get a factory that returns an empty screen, so no real overlay has
            // to be built here.
            ui::common::ScreenRegistry::getInstance().add(path, [](const Value&, const ui::common::ScreenCallbacks&) {
                return ui::common::screenhelper::createNewScreen();
            });
        }
        // Queued overlays stay in the queue, where the tests read them.
        nav().blockOverlays();
    }
    static PromotionManager& manager() { return PromotionManager::getInstance(); }
    static server::ServerInterface& backend() { return server::ServerInterface::getInstance(); }
    static ui::common::NavControllerV3& nav() { return ui::common::NavControllerV3::getInstance(); }
    // Timeouts in the messages are built from this clock and not from the machine's, which keeps
    // the expected delays exact.
    static double now() { return static_cast<double>(Runtime::getInstance().wallClockSeconds()); }

    static void receive(const std::string& event, Value message) { backend().emit(event, message); }
    static std::vector<std::string> queuedNames() {
        std::vector<std::string> names;
        for (const auto& [name, params] : nav().queuedOverlays()) names.push_back(name);
        return names;
    }
};

// A modifier is a factor, so 1 is the neutral value and callers can multiply without asking
// whether a promotion runs. The gold modifier shows that a timeout is optional.
TEST_F(PromotionManagerTest, ModifiersAreOneWithoutPromotionsAndTheirValueWhilePromoted) {
    EXPECT_EQ(manager().getGoldModifier(), 1);
    EXPECT_EQ(manager().getCardPieceDiscount(), 1);
    EXPECT_EQ(manager().getPotionDiscount(), 1);

    receive("promotionsReceived", {{"_type", "promotions"},
                                   {"modifiers",
                                    {{"gold_modifier", {{"value", 1.5}}},
                                     {"cardpiece_discount", {{"value", 0.8}, {"timeout", now() + 600}}},
                                     {"potion_discount", {{"timeout", now() + 600}}}}}});
    EXPECT_EQ(manager().getGoldModifier(), 1.5);
    EXPECT_EQ(16 * manager().getGoldModifier(), 24);
    EXPECT_EQ(manager().getCardPieceDiscount(), 0.8);
    EXPECT_EQ(manager().getPotionDiscount(), 1);  // a modifier without value counts as 1

    manager().reset();
    EXPECT_EQ(manager().getGoldModifier(), 1);
    // A reset also takes back the planned request, so no delay is left to report.
    EXPECT_FALSE(manager().refreshDelayMs());
}

// The delay is the time to the earliest timeout, held between 10 seconds and one hour. An end in 5
// seconds or one already 60 seconds past gives 10000, an end in 7200 seconds gives 3600000, and
// without a timeout the upper bound applies.
TEST_F(PromotionManagerTest, TheNextRequestComesWhenTheEarliestPromotionEndsWithinItsBounds) {
    struct Case {
        std::optional<double> secondsAhead;
        double delayMs;
    };
    for (const Case& c : {Case{{}, 3600000}, Case{30, 30000}, Case{5, 10000}, Case{-60, 10000}, Case{7200, 3600000}}) {
        // The image is needed even though only the timeout is tested: a banner without one is
        // dropped and its timeout ignored.
        Value banner = {{"image", "remoteAsset://cdn.test/b.png?w=10&h=10"}};
        if (c.secondsAhead) banner["timeout"] = now() + *c.secondsAhead;
        receive("promotionsReceived", {{"banners", {banner}}});
        EXPECT_EQ(manager().refreshDelayMs(), c.delayMs) << (c.secondsAhead ? *c.secondsAhead : -1);
    }
}

// Both a missing and an empty image count as none. If the dropped banners still took part, the
// delay would be 30000 instead of 600000.
TEST_F(PromotionManagerTest, BannersWithoutImageAreDroppedAndDoNotSetTheRefresh) {
    receive("promotionsReceived", {{"banners",
                                    {{{"image", "remoteAsset://cdn.test/a.png?w=10&h=10"}, {"timeout", now() + 600}},
                                     {{"timeout", now() + 30}},
                                     {{"image", ""}, {"timeout", now() + 30}}}}});
    EXPECT_EQ(manager().getAssetList(), std::vector<std::string>{"remoteAsset://cdn.test/a.png?w=10&h=10"});
    EXPECT_EQ(manager().refreshDelayMs(), 600000);
    // The message had no modifiers, yet the stored data has an object there, so readers can look
    // up a key without checking first.
    EXPECT_TRUE(manager().getPromotionData()["modifiers"].is_object());
}

TEST_F(PromotionManagerTest, TheRefreshTimerAsksForPromotionsOnce) {
    // Even an empty message plans the next request, at the longest delay.
    receive("promotionsReceived", Value::object());
    // Taken after the message, so that only commands added by the timer count.
    const auto held = backend().heldCommandCount();
    Runtime::getInstance().advance(PromotionManager::maxRefreshDelayMs - 1);
    EXPECT_EQ(backend().heldCommandCount(), held);
    Runtime::getInstance().advance(1);
    EXPECT_EQ(backend().heldCommandCount(), held + 1);
    // The timer does not repeat by itself: once it has fired no delay is set, and the next
    // promotions message plans a new one.
    EXPECT_FALSE(manager().refreshDelayMs());
}

// The id is compared with the popups still waiting, not with those already shown. The second p1 is
// therefore ignored while the first one waits, but accepted again after the first has moved to the
// overlay queue.
TEST_F(PromotionManagerTest, SecondGenerationPopupsArePendingOncePerIdAndShownOnlyOnTheirScreens) {
    const Value message = {{"popups", {{{"id", "p1"}, {"cost", {{"amount", 5}}}}, {{"id", "p2"}}}}};
    receive("promotionPopupv2Received", message);
    receive("promotionPopupv2Received", {{"popups", {{{"id", "p1"}}}}});
    ASSERT_EQ(manager().pendingPopups().size(), 2u);

    manager().checkAndShowPopupForContext("ui.screens.arena.arena_screen");
    EXPECT_TRUE(queuedNames().empty());
    EXPECT_EQ(manager().pendingPopups().size(), 2u);

    manager().checkAndShowPopupForContext("ui.screens.landingpage.landingpage_screen");
    // One call queues one popup, the oldest, although two were waiting; p2 stays for a later
    // visit.
    EXPECT_EQ(queuedNames(), std::vector<std::string>{"ui.screens.overlays.promotion_popup2_overlay"});
    EXPECT_EQ(nav().queuedOverlays()[0].second["promotionPopup"]["id"], "p1");
    EXPECT_EQ(manager().pendingPopups().size(), 1u);

    receive("promotionPopupv2Received", {{"popups", {{{"id", "p1"}}}}});
    EXPECT_EQ(manager().pendingPopups().size(), 2u);
}

// Unlike the second generation, these need no matching screen: the message alone queues one
// overlay per popup, in the order of the message.
TEST_F(PromotionManagerTest, FirstGenerationPopupsWithoutImagesAreQueuedAtOnce) {
    receive("promotionPopupReceived", {{"popups", {{{"id", 1}}, {{"id", 2}}}}});
    EXPECT_EQ(queuedNames(), (std::vector<std::string>{"ui.screens.overlays.promotion_popup_overlay",
                                                       "ui.screens.overlays.promotion_popup_overlay"}));
    EXPECT_EQ(nav().queuedOverlays()[1].second["promotionPopup"]["id"], 2);
}

// The question needs hasrated to be 0 and the askagain time to have passed. Both -1 and 1 count as
// answered, so the question stays away even when it is due.
TEST_F(PromotionManagerTest, TheRatingQuestionIsAskedOnlyWhenUnansweredAndDue) {
    struct Case {
        Value hasRated;
        double askAgainOffset;
        bool asked;
    };
    auto& settings = qvlib::settings::SettingsManager::getInstance();
    for (const Case& c : {Case{0, -10, true}, Case{-1, -10, false}, Case{1, -10, false}, Case{0, 3600, false}}) {
        // Empties the queue left by the case before, so the count below belongs to this message
        // alone.
        nav().resetQueue();
        settings.setValue("ratings.hasrated", c.hasRated);
        settings.setValue("ratings.askagain", now() + c.askAgainOffset);
        receive("promotionActionsReceived",
                {{"actions", {{{"actionid", "open_ratings_dialog"}, {"text", {{"ZorvaneRatingText", "Rate us"}}}},
                              {{"actionid", "something_else"}}}}});
        // The message holds two actions, so a count of 1 also shows that the unknown action queues
        // nothing.
        EXPECT_EQ(queuedNames().size(), c.asked ? 1u : 0u) << c.hasRated;
        if (c.asked) {
            EXPECT_EQ(nav().queuedOverlays()[0].second["text"]["ZorvaneRatingText"], "Rate us");
        }
    }
}

}  // namespace
