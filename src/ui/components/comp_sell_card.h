// Asks whether to sell a card: "Sell for: #price#" on the ok button, the card's name in the
// message. Answers callback(true) on ok (after the UI event "pressed" of
// "comp_sell_popup_sell_button"), callback(false) on close and on the back key.
#pragma once

#include "ui/components/default_frame_popup.h"

namespace ui::components {

class CompSellCard : public DefaultFramePopup {
public:
    // The layout defaults to "default.center".
    static std::shared_ptr<CompSellCard> create(const Options& options = {});

    // Enters the frame and fills it; no price shows 0.
    void show(const std::string& cardName, std::optional<long long> price, std::function<void(bool sell)> callback);
};

}  // namespace ui::components
