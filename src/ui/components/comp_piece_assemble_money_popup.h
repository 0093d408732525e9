// Shows an incomplete card (a card piece) with a text and offers to assemble it: with
// `completePieceAllowed` the ok button is the shop-style button with the assembly price in gems,
// otherwise "Ok". A black rectangle of the real screen's size darkens what lies behind. Answers
// callback(true) on ok, callback(false) on close; it pushes no back handler of its own.
#pragma once

#include "game/deck.h"
#include "ui/components/comp_card_v3.h"
#include "ui/components/default_frame_popup.h"

namespace ui::components {

class CompPieceAssembleMoneyPopup : public DefaultFramePopup {
public:
    static std::shared_ptr<CompPieceAssembleMoneyPopup> create(const Options& options = {},
                                                               bool completePieceAllowed = false);

    // A missing card record shows the text and the buttons without a card.
    void update(const game::CardPtr& card, const std::string& text, std::function<void(bool assemble)> callback);

    std::shared_ptr<CompCardV3> card() const { return card_.lock(); }

private:
    void onEnter() override;
    void onExit() override;

    std::weak_ptr<platform::display::DisplayObject> dark_;
    std::weak_ptr<CompCardV3> card_;
    bool completePieceAllowed_ = false;
};

}  // namespace ui::components
