/*
 * Maps a set size and a count of held pieces to one visible picture per slot. `update` fills in
 * both numbers from the card when there is one, remembers the set size and calls `show` for the
 * slots in ascending order, an order the layering depends on. Pictures are created on first need
 * and kept in `pictures_`, where a slot's lit and dark versions take turns being visible.
 */
#include "ui/components/comp_card_pieces_overlay.h"

#include <algorithm>
#include <cmath>

#include "game/usermanager.h"
#include "qvlib/valuefields.h"

namespace ui::components {

namespace {

// Slot pictures are placed by their top-left corner, half a card picture left of and above the
// slot's offset.
constexpr double halfPictureWidth = 45;
constexpr double halfPictureHeight = 64;

}  // namespace

// Each list has exactly as many entries as its key says. `update` relies on this when it indexes
// up to the set size, so a new row must keep to it.
const std::vector<CompCardPiecesOverlay::Slot>& CompCardPiecesOverlay::slotsOf(int setSize) {
    static const std::map<int, std::vector<Slot>> table = {
        {2, {{-68, -96.5, 1}, {-68, 12.5, 2}}},
        {4, {{-68, -96.5, 1}, {43.5, -96.5, 2}, {-68, 27.5, 3}, {8.5, 61.5, 4}}},
        {6, {{-68, -96.5, 1}, {43.5, -96.5, 2}, {-68, -17, 3}, {18, -17, 4}, {-68, 96.5, 5}, {43.5, 96.5, 6}}},
        {10,
         {{-68, -96.5, 1}, {-21, -96.5, 2}, {61, -96.5, 3}, {-68, -16.5, 4}, {-34, -16.5, 5}, {43.5, -16.5, 6},
          {99, -16.5, 7}, {-68, 106.5, 8}, {-21, 106.5, 9}, {61, 106.5, 10}}},
    };
    // Static, because the function returns a reference that has to outlive the call.
    static const std::vector<Slot> none;
    const auto it = table.find(setSize);
    return it == table.end() ? none : it->second;
}

std::string CompCardPiecesOverlay::piecePicture(int setSize, int id, bool owned) {
    const std::string n = std::to_string(setSize);
    return "assets/gfx/hud/cardpieces/piece" + n + "/default/piece" + n + "_" + std::to_string(id) +
           (owned ? ".png" : "b.png");
}

std::shared_ptr<CompCardPiecesOverlay> CompCardPiecesOverlay::create(const Options& options) {
    const auto view = card_parts::container(options.parent, "default.center");
    if (!view) return nullptr;
    const auto overlay = view->own(std::make_shared<CompCardPiecesOverlay>());
    overlay->view_ = view;
    // Only the set size is handed over here. Slots are drawn once an update also brings a count.
    CardParams initial;
    initial.set = options.set;
    overlay->update(initial);
    return overlay;
}

void CompCardPiecesOverlay::update(CardParams& params) {
    if (params.cardData) {
        const Value& card = *params.cardData;
        // The card's own set size wins over one given in the params. Both values are written back
        // into the params, so the caller sees them after the call.
        if (const auto pieces = qvlib::numberField(card, "pieces")) params.set = *pieces;
        params.count = game::UserManager::getInstance().getCardPieceCount(card.value("card_template_id", Value()));
    }
    // The size is remembered, so a later call may bring the count alone.
    if (params.set) setSize_ = static_cast<int>(*params.set);
    const auto& slots = slotsOf(setSize_);
    if (slots.empty() || !params.count) return;
    // Fractions are dropped and the count is capped at the set size. In a set of 4, a count of 2.7
    // lights slots 1 and 2 and leaves 3 and 4 dark, while 9 lights all four.
    const int count = std::min(static_cast<int>(std::floor(*params.count)), setSize_);
    for (int slot = 1; slot <= setSize_; ++slot) show(slot, slots[slot - 1], slot <= count);
}

void CompCardPiecesOverlay::show(int slot, const Slot& entry, bool owned) {
    const auto view = view_.lock();
    if (!view) return;
    Pictures& pictures = pictures_[slot];
    Picture& wanted = owned ? pictures.owned : pictures.missing;
    // The other version is hidden, not removed, so it can be shown again without being rebuilt.
    if (const auto hidden = (owned ? pictures.missing : pictures.owned).image.lock()) hidden->isVisible = false;
    const std::string name = piecePicture(setSize_, entry.id, owned);
    auto shown = wanted.image.lock();
    if (shown && wanted.name != name) {  // built for another set size
        shown->removeSelf();
        shown.reset();
    }
    if (!shown) {
        shown = card_parts::container(view, "default.center", name);
        // Nothing is recorded on failure, so the next update tries again.
        if (!shown) return;
        shown->setReferencePoint(platform::display::ReferencePoint::TopLeft);
        wanted = {shown, name};
    }
    shown->isVisible = true;
    // Sending each slot to the back in ascending order puts 2 behind 1, 3 behind 2 and so on. This
    // must also happen to reused pictures, or a newly built one would break the order.
    shown->toBack();
    // Slot 1 of any set has the offset -68, -96.5, so its top-left corner lies at -113, -160.5.
    shown->x = entry.x - halfPictureWidth;
    shown->y = entry.y - halfPictureHeight;
}

std::vector<std::string> CompCardPiecesOverlay::shownPictures() const {
    std::vector<std::string> names;
    const auto view = view_.lock();
    if (!view) return names;
    // Later children lie in front, so walking backwards gives front to back. Children that are not
    // in `pictures_` add no name.
    for (auto it = view->children().rbegin(); it != view->children().rend(); ++it) {
        if (!(*it)->isVisible) continue;
        for (const auto& [slot, pictures] : pictures_)
            for (const Picture* picture : {&pictures.owned, &pictures.missing})
                if (picture->image.lock() == *it) names.push_back(picture->name);
    }
    return names;
}

}  // namespace ui::components
