// A new account in this process on the virtual clock against the local backend: the intro plays
// its fight and leads to the quest map, where the tutorial's welcome waits for a tap; the next
// step's arrow points at the first quest's button, only that button reacts, and its press ends
// the tutorial, whose progress the backend keeps with the account, and opens the quest.
#include <gtest/gtest.h>

#include <string>

#include "entry.h"
#include "game/hudmanager.h"
#include "game/lifecyclemanager.h"
#include "game/tutorial/tutorialmanagerv3.h"
#include "game/widgetmanager.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "support/alerts.h"
#include "support/fixture.h"
#include "support/local_backend.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/components/hud/menubar_comp.h"
#include "ui/screens/intro/intro_screen.h"

namespace {

using game::tutorial::TutorialManagerV3;
using support::pumpUntil;

constexpr const char* questMapScreen = "ui.screens.map2.map2_screen";

class TutorialE2eTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(backend_.start());
        support::useLocalBackend(backend_);
        entry::run();
    }
    void TearDown() override {
        backend_.stop();
        GameTest::TearDown();
    }
    static std::string screen() { return ui::common::NavControllerV3::getInstance().getCurrentScreenName(); }
    static std::string step() {
        const auto* active = TutorialManagerV3::getInstance().activeStep();
        return active ? active->id : "";
    }
    static void tapAt(double x, double y) {
        auto& input = platform::input::Input::getInstance();
        input.touch(1, platform::display::TouchPhase::began, x, y);
        input.touch(1, platform::display::TouchPhase::ended, x, y);
    }
    static void tapOn(const platform::display::ObjectPtr& object) {
        ASSERT_TRUE(object);
        const auto box = object->contentBounds();
        tapAt((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
    }

    support::LocalBackend backend_;
};

TEST_F(TutorialE2eTest, ANewAccountSeesTheIntroThenTheWelcomeAndTheArrowToTheFirstQuest) {
    ASSERT_TRUE(pumpUntil([] { return screen() == ui::screens::intro::screenPath; }, 600000)) << screen();
    ASSERT_TRUE(pumpUntil([] {
        const auto base = ui::common::NavControllerV3::getInstance().getCurrentBaseScreen();
        const auto intro = base ? std::dynamic_pointer_cast<ui::screens::intro::IntroScreen>(base->instance) : nullptr;
        return intro && intro->fight() && intro->fight()->fight()->isPlaying();
    })) << "the intro fight plays";
    EXPECT_TRUE(step().empty()) << "no step during the intro";

    ASSERT_TRUE(pumpUntil([] { return screen() == questMapScreen && step() == "welcome"; })) << screen() << step();
    support::answerOpenAlerts();
    const auto& layer = game::HudManager::getInstance().getTutorialGroup();
    ASSERT_FALSE(layer->children().empty());

    // A tap on the deck button only goes on with the tutorial.
    const auto menu = std::dynamic_pointer_cast<ui::components::hud::MenuBarComp>(
        game::HudManager::getInstance().getHudElement("menu"));
    ASSERT_TRUE(menu);
    tapOn(menu->element("deckBtn"));
    ASSERT_TRUE(pumpUntil([] { return step() == "firstQuest"; })) << step();
    EXPECT_EQ(screen(), questMapScreen);
    EXPECT_EQ(layer->children().size(), 2u) << "the step's text and its arrow";

    // The deck button does not react while the arrow points at the first quest.
    tapOn(menu->element("deckBtn"));
    platform::runtime::Runtime::getInstance().advance(1000);
    EXPECT_EQ(screen(), questMapScreen);
    EXPECT_EQ(step(), "firstQuest");
    tapOn(game::WidgetManager::getInstance().getWidgetById("button_map_quest_1", "tutorialId"));
    ASSERT_TRUE(pumpUntil([] { return step().empty(); }));
    EXPECT_TRUE(pumpUntil([] { return screen() == "ui.screens.quest.quest_screen"; })) << screen();
    EXPECT_TRUE(pumpUntil([this] {
        const auto accounts = backend_.control("state")["accounts"];
        if (accounts.size() != 1) return false;
        const auto state = accounts.begin()->value("clientState", nlohmann::json::object());
        return state.value("tutorialv3", std::string()) == R"(["welcome","firstQuest"])";
    }));
}

}  // namespace
