// Asks whether to dismiss the selected booster. Answers callback(true) on ok, callback(false) on
// close and on the back key. The opener calls `show` without `enter()`.
#pragma once

#include "ui/components/default_frame_popup.h"

namespace ui::components {

class CompDismissBoosterPopup : public DefaultFramePopup {
public:
    static std::shared_ptr<CompDismissBoosterPopup> create(const Options& options = {});

    void show(std::function<void(bool dismiss)> callback);
};

}  // namespace ui::components
