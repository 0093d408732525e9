// The card widget. Drawing the card face is the card collection's own; until it exists the
// widget is an empty group that keeps its options and the card it shows. The widget is owned by
// its view.
#pragma once

#include <memory>

#include "game/deck.h"
#include "platform/display/display_object.h"
#include "qvlib/value.h"

namespace ui::components {

class CompCardV3 {
public:
    // Options: `cardPiece`, `stats`, `showArrows`, `highRes`, `xpBar`, `largeDecoration`, `txt`.
    // The handle shares the ownership of the view.
    static std::shared_ptr<CompCardV3> create(const Value& options);

    platform::display::GroupPtr getViewObject() const { return group_.lock(); }
    const Value& getOptions() const { return options_; }
    // Shows the card of `cardData`.
    void update(const game::CardPtr& cardData) { card_ = cardData; }
    const game::CardPtr& getCardData() const { return card_; }

private:
    CompCardV3() = default;

    Value options_;
    std::weak_ptr<platform::display::Group> group_;
    game::CardPtr card_;
};

}  // namespace ui::components
