/*
 * Turns the ability list of a card record into arrow images on one view. `update` takes a card
 * from the params, removes the images of the earlier card, has `arrowsOf` compute the new list and
 * builds a widget per entry in that order. The view owns the object, which points back at the view
 * and its images only weakly, so neither keeps the other alive in a cycle.
 */
#include "ui/components/comp_card_arrows.h"

#include <algorithm>

namespace ui::components {

namespace {

struct Kind {
    const char* picture;
    std::vector<std::string> types;
};

// The order of the table is the drawing order of the arrows, so moving a row changes which kind
// lies above another.
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> table = {
        {"assets/gfx/hud/icons/card_arrowred01.png", {"attack"}},
        {"assets/gfx/hud/icons/card_arrow01.png", {"heal"}},
        {"assets/gfx/hud/icons/card_arrowblue01.png", {"raise_attack", "raise_hp", "increment_attack", "invulnerable"}},
    };
    return table;
}

// The directions of the abilities of the kind, in the order they first appear.
std::vector<std::string> directionsOf(const Value& card, const Kind& kind) {
    // Duplicates are dropped within one kind: two attacks with directions left, up and up, right
    // give left, up, right. An attack and a heal in the same direction still give an arrow each,
    // on the same layout.
    std::vector<std::string> directions;
    const auto abilities = card.find("ability");
    if (abilities == card.end() || !abilities->is_array()) return directions;
    for (const Value& ability : *abilities) {
        if (!ability.is_object()) continue;
        const Value& type = ability.value("type", Value());
        if (!type.is_string() || std::find(kind.types.begin(), kind.types.end(), type.get<std::string>()) == kind.types.end())
            continue;
        const auto list = ability.find("directions");
        if (list == ability.end() || !list->is_array()) continue;
        for (const Value& direction : *list) {
            if (!direction.is_string()) continue;
            const std::string& name = direction.get_ref<const std::string&>();
            if (std::find(directions.begin(), directions.end(), name) == directions.end()) directions.push_back(name);
        }
    }
    return directions;
}

}  // namespace

std::shared_ptr<CompCardArrows> CompCardArrows::create(const Options& options) {
    const auto view = card_parts::container(options.parent, options.layout);
    if (!view) return nullptr;
    const auto arrows = view->own(std::make_shared<CompCardArrows>());
    arrows->view_ = view;
    arrows->highRes_ = options.highRes;
    return arrows;
}

std::vector<CompCardArrows::Arrow> CompCardArrows::arrowsOf(const Value& card, bool highRes) {
    std::vector<Arrow> arrows;
    if (!card.is_object()) return arrows;
    const std::string suffix = highRes ? "Highres" : "";
    // A direction "up" gets the layout "cardArrows.up", or "cardArrows.upHighres" in high
    // resolution.
    for (const Kind& kind : kinds())
        for (const std::string& direction : directionsOf(card, kind))
            if (direction != "self") arrows.push_back({kind.picture, "cardArrows." + direction + suffix});
    return arrows;
}

void CompCardArrows::update(CardParams& params) {
    const auto view = view_.lock();
    // Params without a card leave the arrows as they are.
    if (!params.cardData || !view) return;
    for (const auto& image : images_)
        if (const auto shown = image.lock()) shown->removeSelf();
    images_.clear();
    shown_ = arrowsOf(*params.cardData, highRes_);
    // A widget that could not be made still takes its place as an expired pointer, which the next
    // update skips.
    for (const Arrow& arrow : shown_) images_.push_back(card_parts::container(view, arrow.layout, arrow.picture));
}

}  // namespace ui::components
