// The ability arrows over a card: one small arrow per direction in which the card's abilities
// act, red for attacks, the heal arrow for heals and blue for strengthening; later kinds lie
// above earlier ones. Owned by its view.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/components/card_decoration.h"

namespace ui::components {

class CompCardArrows : public CardDecoration {
public:
    struct Arrow {
        std::string picture;
        std::string layout;  // "cardArrows." + direction (+ "Highres")
        bool operator==(const Arrow&) const = default;
    };

    struct Options {
        Value layout = "cardArrows.overlay";
        platform::display::GroupPtr parent;
        bool highRes = false;
    };
    static std::shared_ptr<CompCardArrows> create(const Options& options);

    // The arrows of a card record in drawing order; none for "self" and for a record without
    // `ability`.
    static std::vector<Arrow> arrowsOf(const Value& card, bool highRes);

    // Rebuilds the arrows when the params carry a card.
    void update(CardParams& params) override;
    platform::display::GroupPtr getViewObject() const override { return view_.lock(); }
    const std::vector<Arrow>& shownArrows() const { return shown_; }

private:
    std::weak_ptr<pellux::widgets::Widget> view_;
    bool highRes_ = false;
    std::vector<Arrow> shown_;
    std::vector<std::weak_ptr<pellux::widgets::Widget>> images_;
};

}  // namespace ui::components
