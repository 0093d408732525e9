/*
 * Turns a rectangle widget into a switchable touch barrier. `create` builds the widget and applies
 * the initial settings, but touches are heard only between `enter` and `exit`; within that time
 * `onTouch` decides by `active_` and `callback_` whether to swallow them.
 */
#include "ui/components/comp_clickcatcher.h"

#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/renderer/rectrenderer.h"
#include "pellux-ui-lib/widgets/ui.h"

namespace ui::components {

std::shared_ptr<CompClickCatcher> CompClickCatcher::create(const Options& options, const Update& initial) {
    auto rectOptions = std::make_shared<pellux::widgets::WidgetOptions>();
    const Value& color = options.color.is_object()
                             ? options.color
                             : pellux::common::Styles::getInstance().colors().value("transparent", Value());
    rectOptions->data = {{"layout", options.layout}, {"color", color}};
    rectOptions->parent = options.parent;
    rectOptions->renderer = &pellux::renderer::rectrenderer;
    const auto view = pellux::widgets::Ui::createContainer(rectOptions);
    if (!view) return nullptr;
    view->isVisible = false;
    // Set because the view stays invisible without a colour, or while inactive, and must still
    // receive touches then.
    view->isHitTestable = true;
    if (const auto rect = view->renderer.get("rect")) rect->isHitTestable = true;
    auto catcher = std::make_shared<CompClickCatcher>();
    catcher->view_ = view;
    catcher->dims_ = options.color.is_object();
    auto handle = view->own(std::move(catcher));
    handle->self_ = handle;
    // Comes last because `setActive` reads `view_` and `dims_`.
    handle->update(initial);
    return handle;
}

void CompClickCatcher::update(const Update& params) {
    // An absent callback keeps the current one, while a present but empty function clears it and
    // lets touches pass.
    if (params.callback) callback_ = *params.callback;
    if (params.active) setActive(*params.active);
}

void CompClickCatcher::setActive(bool active) {
    const auto view = getViewObject();
    if (!view) return;
    view->isVisible = active && dims_;
    if (active) view->toFront();
    active_ = active;
}

void CompClickCatcher::enter() {
    const auto view = getViewObject();
    if (!view || listener_) return;
    // The view keeps this listener and also owns the catcher, so a weak pointer avoids a cycle;
    // once the catcher is gone, the touch counts as not handled.
    listener_ = view->addTouchListener([weak = self_](const platform::display::TouchEvent& event) {
        const auto self = weak.lock();
        return self && self->onTouch(event);
    });
}

void CompClickCatcher::exit() {
    const auto view = getViewObject();
    if (view && listener_) view->removeTouchListener(*listener_);
    listener_.reset();
}

bool CompClickCatcher::onTouch(const platform::display::TouchEvent& event) {
    if (!active_ || !callback_) return false;
    if (event.phase == platform::display::TouchPhase::ended) {
        // Calls a copy, since the callback may itself call `update` and replace `callback_` while
        // it is running.
        const auto callback = callback_;
        callback();
    }
    return true;
}

}  // namespace ui::components
