/*
 * Makes two children of the popup's view, the background picture first and the sliced border after
 * it. Each call adds a fresh pair, since nothing here looks for or replaces an earlier one.
 */
#include "ui/components/popups/promo_backdrop.h"

#include "factory/uifactory2.h"

namespace ui::components::popups {

void addPromoBackdrop(const pellux::widgets::WidgetPtr& view, const Value& backgroundLayout, const Value& borderLayout) {
    pellux::widgets::WidgetOptions background;
    background.parent = view;
    background.data = {{"layout", backgroundLayout}, {"img", promoBackground}};
    factory::uifactory2::createImage(background);
    pellux::widgets::WidgetOptions border;
    border.parent = view;
    border.data = {{"layout", borderLayout}};
    factory::uifactory2::createSlicedBorder(border);
}

}  // namespace ui::components::popups
