// The lightning: a bolt and its mirror image whose height and alpha jump in 80 ms steps. Hidden
// until started; the caller may move and rotate the group before each start. A start during a
// run runs beside it. Owned by its view; removing the view stops it.
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "ui/common/imagesheet_helper.h"
#include "ui/effects/fx_parts.h"

namespace ui::effects {

class FxLightning {
public:
    static constexpr double stepMs = 80;
    // Steps after the first: the last one, at 480 ms, puts both bolts out.
    static constexpr int lastStep = 6;

    struct Options {
        platform::display::GroupPtr parent;  // the group goes into it when given
    };
    // nullptr (and a log line) when the skin lacks the picture.
    static std::shared_ptr<FxLightning> create(const Options& options);

    // Flickers; with a callback the bolt goes back to rest at 480 ms and calls it, without one
    // the group stays shown with both bolts out.
    void start(Callback callback = {});
    void enter() {}
    // Back to rest at once, every run cancelled; a callback not yet run never runs.
    void exit() { rest(); }
    void destroy() { exit(); }

    platform::display::GroupPtr getViewObject() const { return view_.lock(); }

private:
    void step(int index, const Callback& callback);
    void rest();

    std::weak_ptr<common::imagesheet_helper::ImageGroup> view_;
    platform::display::ObjectPtr bolt_;
    platform::display::ObjectPtr mirror_;  // mirrored horizontally
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::effects
