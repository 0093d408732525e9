// The card widget. Drawing the card face is the card collection's own; until it exists the
// widget is an empty group that keeps its options and the card it shows.
#pragma once

#include <memory>

#include "game/deck.h"
#include "platform/display/display_object.h"
#include "qvlib/value.h"

namespace ui::components {

class CompCardV3 {
public:
    // Options: `cardPiece`, `stats`, `showArrows`, `highRes`, `xpBar`, `largeDecoration`, `txt`.
    static std::shared_ptr<CompCardV3> create(const Value& options);

    const platform::display::GroupPtr& getViewObject() const { return group_; }
    const Value& getOptions() const { return options_; }
    // Shows the card of `cardData`.
    void update(const game::CardPtr& cardData) { card_ = cardData; }
    const game::CardPtr& getCardData() const { return card_; }

private:
    CompCardV3() = default;

    Value options_;
    platform::display::GroupPtr group_;
    game::CardPtr card_;
};

}  // namespace ui::components
