// The in-deck symbol: a mark on a card that stands in one of the five slots of the player's
// default deck. Owned by its view.
#pragma once

#include <memory>

#include "ui/components/card_decoration.h"

namespace ui::components {

class CompCardSymbol : public CardDecoration {
public:
    static constexpr const char* markImg = "assets/gfx/hud/icons/cardindeck.png";

    struct Options {
        Value layout = "cardv3.inDeckIcon";
        platform::display::GroupPtr parent;
    };
    static std::shared_ptr<CompCardSymbol> create(const Options& options);

    // With an `id`, asks the card manager whether that card stands in deck 1; without one the
    // last answer is applied again.
    void update(CardParams& params) override;
    platform::display::GroupPtr getViewObject() const override { return view_.lock(); }
    bool isMarkShown() const { return !mark_.expired(); }

private:
    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> mark_;
    bool inDeck_ = false;
};

}  // namespace ui::components
