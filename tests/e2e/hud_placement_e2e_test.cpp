// What the screens place near the HUD bars stays clear of them, in the whole game in this process
// on the virtual clock against the local backend: the boss's Attack button, the quest's mini deck
// and the fight preparation's mana bar stand between the bars' visible heights, and the menu bar's
// open extension stands on the bar, inside the screen, clear of the bar's own buttons.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "platform/runtime/runtime.h"
#include "support/home_screen_test.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/components/comp_minideck.h"
#include "ui/components/comp_progress_bar.h"
#include "ui/components/pvp/comp_deck_selection_pvp.h"
#include "ui/controls/ctrl_bossquest.h"
#include "ui/layouts/layout_constants.h"
#include "ui/screens/dev/bossquest_screen.h"
#include "ui/screens/pvpprepare/pvpprepare_screen.h"
#include "ui/screens/quest/quest_screen.h"

namespace {

using platform::draw::Bounds;
using platform::runtime::Runtime;
using support::pumpUntil;
using ui::components::hud::MenuBarComp;

std::string shown(const Bounds& box) {
    std::ostringstream out;
    out << "x " << box.xMin << ".." << box.xMax << ", y " << box.yMin << ".." << box.yMax;
    return out.str();
}

bool overlap(const Bounds& a, const Bounds& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

class HudPlacementE2eTest : public support::HomeScreenTest {
protected:
    // The band between the status bar's and the menu bar's visible heights.
    static double clearTop() {
        return pellux::layouts::LayoutManager::getInstance().screenTop() +
               ui::layouts::layoutConstants()["statusBarVisibleHeight"].get<double>();
    }
    static double clearBottom() {
        return pellux::layouts::LayoutManager::getInstance().screenBottom() -
               ui::layouts::layoutConstants()["menuBarVisibleHeight"].get<double>();
    }
    // `slack` points may reach under the gold line that edges the menu bar.
    static void expectBetweenTheBars(const platform::display::ObjectPtr& object, const std::string& what, double slack = 0) {
        ASSERT_TRUE(object) << what;
        const Bounds box = object->contentBounds();
        EXPECT_GE(box.yMin, clearTop()) << what << ": " << shown(box);
        EXPECT_LE(box.yMax, clearBottom() + slack) << what << ": " << shown(box);
    }
    template <typename ScreenType>
    static std::shared_ptr<ScreenType> open(const std::string& path, const Value& params) {
        auto& navigation = ui::common::NavControllerV3::getInstance();
        navigation.pushScreen(path, params);
        std::shared_ptr<ScreenType> screen;
        pumpUntil([&] {
            screen = std::dynamic_pointer_cast<ScreenType>(navigation.getCurrentBaseScreenInstance());
            return screen != nullptr;
        });
        Runtime::getInstance().advance(MenuBarComp::slideMs);
        return screen;
    }
};

TEST_F(HudPlacementE2eTest, TheBossesAttackButtonStandsBetweenTheBars) {
    const auto screen = open<ui::screens::dev::BossQuestScreen>("ui.screens.dev.bossquest_screen", Value::object());
    ASSERT_TRUE(screen);
    const auto& controller = screen->controller();
    ASSERT_TRUE(controller);
    ASSERT_TRUE(pumpUntil([&] { return controller->isAttackReady(); }));
    expectBetweenTheBars(controller->attackButton()->getViewObject(), "Attack");
}

TEST_F(HudPlacementE2eTest, TheQuestsMiniDeckStandsAboveTheMenuBar) {
    const auto screen = open<ui::screens::quest::QuestScreen>("ui.screens.quest.quest_screen", {{"id", "q1_1"}});
    ASSERT_TRUE(screen);
    const auto deck = screen->getMiniDeckComp();
    ASSERT_TRUE(deck);
    Runtime::getInstance().advance(ui::screens::quest::QuestScreen::miniDeckSlideMs);
    // The strip stands 80 points above the bottom; its cards' lowest point touches the bar's edge.
    expectBetweenTheBars(deck->getViewObject(), "mini deck", 1);
}

TEST_F(HudPlacementE2eTest, TheMananeededLabelStandsClearOfTheDeckAndTheMenuBar) {
    const Value enemy = {{"id", "arena_rookie"}, {"name", "Rookie"},
                         {"pvp", {{"deckInfo", {"Elfen", "Orks", "Zwerge", "Neutral", "Elfen"}}}}};
    const auto screen =
        open<ui::screens::pvpprepare::PvpprepareScreen>("ui.screens.pvpprepare.pvpprepare_screen", {{"data", enemy}});
    ASSERT_TRUE(screen);
    const auto label = screen->manaBar()->label();
    expectBetweenTheBars(label, "mana label");
    const auto deck = screen->deckSelection()->deck();
    ASSERT_TRUE(deck);
    const Bounds cards = deck->getViewObject()->contentBounds();
    EXPECT_FALSE(overlap(label->contentBounds(), cards)) << shown(label->contentBounds()) << " / deck " << shown(cards);
    // Only the opponent's deck is drawn smaller.
    EXPECT_DOUBLE_EQ(screen->deckSelection()->getViewObject()->xScale, 1);
    EXPECT_DOUBLE_EQ(screen->enemyDeck()->getViewObject()->xScale, ui::screens::pvpprepare::PvpprepareScreen::deckScale);
}

TEST_F(HudPlacementE2eTest, TheOpenExtensionStandsOnTheBarInsideTheScreen) {
    const auto bar = menuBar();
    tapOn(bar->element("extendBtn"));
    Runtime::getInstance().advance(MenuBarComp::extensionMs);
    ASSERT_TRUE(bar->isExtensionOpen());
    const auto& layout = pellux::layouts::LayoutManager::getInstance();
    const Bounds panel = bar->element("slideBg")->contentBounds();
    EXPECT_GE(panel.yMin, layout.screenTop()) << shown(panel);
    EXPECT_LE(panel.yMax, clearBottom() + 0.5) << shown(panel);
    for (const char* name : {"albumBtn", "profileBtn", "optionsBtn", "homeBtn"}) {
        const Bounds button = bar->element(name)->contentBounds();
        EXPECT_GE(button.xMin, layout.screenLeft()) << name << ": " << shown(button);
        EXPECT_LE(button.xMax, layout.screenRight()) << name << ": " << shown(button);
        EXPECT_LE(button.yMax, clearBottom()) << name << ": " << shown(button);
    }
    // The bar's own buttons stay below that line, where the player sees them beside the panel.
    for (const char* own : {"deckBtn", "mapBtn", "itemshopBtn", "arenaLockedBtn", "extendBtn"}) {
        const Bounds button = bar->element(own)->contentBounds();
        EXPECT_GT((button.yMin + button.yMax) / 2, clearBottom()) << own << ": " << shown(button);
    }
}

}  // namespace
