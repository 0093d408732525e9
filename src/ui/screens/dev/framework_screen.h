// A developer test screen of the framework's own views: a default view with a two-button alert
// over it; either alert button opens an input overlay, whose buttons queue a pair of banners.
// Typing goes into the overlay's field, as into every native text field. Each step
// writes a line "framework screen: ..." with what it heard.
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "qvlib/display/defaultview.h"
#include "ui/common/screenhelper.h"

namespace ui::screens::dev {

class FrameworkScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.framework_screen";

    static std::shared_ptr<FrameworkScreen> create();

    qvlib::display::DefaultView& view() { return *view_; }

private:
    void build();
    void alertPressed(const Value& data);
    void inputPressed(const Value& data);

    std::unique_ptr<qvlib::display::DefaultView> view_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::screens::dev
