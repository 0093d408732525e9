/*
 * Makes the view first, then the component that the view owns, and pairs each start step of
 * `enter` with a stop step in `exit`.
 */
#include "templates/comp_empty.h"

#include "pellux-ui-lib/components/parts.h"
#include "pellux-ui-lib/widgets/container.h"
#include "util/util.h"

namespace templates {

std::shared_ptr<CompEmpty> CompEmpty::create(const Params& params) {
    const auto view = pellux::widgets::createContainer(pellux::components::parts::options({{"layout", params.layout}}, params.parent));
    if (!view) return nullptr;
    auto component = view->own(std::make_shared<CompEmpty>());
    component->view_ = view;
    component->lifetime_.bindTo(*view);
    // Runs after `view_` and `lifetime_` are set, so the build steps can already use both.
    component->build(params);
    util::destroyOnRemoval(*view, component);
    return component;
}

void CompEmpty::build(const Params&) {
    buildParts();
    placeParts();
}

void CompEmpty::enter() {
    if (entered_) return;
    entered_ = true;
    startListeners();
    startTimers();
    startAnimations();
}

void CompEmpty::exit() {
    if (!entered_) return;
    // The steps stop in the reverse order of their start, before the lifetime cancels what is
    // left.
    stopAnimations();
    stopTimers();
    stopListeners();
    lifetime_.cancelAll();
    entered_ = false;
}

}  // namespace templates
