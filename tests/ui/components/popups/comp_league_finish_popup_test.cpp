/*
 * Checks the finish popup's icon layout as plain arithmetic, then the popup itself as updates feed
 * it league, rank and rewards. The static `iconScale` and `iconX` come first, and the reward test
 * reuses `iconX` to find where real icons must stand. Within a test the updates build up on one
 * popup. A callback given with an update fires at the first press only.
 */
#include "ui/components/popups/comp_league_finish_popup.h"

#include <gtest/gtest.h>

#include "ui/components/popup_fixture.h"
#include "util/gfxutil.h"

namespace ui::components::popups {
namespace {

TEST(LeagueFinishIconsTest, ScaleShrinksWithTheCountAndIconsSpreadEvenly) {
    // The scale falls by 0.1 per icon from 0.9 and stops at 0.5, so five and six icons share a
    // size.
    const double scales[] = {0.9, 0.8, 0.7, 0.6, 0.5, 0.5};
    for (std::size_t n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_NEAR(CompLeagueFinishPopup::iconScale(n), scales[n - 1], 1e-9);
        // Indices run from 1, because the width is cut into n + 1 equal gaps: the second of three
        // at width 320 gets 320 * 2 / 4 = 160.
        for (std::size_t i = 1; i <= n; ++i)
            EXPECT_NEAR(CompLeagueFinishPopup::iconX(i, n, 320), 320.0 * i / (n + 1), 1e-9);
    }
    EXPECT_DOUBLE_EQ(CompLeagueFinishPopup::iconX(2, 3, 320), 160) << "the middle of three stands at half the width";
}

class CompLeagueFinishPopupTest : public StagePopupTest<CompLeagueFinishPopup> {
protected:
    // Amounts count up from 1, so an icon paired with the wrong amount shows.
    static Value rewards(int count) {
        Value list = Value::array();
        for (int i = 0; i < count; ++i) list.push_back({{"image", "assets/gfx/hud/icons/hud_gemicon01.png"}, {"amount", i + 1}});
        return list;
    }
};

TEST_F(CompLeagueFinishPopupTest, TheDataChoosesThePromptAndACallbackAloneKeepsIt) {
    // A missing reward list and an empty one both give the plain prompt.
    const struct {
        Value data;
        const char* prompt;
    } cases[] = {
        {{{"rewardDefinition", rewards(2)}}, CompLeagueFinishPopup::withRewardsPrompt},
        {{{"rewardDefinition", Value::array()}}, CompLeagueFinishPopup::plainPrompt},
        {{{"rank", 4}}, CompLeagueFinishPopup::plainPrompt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data.dump());
        popup_->update(c.data);
        EXPECT_EQ(popup_->text("prompt"), c.prompt);
        popup_->update(Value::object(), [] {});
        EXPECT_EQ(popup_->text("prompt"), c.prompt) << "the callback's update leaves the data's prompt";
    }
}

TEST_F(CompLeagueFinishPopupTest, ShowsTheLeagueOnlyWithItsColourAndTheRewardsWithTheirAmounts) {
    popup_->update({{"currentLeague", "Bronze League"}, {"rank", 3}, {"nextLeague", "Silver League"}});
    EXPECT_EQ(popup_->text("league"), "") << "a name without its colour is not shown";
    EXPECT_EQ(popup_->text("passed"), "");
    EXPECT_EQ(popup_->text("rank"), "Your Rank: 3 ");
    EXPECT_EQ(popup_->text("next"), "Silver League");
    popup_->update({{"currentLeague", "Bronze League"}, {"currentLeagueColor", {{"r", 205}, {"g", 127}, {"b", 50}}}});
    EXPECT_EQ(popup_->text("league"), "BRONZE LEAGUE");
    EXPECT_EQ(popup_->text("passed"), "Bronze League passed");

    // Four entries, three shown. Scale and spacing still count the one without an image: four give
    // 0.6 where three would give 0.7, and at width 320 the icons stand at 64, 128 and 192, less
    // half the width.
    Value definition = rewards(3);
    definition[1].erase("amount");
    definition.push_back({{"amount", 9}});  // no image: not shown
    popup_->update({{"rewardDefinition", definition}});
    const auto icons = popup_->rewardIcons();
    ASSERT_EQ(icons.size(), 3u);
    const double width = util::gfxutil::getRealScreenWidth();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        ASSERT_TRUE(icons[i]);
        EXPECT_NEAR(icons[i]->xScale, 0.6, 1e-9);
        EXPECT_NEAR(icons[i]->x, CompLeagueFinishPopup::iconX(i + 1, 4, width) - width / 2, 1e-9);
    }
    // An icon without an amount keeps an empty text, so amounts and icons match index for index.
    EXPECT_EQ(popup_->rewardAmounts(), (std::vector<std::string>{"x1", "", "x3"}));
}

TEST_F(CompLeagueFinishPopupTest, ThePressLocksTheButtonAndCallsOnce) {
    int calls = 0;
    popup_->update({{"rank", 1}}, [&calls] { ++calls; });
    popup_->enter();
    const auto button = popup_->button();
    ASSERT_TRUE(button);
    press(button);
    press(button);
    EXPECT_EQ(calls, 1) << "locked at the first press";
    EXPECT_TRUE(button->button()->locked());
}

}  // namespace
}  // namespace ui::components::popups
