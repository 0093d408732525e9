/*
 * Checks that a widget can be looked up by its id and kind while it lives, and that the help view
 * is built from such widgets. The fixture puts one group on the stage, and the tests hang their
 * widgets under it through a helper that merges ids and position into the widget's data. One test
 * follows ids as they are set, changed, taken over and dropped. The other loads help texts, opens
 * the view, reads back what it shows and closes it by a tap and by a call.
 */
#include "game/widgetmanager.h"

#include <memory>

#include "game/helpsystemmanager.h"
#include "game/hudmanager.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "server/metadatamanager.h"
#include "support/fixture.h"
#include "ui/layouts/layouts.h"

namespace {

using game::WidgetManager;
using platform::display::Stage;

class WidgetManagerTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ui::layouts::loadLayouts();
        // Creates the manager before any widget exists, so the tests don't depend on how it treats
        // widgets made earlier.
        WidgetManager::getInstance();
        parent_ = platform::display::Group::create();
        Stage::getInstance().root().insert(parent_);
    }
    // The ids land at the top level of the data, beside "layout", which is written last and would
    // replace a "layout" passed in by the caller.
    pellux::widgets::WidgetPtr widget(Value ids, double x = 0, double y = 0) {
        auto options = std::make_shared<pellux::widgets::WidgetOptions>();
        options->parent = parent_;
        options->data = std::move(ids);
        options->data["layout"] = {{"x", x}, {"y", y}};
        return pellux::widgets::Ui::createContainer(options);
    }
    static platform::display::ObjectPtr find(const std::string& id, const std::string& kind) {
        return WidgetManager::getInstance().getWidgetById(id, kind);
    }

    platform::display::GroupPtr parent_;
};

TEST_F(WidgetManagerTest, FollowsTheIdsOfLiveWidgetsByKind) {
    const auto both = widget({{"helpId", "deckButton"}, {"tutorialId", "menubar_deck"}});
    EXPECT_EQ(find("deckButton", "helpId"), both);
    EXPECT_EQ(find("menubar_deck", "tutorialId"), both);
    // An id counts only within its kind: the tutorial id is not found as a help id.
    EXPECT_EQ(find("menubar_deck", "helpId"), nullptr);
    EXPECT_EQ(find("deckButton", "eventid"), nullptr);

    both->setWidgetId("tutorialId", "deck_slot1");
    EXPECT_EQ(find("menubar_deck", "tutorialId"), nullptr);
    EXPECT_EQ(find("deck_slot1", "tutorialId"), both);
    // A null value takes the id away without putting another in its place.
    both->setWidgetId("tutorialId", Value());
    EXPECT_EQ(find("deck_slot1", "tutorialId"), nullptr);

    // A newer widget under the same id takes it over; the older one's removal leaves it there.
    const auto first = widget({{"tutorialId", "menubar_map"}});
    const auto second = widget({{"tutorialId", "menubar_map"}});
    first->removeSelf();
    EXPECT_EQ(find("menubar_map", "tutorialId"), second);
    second->removeSelf();
    EXPECT_EQ(find("menubar_map", "tutorialId"), nullptr);
}

TEST_F(WidgetManagerTest, TheHelpViewShowsTheTextsOfLiveWidgetsAndATapClosesIt) {
    // "other" has a text but no widget, and the "noEntry" widget below has no text, so
    // "deckButton" is the one match.
    ASSERT_TRUE(server::MetadataManager::getInstance().setVersion(
        {{"version", 1},
         {"widgetHelp", {{{"id", "deckButton"}, {"text", "Edit your deck here."}}, {{"id", "other"}, {"text", "Gone"}}}}}));
    game::HudManager::getInstance();
    const auto deck = widget({{"helpId", "deckButton"}}, 40, 60);
    widget({{"helpId", "noEntry"}});

    auto& help = game::HelpSystemManager::getInstance();
    help.activateHelpView();
    ASSERT_TRUE(help.isHelpViewActive());
    std::vector<std::string> texts;
    // Held in a std::function because the lambda has to call itself for nested groups.
    std::function<void(const platform::display::Group&)> collect = [&](const platform::display::Group& group) {
        for (const auto& child : group.children()) {
            if (const auto* text = dynamic_cast<const platform::display::Text*>(child.get())) texts.push_back(text->text());
            if (const auto* inner = dynamic_cast<const platform::display::Group*>(child.get())) collect(*inner);
        }
    };
    collect(*help.helpView());
    EXPECT_EQ(texts, std::vector<std::string>{"Edit your deck here."});

    // The widget's own origin in content coordinates, so the tap hits it wherever the layout put
    // it.
    const auto at = deck->localToContent({0, 0});
    platform::input::Input::getInstance().touch(1, platform::display::TouchPhase::began, at.x, at.y);
    platform::input::Input::getInstance().touch(1, platform::display::TouchPhase::ended, at.x, at.y);
    platform::runtime::Runtime::getInstance().advance(20);
    EXPECT_FALSE(help.isHelpViewActive());

    help.activateHelpView();
    help.deactivateHelpView();
    EXPECT_FALSE(help.isHelpViewActive());
}

}  // namespace
