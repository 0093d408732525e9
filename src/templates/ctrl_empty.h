// The skeleton of a new controller: a toolkit container at `layout` inside `parent`, owned by its
// view, with empty `update`, `enter` and `exit`. Copy it, rename it and fill it.
#pragma once

#include <memory>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"

namespace templates {

class CtrlEmpty {
public:
    struct Params {
        Value layout = "default.center";
        platform::display::GroupPtr parent;
    };
    // The handle shares the ownership of the view; removing the view runs `destroy`.
    static std::shared_ptr<CtrlEmpty> create(const Params& params);

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }

    void update(const Value&) {}
    void enter() {}
    void exit() { lifetime_.cancelAll(); }
    void destroy() { exit(); }

private:
    std::weak_ptr<pellux::widgets::Widget> view_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace templates
