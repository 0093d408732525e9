// The card level-up presentation: its skill texts, the rows sliding in one after another before
// the tap hint, and the three ways that end it.
#include "ui/controls/ctrl_cardlevelup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/display/events.h"
#include "server/remoteassetmanager.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/components/card_widget_fixture.h"
#include "util/gfxutil.h"

namespace ui::controls {
namespace {

using components::CompLevelupCard;
using platform::display::TouchPhase;

// Puts two card records through the control and counts the "cardClicked" events it raises, so that
// a test can compare the count after each input.
class CtrlCardlevelupTest : public card_widget_tests::CardWidgetTest {
protected:
    // Leaves the ability key out when ability is null, which makes the card without a skill row.
    // Otherwise the tested ability goes second, behind an entry that has a type but no strength,
    // so a text read from the first entry alone would fail the test.
    static Value levelled(double level, double attack, double hp, const Value& ability) {
        Value card = *record({{"id", "c1"}, {"level", level}, {"attack", attack}, {"hp", hp}});
        if (!ability.is_null()) card["ability"] = {{{"type", "attack"}}, ability};
        return card;
    }
    std::shared_ptr<CtrlCardlevelup> open(const Value& before, const Value& after) {
        auto control = CtrlCardlevelup::create({.parent = stage(), .oldCardData = before, .newCardData = after});
        clicks = 0;
        listener.setHandler("cardClickedHandler", [this](qvlib::EventDispatcher&, const Value&) { ++clicks; });
        listener.subscribeTo(*control, "cardClicked");
        control->enter();
        return control;
    }
    static void tap(const platform::display::ObjectPtr& object) {
        for (auto phase : {TouchPhase::began, TouchPhase::ended}) {
            platform::display::TouchEvent event;
            event.phase = phase;
            event.x = object->contentBounds().xMin + 1;
            event.y = object->contentBounds().yMin + 1;
            object->dispatchTouch(event);
        }
    }

    int clicks = 0;
    qvlib::EventListener listener;
};

TEST_F(CtrlCardlevelupTest, SkillTextsShowStrengthOrPercentWithFourteenDigits) {
    struct Case {
        Value ability;
        std::optional<std::string> text;
    };
    // A strength is shown as it is; a bonus percent is multiplied by 100 and gets a percent sign,
    // also when it arrives as a string. An ability with neither, or no ability, gives no text at
    // all, which differs from an empty one.
    const Case cases[] = {
        {{{"strength", 10}}, "10"},
        {{{"strengthBonusPercent", 0.07}}, "7%"},  // 7.000000000000001 is written as 7
        {{{"strengthBonusPercent", 0.15}}, "15%"},
        {{{"strengthBonusPercent", "0.1"}}, "10%"},
        {{{"type", "heal"}}, std::nullopt},
        {Value(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ability.dump());
        EXPECT_EQ(CompLevelupCard::skillText(levelled(1, 1, 1, c.ability)), c.text);
    }
}

TEST_F(CtrlCardlevelupTest, RowsSlideInOneAfterAnotherThenTheTapHint) {
    struct Case {
        const char* what;
        Value oldAbility, newAbility;
        double hintMs;
    };
    // The hint waits for the last row, and the skill row adds one step: 3000 − 2500 = 500 ms.
    const Case cases[] = {
        {"with a skill row", {{"strength", 10}}, {{"strength", 12}}, 3000},
        {"without one", Value(), Value(), 2500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto control = open(levelled(4, 120, 300, c.oldAbility), levelled(5, 131, 322, c.newAbility));
        const auto& card = control->presentation();
        EXPECT_EQ(card->rowTexts(CompLevelupCard::level), std::make_pair(std::string("4"), std::string("5")));
        EXPECT_EQ(card->rowTexts(CompLevelupCard::attack), std::make_pair(std::string("120"), std::string("131")));
        EXPECT_EQ(card->rowTexts(CompLevelupCard::health), std::make_pair(std::string("300"), std::string("322")));
        advance(1000 + 20);  // the whole and the title
        // Just after 1000 ms the first row has started and the second has not; 1000 ms later, at
        // 2020, the third is there too. The extra 20 ms carry the clock past the boundary.
        EXPECT_TRUE(card->row(CompLevelupCard::level)->isVisible);
        EXPECT_FALSE(card->row(CompLevelupCard::attack)->isVisible);
        advance(1000);
        EXPECT_TRUE(card->row(CompLevelupCard::health)->isVisible);
        // The clock stands at 2020, so this stops 60 ms short of the hint: with a skill row 3000 −
        // 2020 − 60 = 920, which gives 2940. The next 100 ms go to 3040, past it.
        advance(c.hintMs - 2020 - 60);
        EXPECT_FALSE(card->isTapHintShown());
        advance(100);
        EXPECT_TRUE(card->isTapHintShown());
        EXPECT_EQ(card->row(CompLevelupCard::skill)->isVisible, !c.oldAbility.is_null());
        control->getViewObject()->removeSelf();
    }
}

TEST_F(CtrlCardlevelupTest, ATapOnTheCardOrTheVeilAndTheBackKeyEachRaiseCardClicked) {
    const auto control = open(levelled(1, 1, 1, Value()), levelled(2, 2, 2, Value()));
    control->enter();  // a second enter adds no listener and no back-key function
    advance(600);
    common::BackButtonManager::getInstance().onBackKey();
    // A second subscription from the repeated enter would make this 2.
    EXPECT_EQ(clicks, 1);
    tap(control->veil()->getViewObject());
    EXPECT_EQ(clicks, 2);
    control->presentation()->emit("cardClicked");  // what the card's button raises
    EXPECT_EQ(clicks, 3);
    control->update(Value::object());
    control->exit();
    common::BackButtonManager::getInstance().onBackKey();
    EXPECT_EQ(clicks, 3) << "the back key is given back on exit";
}

TEST_F(CtrlCardlevelupTest, TheCardPictureFillsMostOfTheScreenAndTheRowsFitInsideItWhateverItsDownloadShowsYet) {
    // A picture named by the backend is scaled by the box its name gives, not by the small
    // loading placeholder its button shows until the download has ended.
    const double screenW = util::gfxutil::getRealScreenWidth(), screenH = util::gfxutil::getRealScreenHeight();
    // One picture is upright and one is wide, so that the limit can come from the height or from
    // the width.
    for (const char* image : {"remoteAsset://127.0.0.1/assets/cards/card_1.png?w=120&h=160",
                              "remoteAsset://127.0.0.1/assets/cards/card_2.png?w=300&h=100"}) {
        SCOPED_TRACE(image);
        const auto box = server::RemoteAssetManager::getInstance().describe(image);
        ASSERT_TRUE(box);
        const struct {
            double width, height;
        } c{box->width, box->height};
        Value after = levelled(2, 2, 2, Value());
        after["image"] = image;
        const auto control = open(levelled(1, 1, 1, Value()), after);
        const auto& button = control->presentation()->cardButton();
        ASSERT_TRUE(button);
        const double scale = button->xScale;
        EXPECT_LE(c.width * scale, CompLevelupCard::pictureShare * screenW + 1e-9);
        EXPECT_LE(c.height * scale, CompLevelupCard::pictureShare * screenH + 1e-9);
        // The larger of the two shares must equal pictureShare up to rounding, so the scale is the
        // smaller of pictureShare × screenW ÷ width and pictureShare × screenH ÷ height. The two
        // upper limits alone would also pass for a picture drawn far too small.
        EXPECT_NEAR(std::max(c.width * scale / screenW, c.height * scale / screenH), CompLevelupCard::pictureShare, 1e-9);
        // The rows, once slid in, end 10 points inside the picture on each side.
        advance(1500 + 20);
        // For a picture 120 wide at scale 2 the row would be 240 − 20 = 220.
        EXPECT_NEAR(control->presentation()->row(CompLevelupCard::level)->contentWidth(), c.width * scale - 20, 1e-6);
        control->exit();
        control->getViewObject()->removeSelf();
    }
}

}  // namespace
}  // namespace ui::controls
