/*
 * Checks how an enemy record becomes the popup's picture, numbers and full bars, and how the popup
 * reports what the player chooses. convert turns the record into view data with defaults for
 * missing values, looking up the strongest card in the metadata model that the fixture loads
 * first. The opener's flags and the reroll feature decide which buttons exist. Presses, the back
 * key and a tap beside the frame come out as events, and removing the popup is left to whoever
 * opened it. The back key is taken once on enter and given back on exit or removal.
 */
#include "ui/controls/ctrl_enemyinfo_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/usermanager.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "qvlib/eventlistener.h"
#include "server/metadatamanager.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/components/component_types.h"
#include "ui/components/popup_fixture.h"
#include "util/util.h"

namespace ui::controls {
namespace {

using components::pvp::CompEnemyinfoPopup;
using components::small::CompBigStats;

// The strongest card's template 7 is the id of the one template in the fixture's model, which
// gives the name Ember and the image path. The record has no fbId, so the test that needs a
// picture adds one.
const Value sampleEnemy = {{"id", "u17"},
                           {"name", "Brann"},
                           {"level", 7},
                           {"hp", 250},
                           {"maxMana", 40},
                           {"maxStamina", 30},
                           {"questsCompleted", 12},
                           {"pvp", {{"strength", 80}, {"strongestCard", {{"template", 7}}}, {"matchesWon", 5}}}};

class CtrlEnemyinfoPopupTest : public components::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        components::registerComponentTypes();
        model(Value::object());
    }

    // Each call a newer version, so that it replaces the one before.
    static void model(const Value& fightConfig) {
        // Static, so the number keeps growing across the tests of one process, in which the
        // MetadataManager instance lives on.
        static int version = 0;
        Value data = {{"_type", "metadatamodel"},
                      {"version", ++version},
                      {"card_templates", Value::array({{{"id", 7}, {"name", "Ember"}, {"image", "cards/ember.png"}}})}};
        if (!fightConfig.empty()) data["fightConfig"] = fightConfig;
        ASSERT_TRUE(server::MetadataManager::getInstance().setVersion(data));
    }

    static void unlock(bool reroll) {
        game::UserManager::getInstance().updateUser(
            std::make_shared<Value>(Value{{"unlockedFeatures", {{"pvp_new_enemy", reroll}}}}));
    }

    std::shared_ptr<CtrlEnemyinfoPopup> open(const Value& record, bool next = false, bool fight = false) {
        return CtrlEnemyinfoPopup::create({.parent = platform::display::Stage::getInstance().rootPtr(),
                                           .userData = record,
                                           .showNextEnemyBtn = next,
                                           .showFightBtn = fight});
    }

    // Records the names of the popup's events.
    void record(CtrlEnemyinfoPopup& popup) {
        // The listener looks a handler up by the event's name plus "Handler"; all three write into
        // one list, so a test can check the order as well.
        for (const std::string name : {"closeBtnPressed", "fightBtnPressed", "newEnemyBtnPressed"}) {
            listener.setHandler(name + "Handler", [this](qvlib::EventDispatcher&, const Value& event) {
                events.push_back(event.value("name", ""));
            });
            listener.subscribeTo(popup, name);
        }
    }

    static std::string barText(const CtrlEnemyinfoPopup& popup, CompBigStats::Bar bar) {
        return popup.view()->stats()->bar(bar)->labelText();
    }

    qvlib::EventListener listener;
    std::vector<std::string> events;
};

TEST_F(CtrlEnemyinfoPopupTest, ConvertsTheEnemyRecordAndFillsMissingFields) {
    const auto data = CtrlEnemyinfoPopup::convert(sampleEnemy);
    EXPECT_EQ(data.username, "Brann");
    EXPECT_FALSE(data.fbId);
    ASSERT_TRUE(data.cardTemplate);
    EXPECT_EQ(data.cardTemplate->at("name"), "Ember");
    EXPECT_EQ(data.finishedQuests, 12);
    EXPECT_EQ(data.wonFights, 5);
    EXPECT_EQ(data.level, 7);
    // The record holds only one number for each of these bars, so it serves as both current and
    // maximum value: hp 250 gives 250 of 250.
    EXPECT_EQ(data.health->current, 250);
    EXPECT_EQ(data.health->max, 250);
    EXPECT_EQ(data.mana->max, 40);
    EXPECT_EQ(data.stamina->max, 30);
    EXPECT_EQ(data.xp->current, 1);

    // No pvp, no stats and an unknown strongest card.
    for (const Value& bare : {Value{{"name", "Npc"}}, Value{{"name", "Npc"}, {"pvp", {{"strongestCard", {{"template", 99}}}}}}}) {
        const auto empty = CtrlEnemyinfoPopup::convert(bare);
        EXPECT_FALSE(empty.cardTemplate);
        EXPECT_EQ(empty.finishedQuests, 0);
        EXPECT_EQ(empty.wonFights, 0);
        EXPECT_EQ(empty.level, 1);
        // With no value given, the range runs from 0 to 1 and stands at 1, so the bar is full and
        // the range does not have zero length.
        for (const auto& range : {empty.mana, empty.stamina, empty.health}) {
            EXPECT_EQ(range->min, 0);
            EXPECT_EQ(range->max, 1);
            EXPECT_EQ(range->current, 1);
        }
    }
}

TEST_F(CtrlEnemyinfoPopupTest, ShowsTheEnemyOnFullBars) {
    Value withPicture = sampleEnemy;
    withPicture["fbId"] = "4711";
    const auto popup = open(withPicture);
    ASSERT_TRUE(popup);
    popup->enter();
    EXPECT_TRUE(shows(popup->getViewObject(), "Brann"));
    EXPECT_TRUE(shows(popup->getViewObject(), "12"));
    EXPECT_EQ(barText(*popup, CompBigStats::health), "250");
    EXPECT_EQ(barText(*popup, CompBigStats::mana), "40/40");
    EXPECT_EQ(barText(*popup, CompBigStats::stamina), "30/30");
    EXPECT_EQ(barText(*popup, CompBigStats::xp), "Level 7");
    EXPECT_EQ(popup->view()->stats()->bar(CompBigStats::health)->getCurrentValue(), 250);
    // The thumbnail's path is the card image with _thumb put before the extension: cards/ember.png
    // becomes cards/ember_thumb.png.
    EXPECT_EQ(popup->view()->cardImage(), "cards/ember_thumb.png");
    EXPECT_EQ(popup->view()->pictureName().rfind("fbimg://4711|", 0), 0u) << popup->view()->pictureName();

    const auto plain = open({{"name", "Npc"}});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->view()->cardImage(), CompEnemyinfoPopup::questionThumb);
    EXPECT_EQ(plain->view()->pictureName(), CompEnemyinfoPopup::defaultPicture);
    press(plain->view()->cardButton());
    EXPECT_FALSE(plain->view()->viewer()) << "no card, no viewer";
}

TEST_F(CtrlEnemyinfoPopupTest, OffersTheButtonsItsOpenerAsksFor) {
    struct Case {
        const char* what;
        bool next, fight, unlocked;
        bool reroll, fightShown;
    };
    // The reroll button needs both the opener's flag and the unlocked feature: the first case has
    // the feature without the flag, the last the flag without the feature. The fight button
    // follows its flag alone.
    const Case cases[] = {
        {"arena or history", false, false, true, false, false},
        {"hunt with reroll", true, true, true, true, true},
        {"hunt, reroll locked", true, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unlock(c.unlocked);
        const auto popup = open(sampleEnemy, c.next, c.fight);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->view()->rerollButton() != nullptr, c.reroll);
        EXPECT_EQ(popup->view()->fightButton() != nullptr, c.fightShown);
        util::safeRemoveObject(popup->getViewObject());
    }
}

TEST_F(CtrlEnemyinfoPopupTest, RerollShowsThePriceInGems) {
    unlock(true);
    // A missing config and a cost of 0 both read "0", so the button shows a price in either case.
    for (const auto& [config, price] : {std::pair{Value::object(), "0"}, std::pair{Value{{"rematchCost", 0}}, "0"},
                                        std::pair{Value{{"rematchCost", 3}}, "3"}}) {
        SCOPED_TRACE(config.dump());
        // The price comes from the model, so the new one has to be in place before the popup is
        // created.
        model(config);
        const auto popup = open(sampleEnemy, true, true);
        ASSERT_TRUE(popup && popup->view()->rerollButton());
        EXPECT_TRUE(shows(popup->view()->rerollButton()->getViewObject(), price));
        util::safeRemoveObject(popup->getViewObject());
    }
}

TEST_F(CtrlEnemyinfoPopupTest, ReportsEveryChoiceAsAnEvent) {
    unlock(true);
    const auto popup = open(sampleEnemy, true, true);
    ASSERT_TRUE(popup);
    record(*popup);
    popup->enter();
    press(popup->view()->frame()->closeXButton());
    press(popup->view()->fightButton());
    press(popup->view()->rerollButton());
    common::BackButtonManager::getInstance().onBackKey();
    // A tap near the screen's corner, beside the frame.
    const auto screen = popup->view()->frame()->backgroundCatcher()->getViewObject()->contentBounds();
    auto& input = platform::input::Input::getInstance();
    platform::runtime::Runtime::getInstance().advance(input.holdRemainingMs());  // once the popup takes touches
    // The touch goes through Input with screen coordinates, 2 units in from the corner, so it has
    // to find the catcher by position.
    input.touch(1, platform::display::TouchPhase::began, screen.xMin + 2, screen.yMin + 2);
    input.touch(1, platform::display::TouchPhase::ended, screen.xMin + 2, screen.yMin + 2);
    // The back key and the tap beside the frame raise the same event as the X button, hence three
    // closes among the five entries.
    EXPECT_EQ(events, (std::vector<std::string>{"closeBtnPressed", "fightBtnPressed", "newEnemyBtnPressed",
                                                "closeBtnPressed", "closeBtnPressed"}));
    EXPECT_TRUE(popup->getViewObject()) << "the popup never removes itself";
}

TEST_F(CtrlEnemyinfoPopupTest, EntersAndExitsOnceAndRemovalReleasesBackKeyAndHud) {
    auto& back = common::BackButtonManager::getInstance();
    const std::size_t before = back.size();
    const auto popup = open(sampleEnemy);
    ASSERT_TRUE(popup);
    popup->enter();
    popup->enter();
    EXPECT_EQ(back.size(), before + 1);
    EXPECT_EQ(locks, std::vector<std::string>{"lock help"});
    popup->exit();
    popup->exit();
    EXPECT_EQ(back.size(), before);

    const auto again = open(sampleEnemy);
    again->enter();
    // Removal without an exit call must free the back key and the HUD as well, or the back key
    // would go on reaching a popup that is gone.
    util::safeRemoveObject(again->getViewObject());
    EXPECT_EQ(back.size(), before);
    EXPECT_EQ(locks.back(), "unlock");
}

}  // namespace
}  // namespace ui::controls
