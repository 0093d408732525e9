// Promotion banners standing above a scroll list: each banner is placed below the ones before
// it and leaves an invisible spacer of its height in the list, so that the list's rows begin
// below the last banner while the banners stay in place as the rows scroll.
#pragma once

#include <memory>
#include <string>

#include "qvlib/value.h"
#include "ui/components/comp_promotion_banner.h"
#include "ui/components/comp_scrolllist.h"

namespace ui::components {

inline constexpr double bannerSpacerWidth = 310;
inline constexpr const char* smallBannerTxtLayout = "promotion.timeoutLabel_smallBanner";

// The list stacks its items by their origins; an object drawn about its centre stands in a
// holder whose origin is its top edge.
platform::display::ObjectPtr fromTop(const platform::display::ObjectPtr& item, double height);

// The list item of an entry component whose view is `view`: hung from its top edge, shown and
// hidden as the list scrolls, and the entry exited when the list lets it go.
template <typename Entry>
std::shared_ptr<CompScrollList::Item> entryItem(const std::shared_ptr<Entry>& entry,
                                                const platform::display::ObjectPtr& view) {
    auto item = std::make_shared<CompScrollList::Item>();
    item->view = fromTop(view, view->contentHeight());
    item->changeVisibility = [weak = std::weak_ptr<Entry>(entry)](bool visible) {
        if (const auto shown = weak.lock())
            if (const auto object = shown->getViewObject()) object->isVisible = visible;
    };
    item->exit = [weak = std::weak_ptr<Entry>(entry)] {
        if (const auto shown = weak.lock()) shown->exit();
    };
    return item;
}

// A banner of the backend's record {image, timeout, loa} in `parent` with its top centre at
// (x, y), entered, and its spacer added to `list`; nullptr (logged) when it cannot be made.
std::shared_ptr<CompPromotionBanner> stackBanner(const Value& banner, const platform::display::GroupPtr& parent, double x,
                                                 double y, CompScrollList& list, const Value& helpId = Value());

}  // namespace ui::components
