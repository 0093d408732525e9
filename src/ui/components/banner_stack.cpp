/*
 * Places a promotion banner beside a scroll list and reserves its height inside the list. The
 * banner itself goes into the parent group, while the list receives only a transparent spacer.
 * fromTop() gives centre-drawn objects the top-edge origin that the list stacks by.
 */
#include "ui/components/banner_stack.h"

#include "platform/display/shapes.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace ui::components {

platform::display::ObjectPtr fromTop(const platform::display::ObjectPtr& item, double height) {
    const auto holder = platform::display::Group::create(nullptr);
    holder->insert(item);
    item->x = 0;
    // Moving the item down by half its height puts its top edge at the holder's origin: a height
    // of 80 gives y = 40.
    item->y = height / 2;
    return holder;
}

std::shared_ptr<CompPromotionBanner> stackBanner(const Value& banner, const platform::display::GroupPtr& parent, double x,
                                                 double y, CompScrollList& list, const Value& helpId) {
    const auto made = CompPromotionBanner::create({.parent = parent,
                                                   .layout = {{"x", 0}, {"y", 0}, {"alignment", "center"}},
                                                   .txtLayout = smallBannerTxtLayout,
                                                   .img = qvlib::stringField(banner, "image"),
                                                   .timeout = qvlib::member(banner, "timeout"),
                                                   .loa = qvlib::member(banner, "loa"),
                                                   .helpId = helpId});
    // A missing banner and a banner without a view are handled alike: logged, with no spacer
    // added.
    const auto view = made ? made->getViewObject() : nullptr;
    if (!view) {
        qvlib::logging::getLogger("PROMOTION").warn("a promotion banner could not be shown:", banner.dump());
        return nullptr;
    }
    view->x = x;
    view->y = y;
    made->enter();
    const auto spacer = platform::display::newRect(nullptr, 0, 0, bannerSpacerWidth, made->height());
    // Unseen, but still a list item that pushes the rows down.
    spacer->alpha = 0;
    auto item = std::make_shared<CompScrollList::Item>();
    item->view = fromTop(spacer, made->height());
    list.addItem(item);
    return made;
}

}  // namespace ui::components
