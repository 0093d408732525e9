/*
 * Runs the animation screen on a clock that the tests move by hand, and checks which animation ids
 * are picked out of the game data. Playback is judged by whether one picture is visible at chosen
 * moments.
 */
#include "ui/screens/test/animation_screen.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "server/metadatamanager.h"
#include "ui/host_screen_fixture.h"

namespace ui::screens::test {
namespace {

class AnimationScreenTest : public ui_tests::HostScreenTest {
protected:
    static void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }
};

TEST_F(AnimationScreenTest, PlaysThePromotionDocumentAtItsSpeedOverAndOverUntilStopped) {
    const auto screen = AnimationScreen::create();
    screen->enter();
    const auto player = screen->player();
    ASSERT_TRUE(player);
    EXPECT_DOUBLE_EQ(player->getLength(), 2400 * AnimationScreen::speed);
    // The flare shows from 800 to 1800 ms of the document, so from 960 to 2160 ms at this speed.
    const auto flare = player->getImage(4);
    ASSERT_TRUE(flare);
    // Times are counted from entry. One round lasts 2400 × 1.2 = 2880 ms, so the last two rows
    // meet the same moment as 1200 in the second and third round.
    const struct {
        double at;
        bool shown;
    } times[] = {{500, false}, {1200, true}, {2400, false}, {2880 + 1200, true}, {2 * 2880 + 1200, true}};
    double now = 0;
    for (const auto& t : times) {
        // The clock takes steps, not absolute times: 500, then 700, then 1200 and so on.
        advance(t.at - now);
        now = t.at;
        EXPECT_EQ(flare->isVisible, t.shown) << t.at;
    }
    screen->exit();
    screen->enter();
    EXPECT_NE(screen->player(), player) << "each entry builds its player";
    // Stopped, the player goes.
    const auto view = player->getViewObject();
    player->stop();
    advance(20);
    EXPECT_FALSE(view->parent());
}

TEST_F(AnimationScreenTest, NamesTheDeckFullAnimationsOfTheGameData) {
    ASSERT_TRUE(server::MetadataManager::getInstance().setVersion(
        {{"version", 1},
         {"animations", Value::array({{{"id", "reward_get_deckfull"}}, {{"id", "levelup"}}, {{"id", 7}},
                                      {{"id", "reward_get_deckfull_gems"}}, {{"name", "no id"}}})}}));
    // The numeric id 7 and the record without an id have to be passed over without an error, and
    // the matches keep the order of the data.
    EXPECT_EQ(AnimationScreen::deckFullAnimations(), (std::vector<std::string>{"reward_get_deckfull", "reward_get_deckfull_gems"}));
}

}  // namespace
}  // namespace ui::screens::test
