/*
 * Gives a HUD bar its container, its named elements, its buttons by id and its slide on and off
 * the screen. A bar is adopted onto its container first, then placed off screen, which records the
 * two heights that later slides move between. Container and buttons are held weakly, so calls on
 * ones that are gone do nothing.
 */
#include "ui/components/hud/hud_bar.h"

#include <algorithm>

#include "pellux-ui-lib/widgets/container.h"

namespace ui::components::hud {

using ui::widgets::DefaultButton;

pellux::widgets::WidgetPtr HudBar::newContainer(const Params& params) {
    auto options = std::make_shared<pellux::widgets::WidgetOptions>();
    options->data = {{"layout", params.layout}};
    options->parent = params.parent;
    return pellux::widgets::createContainer(options);
}

void HudBar::adopt(const pellux::widgets::WidgetPtr& view, const Value& definition) {
    view_ = view;
    lifetime_.bindTo(*view);
    elements_ = ui::common::ViewFactory::getInstance().createFromData(definition, view);
}

pellux::widgets::WidgetPtr HudBar::element(const std::string& name) const {
    const auto it = elements_.find(name);
    return it == elements_.end() ? nullptr : it->second.getWidget();
}

std::shared_ptr<DefaultButton> HudBar::button(const std::string& id) const {
    const auto it = buttons_.find(id);
    return it == buttons_.end() ? nullptr : it->second.lock();
}

// A null button is ignored, and a repeated id replaces the earlier button.
void HudBar::registerButton(const std::string& id, std::shared_ptr<DefaultButton> target) {
    if (target) buttons_[id] = target;
}

void HudBar::lockButton(const std::string& id) {
    if (const auto target = button(id)) target->lock();
}

void HudBar::unlockButton(const std::string& id) {
    if (const auto target = button(id)) target->unlock();
}

void HudBar::lockButtons() {
    for (const auto& [id, target] : buttons_) lockButton(id);
}

void HudBar::unlockButtons() {
    for (const auto& [id, target] : buttons_) unlockButton(id);
}

// Buttons not named are switched off. With several matches the last in the map's sorted order is
// remembered: {"b", "a"} leaves "b". Without a match the remembered id stays, unless `ids` is
// empty.
void HudBar::setHighlightButton(const std::vector<std::string>& ids) {
    if (ids.empty()) highlighted_.reset();
    for (const auto& [id, weak] : buttons_) {
        const auto target = weak.lock();
        if (!target) continue;
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
            target->highLightOn();
            highlighted_ = id;
        } else {
            target->highLightOff();
        }
    }
}

// With y 40, height 100 and direction -1, the shown height is 40 and the hidden one -60. The
// current y is taken as the shown place, so call this while the bar stands there.
void HudBar::placeOffScreen(double height, double direction) {
    const auto view = getViewObject();
    if (!view) return;
    shownY_ = view->y;
    hiddenY_ = view->y + direction * height;
    view->y = hiddenY_;
}

void HudBar::slide(bool visible, double ms) {
    const auto view = getViewObject();
    if (!view) return;
    if (visible != shown_) {
        // The previous slide is cancelled first, so that two tweens do not pull y towards
        // different heights.
        lifetime_.cancel(slide_);
        platform::transition::Params slide;
        slide.time = ms;
        slide.to = {{platform::transition::Property::y, visible ? shownY_ : hiddenY_}};
        if (visible) {
            // Made visible before the slide in, but hidden only after the slide out, so both
            // movements can be seen.
            view->isVisible = true;
        } else {
            slide.onComplete = [weak = std::weak_ptr<platform::display::Group>(view)] {
                if (const auto bar = weak.lock()) bar->isVisible = false;
            };
        }
        slide_ = lifetime_.to(view, std::move(slide));
    }
    shown_ = visible;
    view->toFront();
}

}  // namespace ui::components::hud
