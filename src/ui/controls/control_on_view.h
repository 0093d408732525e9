// A control or component built on its view: the view owns it, its lifetime ends with the view,
// and (when it has one) its `destroy` runs on the view's removal.
#pragma once

#include <memory>

#include "pellux-ui-lib/widgets/container.h"
#include "platform/display/stage.h"
#include "util/util.h"

namespace ui::controls {

// A new container of the layout in the parent (null when it cannot be made); one without a parent
// goes onto the stage.
template <class Parent>
pellux::widgets::WidgetPtr newLayoutContainer(const Parent& parent, const Value& layout) {
    auto viewOptions = std::make_shared<pellux::widgets::WidgetOptions>();
    viewOptions->parent = parent;
    viewOptions->data = {{"layout", layout}};
    const auto view = pellux::widgets::createContainer(viewOptions);
    if (view && !view->parent()) platform::display::Stage::getInstance().root().insert(view);
    return view;
}

// Gives `Control` to the view (null: nothing is made), sets its `view_`, binds its `lifetime_` to
// the view and calls its `build` with the options, or without when it takes none. `Control`
// befriends this function.
template <class Control, class Options>
std::shared_ptr<Control> mountOnView(const pellux::widgets::WidgetPtr& view, const Options& options) {
    if (!view) return nullptr;
    const auto control = view->own(std::make_shared<Control>());
    control->view_ = view;
    control->lifetime_.bindTo(*view);
    if constexpr (requires { control->build(options); }) {
        control->build(options);
    } else {
        control->build();
    }
    return control;
}

// The same on a new container of the options' layout in their parent; the control's `destroy`
// runs on the container's removal.
template <class Control>
std::shared_ptr<Control> createOnContainer(const typename Control::Options& options) {
    const auto view = newLayoutContainer(options.parent, options.layout);
    if (!view) return nullptr;
    const auto control = mountOnView<Control>(view, options);
    if constexpr (requires { control->destroy(); }) util::destroyOnRemoval(*view, control);
    return control;
}

}  // namespace ui::controls
