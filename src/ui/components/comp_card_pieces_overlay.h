// The piece overlay: the puzzle of a card's pieces, the pieces the player holds lit and the
// missing ones dark, for sets of 2, 4, 6 and 10 pieces (other set sizes draw nothing). Slot 1
// lies frontmost. Owned by its view.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/components/card_decoration.h"

namespace ui::components {

class CompCardPiecesOverlay : public CardDecoration {
public:
    // A slot of a set: its offset in the overlay and the piece number its pictures carry.
    struct Slot {
        double x = 0;
        double y = 0;
        int id = 0;
    };
    // The slots of a set size in slot order; empty for a size that has no layout.
    static const std::vector<Slot>& slotsOf(int setSize);
    // "assets/gfx/hud/cardpieces/piece<n>/default/piece<n>_<id>.png", with "b" before ".png"
    // for a missing piece.
    static std::string piecePicture(int setSize, int id, bool owned);

    struct Options {
        platform::display::GroupPtr parent;
        std::optional<double> set;
    };
    static std::shared_ptr<CompCardPiecesOverlay> create(const Options& options);

    // A card sets the set size and the count from the player's pieces; `set` and `count`
    // given alone apply too.
    void update(CardParams& params) override;
    platform::display::GroupPtr getViewObject() const override { return view_.lock(); }
    // The pictures shown, front to back.
    std::vector<std::string> shownPictures() const;

private:
    struct Picture {
        std::weak_ptr<pellux::widgets::Widget> image;
        std::string name;
    };
    struct Pictures {
        Picture owned;
        Picture missing;
    };
    void show(int slot, const Slot& entry, bool owned);

    std::weak_ptr<pellux::widgets::Widget> view_;
    int setSize_ = 0;
    std::map<int, Pictures> pictures_;
};

}  // namespace ui::components
