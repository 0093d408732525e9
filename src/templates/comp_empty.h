// The skeleton of a new component: a toolkit container at `layout` inside `parent`, owned by its
// view, entered at most once at a time. Copy it, rename it and fill the empty steps.
#pragma once

#include <memory>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"

namespace templates {

class CompEmpty {
public:
    struct Params {
        Value layout = "default.center";
        platform::display::GroupPtr parent;
    };
    // The handle shares the ownership of the view; removing the view runs `destroy`.
    static std::shared_ptr<CompEmpty> create(const Params& params);

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    bool isEntered() const { return entered_; }

    void update(const Value& params) { updateContent(params); }
    // Sets up once until `exit`.
    void enter();
    // Tears down what `enter` set up; nothing before an `enter`.
    void exit();
    void destroy() { exit(); }

private:
    void build(const Params& params);
    void buildParts() {}
    void placeParts() {}
    void updateContent(const Value&) {}
    void startListeners() {}
    void startTimers() {}
    void startAnimations() {}
    void stopAnimations() {}
    void stopTimers() {}
    void stopListeners() {}

    std::weak_ptr<pellux::widgets::Widget> view_;
    bool entered_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace templates
