#include "game/gameevents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/widgets/button.h"
#include "platform/display/stage.h"
#include "support/fixture.h"

namespace game {
namespace {

using pellux::widgets::UiEvent;
using pellux::widgets::UiEvents;
using Names = std::vector<std::string>;

class GameEventsTest : public support::GameTest {
protected:
    GameEventListener recorder() {
        return GameEvents::makeListener([this](const std::string& name) { heard.push_back(name); });
    }
    Names heard;
};

TEST_F(GameEventsTest, ListenersAreASetKeyedByTheirTokenAndHearEachFireOnce) {
    auto& bus = GameEvents::getInstance();
    bus.fire("game.quest_victory");  // nobody listens: nothing happens
    const auto first = recorder();
    bus.addListener(first);
    bus.addListener(first);
    bus.fire("game.card_taken");
    EXPECT_EQ(heard, (Names{"game.card_taken"}));

    // A second token of the same function is another listener; removing one leaves the other.
    const auto second = recorder();
    bus.addListener(second);
    bus.fire("quest_click");
    EXPECT_EQ(heard.size(), 3u);
    bus.removeListener(first);
    bus.fire("game.quest_defeat");
    EXPECT_EQ(heard.back(), "game.quest_defeat");
    EXPECT_EQ(heard.size(), 4u);

    // A listener that removes another during a fire: the removed one is not called afterwards.
    heard.clear();
    GameEventListener remover;
    remover = GameEvents::makeListener([&](const std::string&) {
        bus.removeListener(second);
        heard.push_back("remover");
    });
    bus.addListener(remover);
    bus.fire("game.quest_draw");
    const bool secondFirst = heard.front() == "game.quest_draw";
    EXPECT_EQ(heard.size(), secondFirst ? 2u : 1u);
}

TEST_F(GameEventsTest, PressesOnTheUiBusAreReFiredUnderTheirEventId) {
    GameEvents::getInstance().addListener(recorder());
    auto& ui = UiEvents::getInstance();
    ui.fire({"pressed", nullptr, {{"eventid", "drag_succeeded_card"}}, {}, {}});
    ui.fire({"pressed", nullptr, {{"eventid", 7}}, {}, {}});
    ui.fire({"pressBegan", nullptr, {{"eventid", "deck"}}, {}, {}});  // not a press
    ui.fire({"pressed", nullptr, Value::object(), {}, {}});           // no event id
    ui.fire({"pressed", nullptr, Value(), {}, {}});
    EXPECT_EQ(heard, (Names{"ui.drag_succeeded_card", "ui.7"}));

    // A press of a real button: its event id travels on the widget.
    platform::display::Stage::resetForTests();
    pellux::layouts::LayoutManager::getInstance().setLayout(
        {{"g", {{"b", {{"x", 50}, {"y", 50}, {"width", 40}, {"height", 20}, {"alignment", "topLeft"}}}}}});
    auto options = std::make_shared<pellux::widgets::WidgetOptions>();
    options->data = {{"layout", "g.b"}, {"eventid", "menubar_deck"}};
    const auto button = pellux::widgets::Buttons::getInstance().createBtn(options);
    ASSERT_TRUE(button);
    for (auto phase : {platform::display::TouchPhase::began, platform::display::TouchPhase::ended}) {
        platform::display::TouchEvent event;
        event.phase = phase;
        event.x = 60;
        event.y = 60;
        event.target = button;
        button->dispatchTouch(event);
    }
    EXPECT_EQ(heard.back(), "ui.menubar_deck");
    EXPECT_EQ(heard.size(), 3u);

    // Without the bus nothing listens to the UI bus any more.
    GameEvents::resetForTests();
    ui.fire({"pressed", nullptr, {{"eventid", "late"}}, {}, {}});
    EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
}  // namespace game
