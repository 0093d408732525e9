// Asks whether to leave the game: "Exit game" on the ok button under the picture. Answers
// callback(true) on ok, callback(false) on close and on the back key, which it takes over while
// shown: the back-key manager goes into ignore mode and the popup hears its "backButtonPressed",
// so no back handler beneath runs. The opener calls `enter()`, then `show()`.
#pragma once

#include "qvlib/eventlistener.h"
#include "ui/components/default_frame_popup.h"

namespace ui::components {

class CompExitPopup : public DefaultFramePopup {
public:
    static std::shared_ptr<CompExitPopup> create(const Options& options, std::function<void(bool leave)> callback);

    void show();

private:
    void onExit() override;

    std::function<void(bool)> callback_;
    qvlib::EventListener backKey_;
};

}  // namespace ui::components
