/*
 * Supplies shared pieces for popups: label options, a dressed frame, a button and the handling of
 * a tap catcher. The functions keep no state of their own; the caller passes in the view and, for
 * dressFrame() and enterButton(), the name of a layout group. holdBehind() activates a catcher and
 * release() deactivates it, and both do nothing when given null.
 */
#include "ui/components/popups/league_popup_parts.h"

#include "factory/uifactory2.h"
#include "pellux-ui-lib/common/fonts.h"
#include "ui/components/card_decoration.h"

namespace ui::components::popups::league_popup {

using pellux::widgets::WidgetOptions;

// A "font" already in `extra` is overwritten, here and in the functions that pass through this
// one.
Value bold(Value extra) {
    extra["font"] = pellux::common::Fonts::getInstance().getBoldFont();
    return extra;
}

Value shadowed(Value extra) {
    extra["shadowColor"] = {{"r", 0}, {"g", 0}, {"b", 0}};
    extra["shadowOffset"] = {{"x", 1.5}, {"y", 1.5}};
    return bold(std::move(extra));
}

pellux::widgets::WidgetPtr textBlock(const platform::display::GroupPtr& view, const std::string& layout, Value extra) {
    // A text taller than its box shrinks until its lines fit.
    extra["fitText"] = true;
    return card_parts::boxLabel(view, layout, "defaultCenterBold", bold(std::move(extra)));
}

// With the group "g" the layouts used are "g.background", "g.borderTop" and "g.border", so the
// group needs all three.
void dressFrame(const platform::display::GroupPtr& view, const std::string& group) {
    // The background fills the frame's inside, whatever the picture's own size.
    const std::string background = group + ".background";
    if (const auto fill = card_parts::container(view, background, std::string("assets/gfx/hud/popupframe/promo/popup_bg.jpg")))
        card_parts::fitInto(*fill, card_parts::layoutSize(background));
    card_parts::container(view, group + ".borderTop", std::string("assets/gfx/hud/popupframe/promo/prom_2.png"));
    WidgetOptions frame;
    frame.parent = view;
    frame.data = {{"layout", group + ".border"}};
    factory::uifactory2::createSlicedBorder(frame);
}

std::shared_ptr<widgets::DefaultButton> enterButton(const platform::display::GroupPtr& view, const std::string& group,
                                                    const std::string& text, std::function<void()> press) {
    WidgetOptions options;
    options.parent = view;
    options.data = {{"layout", group + ".enterLeagueBtn"}, {"imgxscale", 1.3}};
    // An empty text leaves the "txt" key out altogether, which is not the same as setting it to
    // "".
    if (!text.empty()) options.data["txt"] = text;
    const auto button = factory::uifactory2::createLongOvalButton(options).get<widgets::DefaultButton>();
    // `press` moves into the button's callback and is called without a check, so it must hold a
    // function.
    if (button) button->setCallback([press = std::move(press)](WidgetOptions&) { press(); });
    return button;
}

void holdBehind(const std::shared_ptr<CompClickCatcher>& catcher) {
    if (!catcher) return;
    // The callback is empty because the tap has only to be caught; nothing else should follow from
    // it.
    catcher->update({.callback = [] {}, .active = true});
    if (const auto shown = catcher->getViewObject()) shown->toBack();
}

void release(const std::shared_ptr<CompClickCatcher>& catcher) {
    if (!catcher) return;
    catcher->setActive(false);
    catcher->exit();
}

}  // namespace ui::components::popups::league_popup
