/*
 * Creates the container, gives it ownership of the controller and hooks `destroy` to its removal;
 * without a view no controller is made and the caller gets null.
 */
#include "templates/ctrl_empty.h"

#include "pellux-ui-lib/components/parts.h"
#include "pellux-ui-lib/widgets/container.h"
#include "util/util.h"

namespace templates {

std::shared_ptr<CtrlEmpty> CtrlEmpty::create(const Params& params) {
    const auto view = pellux::widgets::createContainer(pellux::components::parts::options({{"layout", params.layout}}, params.parent));
    if (!view) return nullptr;
    auto controller = view->own(std::make_shared<CtrlEmpty>());
    controller->view_ = view;
    controller->lifetime_.bindTo(*view);
    util::destroyOnRemoval(*view, controller);
    return controller;
}

}  // namespace templates
