/*
 * Checks that the event map screen carries its region id to the quest screen and back, and that a
 * banner takes space from the map window. The first test goes through the navigation controller,
 * so the region and the map position must survive a push and a pop. The second opens screens
 * directly and compares window heights with and without a banner.
 */
#include "ui/screens/eventmaps/eventmap_screen.h"

#include <gtest/gtest.h>

#include "ui/screens/map2/questmap_fixture.h"

namespace ui::screens::eventmaps {
namespace {

class EventmapScreenTest : public questmap_tests::QuestMapTest {
protected:
    // Half the visible map extent times the scale gives a height that can be compared between
    // screens whose maps are zoomed differently.
    static double windowHeight(const EventmapScreen& screen) {
        const auto visible = screen.map()->getVisiblePixels();
        return (visible.maxY - visible.minY) / 2 * screen.map()->scale();
    }
};

TEST_F(EventmapScreenTest, QuestButtonsHandTheRegionToTheQuestScreenAndTheWayBackKeepsIt) {
    auto& navigation = common::NavControllerV3::getInstance();
    navigation.pushScreen(EventmapScreen::path, {{"id", "ev1"}});
    settle();
    auto screen = shown<EventmapScreen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->methods.at("getRegionId")(Value()), "ev1");
    EXPECT_EQ(screen->questButtonCount(), 1u);
    const auto button = screen->questButton("q4");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->button()->initOptions->data.value("eventid", ""), "button_map_quest_1");
    screen->map()->applyMemento({{"lastPosition", {{"x", -700}, {"y", -800}, {"xScale", 0.8}, {"yScale", 0.8}}}});
    // Read back from the map instead of reusing the literal above, so the later comparisons rest
    // on what the map really holds.
    const Value memento = screen->map()->getMemento();
    EXPECT_EQ(*screen->getRestoreParams(), (Value{{"map", memento}, {"lastQuest", "q4"}, {"id", "ev1"}}));

    button->button()->getCallback()(*button->button()->initOptions);
    settle();
    ASSERT_EQ(questScreenParams.size(), 1u);
    EXPECT_EQ(questScreenParams[0], (Value{{"id", "q4"}, {"eventMapId", "ev1"}}));
    // The quest screen goes back.
    navigation.popScreen();
    settle();
    screen = shown<EventmapScreen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->getRegionId(), "ev1");
    EXPECT_EQ(screen->map()->getMemento(), memento);
}

TEST_F(EventmapScreenTest, WithoutAnIdTheMainRegionShowsAndABannerShortensTheWindowByHalfItsHeight) {
    const auto plain = open(EventmapScreen::create(Value::object()));
    EXPECT_EQ(plain->getRegionId(), "map1");
    EXPECT_TRUE(plain->questButton("q1"));
    EXPECT_FALSE(plain->banner());
    const double plainHeight = windowHeight(*plain);
    plain->exit();

    // The timeout below is 3600 + 60 + 1 seconds ahead, so the countdown starts at 1:01:01; a
    // second may pass before it is read, hence two accepted texts.
    const auto wallClock = questmap_tests::Runtime::getInstance().wallClockSeconds();
    receiveStatus({{"quests", Value::object()}, {"banners", {{{"image", "banner.png"}, {"timeout", wallClock + 3661}}}}});
    const auto withBanner = open(EventmapScreen::create({{"id", "ev1"}}));
    ASSERT_TRUE(withBanner->banner());
    const std::string left = withBanner->banner()->countdownText();
    EXPECT_TRUE(left == "1:01:01" || left == "1:01:00") << left;
    EXPECT_DOUBLE_EQ(windowHeight(*withBanner), plainHeight - withBanner->banner()->height() / 2);
    withBanner->exit();
}

}  // namespace
}  // namespace ui::screens::eventmaps
