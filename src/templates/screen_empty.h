// The skeleton of a new screen: a screen shell of the board, entered at most once at a time, its
// `destroy` run when its view is removed. Copy it, rename it and fill the empty steps.
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "ui/common/screenhelper.h"

namespace templates {

class ScreenEmpty : public ui::common::screenhelper::Screen {
public:
    static std::shared_ptr<ScreenEmpty> create(const Value& params = Value::object());

    bool isEntered() const { return entered_; }
    void enter() override;
    void exit() override;
    void refresh() override {}
    void destroy() { exit(); }

private:
    void build(const Value&) {}

    bool entered_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace templates
