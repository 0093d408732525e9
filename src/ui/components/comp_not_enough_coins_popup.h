// Says the player lacks coins for training or fusing and offers to pay the rest in gems: "Train
// for #gems#" (or "Fuse for #gems#") on the ok button, "Missing #coins# Sterling" under the icon.
// Answers okCb on ok, cancelCb on close and on the back key. The opener calls `enter()`, then
// `show`.
#pragma once

#include <optional>

#include "ui/components/default_frame_popup.h"

namespace ui::components {

class CompNotEnoughCoinsPopup : public DefaultFramePopup {
public:
    struct Shortage {
        std::optional<long long> gemsNeeded{};   // absent: 0
        std::optional<long long> coinsNeeded{};  // absent: 0
        bool evolve = false;
        std::function<void()> okCb{};
        std::function<void()> cancelCb;
    };

    static std::shared_ptr<CompNotEnoughCoinsPopup> create(const Options& options = {});

    void show(Shortage shortage);

private:
    void onEnter() override { activate(); }

    std::function<void()> okCb_;
    std::function<void()> cancelCb_;
};

}  // namespace ui::components
