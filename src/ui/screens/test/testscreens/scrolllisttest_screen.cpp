/*
 * Builds a scroll list with its debug option on and fills it in groups of test images. The list is
 * filled, cleared and filled again, so the images left in it were all added after a clear().
 * Everything happens in create(); enter() only passes on to the list.
 */
#include "ui/screens/test/testscreens/scrolllisttest_screen.h"

#include "factory/uifactory2.h"
#include "qvlib/logging/logger.h"

namespace ui::screens::test::testscreens {

std::shared_ptr<ScrollListTestScreen> ScrollListTestScreen::create() {
    auto screen = std::make_shared<ScrollListTestScreen>();
    screen->build();
    return screen;
}

void ScrollListTestScreen::build() {
    list_ = components::lists::CompScrollListV2::create(
        {.layout = {{"x", 0}, {"y", 0}, {"width", 200}, {"height", 200}, {"alignment", "center"}},
         .parent = getView(),
         .margin = 12,
         .gap = 5,
         .debug = true});
    if (!list_) return;
    addGroup();
    list_->clear();
    // Three groups of five give 15 items, 6 promotion pictures and 9 deck icons, provided that
    // each image can be made.
    for (int group = 0; group < 3; ++group) addGroup();
}

// Two promotion pictures, then three deck icons.
void ScrollListTestScreen::addGroup() {
    for (int item = 0; item < 5; ++item) {
        pellux::widgets::WidgetOptions options;
        options.parent = getView();
        options.data = {{"layout", {{"x", 0}, {"y", 0}, {"width", 80}, {"height", 80}, {"alignment", "center"}}},
                        {"img", item < 2 ? "assets/gfx/hud/promotion/rating_guy.jpg"
                                         : "assets/gfx/hud/menubar/icon_deckedit_active.png"}};
        const auto image = factory::uifactory2::createImage(options);
        // An image that cannot be made is left out, so a group may hold fewer than five items.
        if (!image) continue;
        image->addTouchListener([](const platform::display::TouchEvent& event) {
            // Logging on the ended phase alone gives one line per finished touch, not one for each
            // event of it.
            if (event.phase == platform::display::TouchPhase::ended) qvlib::logging::getLogger("DEVSCREEN").info("Image Taped");
            return false;
        });
        auto entry = std::make_shared<components::lists::CompScrollListV2::Item>();
        entry->widget = image;
        list_->addItem(entry);
    }
}

void ScrollListTestScreen::enter() {
    if (list_) list_->enter();
}

}  // namespace ui::screens::test::testscreens
