// A control built on a container of its layout: the container owns it, its lifetime ends with the
// container, and its `destroy` runs on removal. A container without a parent goes onto the stage.
#pragma once

#include <memory>

#include "pellux-ui-lib/widgets/container.h"
#include "platform/display/stage.h"
#include "util/util.h"

namespace ui::controls {

// `Control` befriends this function (it sets the control's `view_` and `lifetime_` and calls
// its `build`).
template <class Control>
std::shared_ptr<Control> createOnContainer(const typename Control::Options& options) {
    auto viewOptions = std::make_shared<pellux::widgets::WidgetOptions>();
    viewOptions->parent = options.parent;
    viewOptions->data = {{"layout", options.layout}};
    const auto view = pellux::widgets::createContainer(viewOptions);
    if (!view) return nullptr;
    if (!view->parent()) platform::display::Stage::getInstance().root().insert(view);
    const auto control = view->own(std::make_shared<Control>());
    control->view_ = view;
    control->lifetime_.bindTo(*view);
    control->build();
    util::destroyOnRemoval(*view, control);
    return control;
}

}  // namespace ui::controls
