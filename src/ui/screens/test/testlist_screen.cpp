/*
 * Turns a fixed table of text and path pairs into buttons in a scroll list; pressing one pushes
 * its path on the navigation controller. The list is built once in create(), before the screen is
 * handed out, and enter() passes the entering on to it.
 */
#include "ui/screens/test/testlist_screen.h"

#include "factory/uifactory2.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/screens/test/testscreens/cheat/cheatmenu_screen.h"
#include "ui/screens/test/testscreens/fighttest_screen.h"
#include "ui/screens/test/testscreens/scrolllisttest_screen.h"

namespace ui::screens::test {

const std::array<std::pair<const char*, const char*>, 3> TestListScreen::entries = {{
    {"cheatMenu", testscreens::cheat::cheatMenuPath},
    {"scrollistV2", testscreens::scrollListTestPath},
    {"fightTest", testscreens::fightTestPath},
}};

std::shared_ptr<TestListScreen> TestListScreen::create() {
    auto screen = std::make_shared<TestListScreen>();
    screen->build();
    return screen;
}

void TestListScreen::build() {
    list_ = components::lists::CompScrollListV2::create(
        {.layout = {{"x", 0}, {"y", 0}, {"width", 200}, {"height", 350}, {"alignment", "center"}},
         .parent = getView(),
         .margin = 10});
    // Without a list the screen stays empty; enter() tests the same pointer.
    if (!list_) return;
    for (const auto& [text, path] : entries) {
        pellux::widgets::WidgetOptions options;
        options.parent = getView();
        options.data = {{"txt", text}, {"fitText", true}};
        // The callback takes its own copy of the path pointer, because the loop's binding is gone
        // when a button is pressed.
        options.cb = [path = path](pellux::widgets::WidgetOptions&) {
            common::NavControllerV3::getInstance().pushScreen(path);
        };
        auto item = std::make_shared<components::lists::CompScrollListV2::Item>();
        item->widget = factory::uifactory2::createDefaultButton(options).getWidget();
        list_->addItem(item);
    }
}

void TestListScreen::enter() {
    if (list_) list_->enter();
}

}  // namespace ui::screens::test
