// The overlay that reveals a card handed in through `push`. Taps and the back key do nothing
// until the reveal has ended; then a tap shrinks the effect away, gives the card back to the
// group it came from, closes the overlay and calls `cb(card)`, while the back key closes the
// overlay and calls `cancelCb`.
#pragma once

#include <functional>
#include <memory>

#include "ui/components/comp_card_v3.h"

namespace ui::screens::overlays::cardspawn {

constexpr const char* overlayPath = "ui.screens.overlays.cardspawn";

struct Objects {
    std::shared_ptr<components::CompCardV3> card;  // in the display
    std::function<void(const std::shared_ptr<components::CompCardV3>&)> cb;
    std::function<void()> cancelCb;
    std::function<void()> playSoundEffect{};
};

void registerOverlay();
// Opens the overlay at once with the card to reveal.
void push(Objects objects);

}  // namespace ui::screens::overlays::cardspawn
