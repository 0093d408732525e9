// Puts the cloud account's questions to the player: one dialog at a time in the HUD's top group,
// above every screen, overlay and HUD bar, answering a choice of 1 (first button), 2 (second
// button) or −1 (cancelled). With the cancel flag the helper takes the back key itself (the
// back-key manager's ignore status and its "backButtonPressed"), so the back key reports −1.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "ui/components/popups/comp_cloud_popup.h"

namespace ui::cloud {

class CloudUserHelper {
public:
    struct ButtonEntry {
        std::string text;
    };
    using Choice = std::function<void(int choice)>;
    static constexpr int cancelled = -1;

    static CloudUserHelper& getInstance();

    // Replaces a dialog still shown; at most the first two entries become buttons.
    void pushPopup(const std::string& text, const std::vector<ButtonEntry>& buttons, bool cancel, Choice callback);
    void closeActivePopup();
    std::shared_ptr<components::popups::CompCloudPopup> activePopup() const { return popup_.lock(); }

    CloudUserHelper();
    ~CloudUserHelper();

private:
    void report(int choice);
    void takeBackKey(bool take);

    std::weak_ptr<components::popups::CompCloudPopup> popup_;
    Choice callback_;
    bool holdsBackKey_ = false;
    qvlib::EventListener backKey_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::cloud
