/*
 * Asks the card manager about the card and makes or removes the mark to match, holding it by a
 * weak pointer because it sits in the view.
 */
#include "ui/components/comp_card_symbol.h"

#include "game/cardmanager.h"

namespace ui::components {

std::shared_ptr<CompCardSymbol> CompCardSymbol::create(const Options& options) {
    const auto view = card_parts::container(options.parent, options.layout);
    if (!view) return nullptr;
    const auto symbol = view->own(std::make_shared<CompCardSymbol>());
    symbol->view_ = view;
    return symbol;
}

void CompCardSymbol::update(CardParams& params) {
    if (!params.id.is_null()) inDeck_ = game::CardManager::getInstance().isCardInDeck(params.id, 1).has_value();
    const auto view = view_.lock();
    if (!view) return;
    // A mark that still exists is kept, so repeated updates don't stack a second one.
    if (inDeck_ && mark_.expired()) {
        mark_ = card_parts::container(view, "default.center", std::string(markImg));
    } else if (!inDeck_) {
        if (const auto mark = mark_.lock()) mark->removeSelf();
        mark_.reset();
    }
}

}  // namespace ui::components
