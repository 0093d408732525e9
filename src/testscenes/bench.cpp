/*
 * Supplies the test scenes with their common pieces: a centred group, a scaled backdrop and a
 * sounding button. A scene makes the group first and then passes it as the parent of the other
 * two.
 */
#include "testscenes/bench.h"

#include <memory>

#include "ui/common/screenhelper.h"
#include "ui/components/card_decoration.h"
#include "ui/renderer/imagesheetbuttonrenderer.h"

namespace testscenes::bench {

platform::display::GroupPtr content(const platform::display::GroupPtr& sceneView) {
    auto group = platform::display::Group::create(sceneView.get());
    ui::common::screenhelper::placeAt(*group, "default.center");
    return group;
}

pellux::widgets::WidgetPtr backdrop(const platform::display::GroupPtr& parent, const Value& layout) {
    const auto view = ui::components::card_parts::container(parent, layout, std::string(backgroundImage));
    // Callers have to handle null here, as without a container there is nothing to scale.
    if (!view) return nullptr;
    view->xScale = backgroundScale;
    view->yScale = backgroundScale;
    return view;
}

pellux::widgets::ButtonPtr button(const platform::display::GroupPtr& parent, const Value& layout,
                                  const std::string& text, std::function<void()> onPress) {
    auto options = std::make_shared<pellux::widgets::WidgetOptions>();
    options->parent = parent;
    options->renderer = &ui::renderer::imagesheetbuttonrenderer;
    options->data = {{"layout", layout},
                     {"img", "assets/gfx/hud/commons/hud_bigbutton03_fill.png"},
                     {"scale", 0.9},
                     {"txt", text},
                     {"beganSound", "ui_button_circular"}};
    // The callback owns `onPress` by move, so it does not depend on the caller's copy staying
    // alive.
    options->cb = [onPress = std::move(onPress)](pellux::widgets::WidgetOptions&) {
        // Calling an empty std::function throws, so a button made without an action does nothing
        // on release.
        if (onPress) onPress();
    };
    return pellux::widgets::Buttons::getInstance().createBtn(options);
}

}  // namespace testscenes::bench
