#include "ui/common/factories/card_factory.h"

#include "qvlib/valuefields.h"

namespace ui::common::factories::card_factory {

namespace {

constexpr const char* flags[] = {"stats",     "cardPiece",  "pieceOverlay", "showArrows", "highRes",
                                 "cardKnown", "xpBar",      "enemyMode",    "showMana",   "showLevel",
                                 "showEvolve", "cardBorder", "largeDecoration", "txt",     "deckIcon"};

// "default_card": the card widget showing the enemy card of the entry's `card_template_id`; only
// the layout, the prefix of the tutorial ids and the card flags (each false unless given) reach it.
// A tap on it opens the fullscreen viewer (the component type does that on `opensViewerOnTap`).
factory::Built defaultCard(const Value& entry, const platform::display::GroupPtr& parent) {
    const Value& layout = qvlib::member(entry, "layout");
    Value options = {{"layout", layout.is_null() ? Value("default.center") : layout},
                     {"card_template_id", qvlib::member(entry, "card_template_id")},
                     {"opensViewerOnTap", true}};
    if (const Value& prefix = qvlib::member(entry, "tutorialIdPrefix"); !prefix.is_null()) {
        options["tutorialIdPrefix"] = prefix;
    }
    for (const char* flag : flags) {
        const Value& given = qvlib::member(entry, flag);
        options[flag] = given.is_null() ? Value(false) : given;
    }
    pellux::widgets::WidgetOptions made;
    made.data = std::move(options);
    made.parent = parent;
    return factory::ComponentRegistry::getInstance().build("ui.components.comp_card_v3", made);
}

}  // namespace

void decorate(ElementRegistry& registry) { registry["default_card"] = &defaultCard; }

}  // namespace ui::common::factories::card_factory
