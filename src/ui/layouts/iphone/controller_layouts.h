// The layout groups of the deck controllers and their effects, which lie in ui/layouts/iphone
// itself; the feature folders declare their own.
#pragma once

#include "qvlib/value.h"

namespace ui::layouts::iphone {

Value deckEditControllerLayout();
Value enhanceControllerLayout();
Value evolveControllerLayout();
Value enhanceEffectLayout();
Value evolveEffectLayout();
// A module that no group takes.
Value fullscreenViewLayout();

}  // namespace ui::layouts::iphone
