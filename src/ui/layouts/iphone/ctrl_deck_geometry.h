// The geometry that the training and fusion controllers share: a title over a framed 320 x 120
// box with two card slots, their labels, a price row and the action button.
#pragma once

#include "qvlib/value.h"

namespace ui::layouts::iphone {

struct DeckControllerNames {
    const char* title;
    const char* box;
    const char* leftSlot;
    const char* rightSlot;
    const char* leftLabel;
    const char* rightLabel;
    const char* priceContainer;
    const char* priceLabel;
    const char* priceImg;
    const char* button;
};

Value deckControllerLayout(const DeckControllerNames& names);

}  // namespace ui::layouts::iphone
