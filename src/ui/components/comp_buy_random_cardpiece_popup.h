// Offers a random card piece for gems: the price text on the ok button. Answers callback(true) on
// ok, callback(false) on close and on the back key. The opener calls `enter()`, then `show`.
#pragma once

#include "ui/components/default_frame_popup.h"

namespace ui::components {

class CompBuyRandomCardpiecePopup : public DefaultFramePopup {
public:
    static std::shared_ptr<CompBuyRandomCardpiecePopup> create(const Options& options = {});

    // The price text shows unchanged.
    void show(const std::string& priceText, std::function<void(bool buy)> callback);

private:
    void onEnter() override;
};

}  // namespace ui::components
