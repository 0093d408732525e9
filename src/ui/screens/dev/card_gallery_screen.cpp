/*
 * Lays out sample card widgets in a grid and opens a fullscreen viewer on the one that is tapped.
 * build() gathers template ids and card records and hands them to add(), which places each widget
 * by the number already present and subscribes the shared listener to it. A tap comes back with
 * the widget as sender, which is matched against the list to find its number. One viewer is open
 * at a time, and its closing callback makes room for the next.
 */
#include "ui/screens/dev/card_gallery_screen.h"

#include <string>

#include "game/cardmanager.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/logger.h"
#include "server/metadatamanager.h"
#include "ui/components/comp_card_decoration.h"
#include "ui/screens/dev/dev_support.h"
#include "util/cardutil.h"

namespace ui::screens::dev {

namespace {

using platform::display::Stage;


// The ids of the game data's first card templates.
std::vector<Value> templateIds(std::size_t count) {
    // May hold fewer ids than asked for, or none without metadata. Entries lacking an id are
    // passed over and not counted: if the second of many has none, six ids come from entries 1 and
    // 3 to 7.
    std::vector<Value> ids;
    const auto model = server::MetadataManager::getInstance().getMetadata();
    if (!model || !model->is_object()) return ids;
    const auto templates = model->find("card_templates");
    if (templates == model->end() || !templates->is_array()) return ids;
    for (const Value& entry : *templates) {
        if (ids.size() == count) break;
        if (entry.is_object() && entry.contains("id")) ids.push_back(entry["id"]);
    }
    return ids;
}

}  // namespace

std::shared_ptr<CardGalleryScreen> CardGalleryScreen::create() {
    auto screen = std::make_shared<CardGalleryScreen>();
    screen->build();
    return screen;
}

void CardGalleryScreen::build() {
    lifetime_.bindTo(*this);
    auto* view = getView().get();
    auto background = platform::display::newRect(view, -Stage::contentWidth / 2, -Stage::contentHeight / 2,
                                                 Stage::contentWidth, Stage::contentHeight);
    background->setFillColor(0.14f, 0.12f, 0.1f);
    auto title = qvlib::display::newTextFixed(view, "Card gallery", 0, 0, std::nullopt, std::nullopt, "", 18, "center");
    title->y = -Stage::contentHeight / 2 + 24;

    listener_.setHandler("cardClickedHandler", [this](qvlib::EventDispatcher& sender, const Value&) {
        for (std::size_t i = 0; i < cards_.size(); ++i) {
            // The sender is known only as a dispatcher, so it is identified by its address.
            if (cards_[i].get() != &sender) continue;
            devScreenLogger().info("card gallery: cardClicked " + std::to_string(i + 1));
            openViewer(cards_[i]);
        }
    });

    auto& manager = game::CardManager::getInstance();
    const auto ids = templateIds(6);
    // Reuses templates when there are fewer than six: with four ids, place 5 takes 5 % 4 = 1. The
    // check for an empty list also prevents a modulo by zero.
    const auto templateAt = [&ids](std::size_t i) { return ids.empty() ? Value() : ids[i % ids.size()]; };
    const auto enemy = [&](std::size_t i, int level) {
        return manager.createEnemyCard({{"card_template_id", templateAt(i)}, {"level", level}});
    };
    const auto owned = manager.getAllUserCards();

    add({{"stats", true}, {"showArrows", true}, {"deckIcon", true}, {"largeDecoration", true}, {"txt", "NEW"}},
        owned.empty() ? enemy(0, 1) : owned.front());
    add({{"stats", true}, {"showArrows", true}, {"xpBar", false}}, enemy(1, 3));
    add({{"stats", true}, {"cardKnown", false}}, enemy(2, 1));
    add({{"cardPiece", true}, {"pieceOverlay", true}}, manager.createPieceCard(templateAt(3)));
    add({{"highRes", true}, {"cardBorder", true}}, enemy(4, 2));
    add({{"stats", true}, {"showArrows", true}, {"enemyMode", true}, {"xpBar", false}}, enemy(5, 4));

    // The sparkles belong to the first widget added, the one given a large decoration. Both an
    // empty list and a missing decoration end in null and are skipped.
    if (const auto first = cards_.empty() ? nullptr
                                          : cards_.front()->getDecorationAs<components::CompCardDecoration>("largeDecoration"))
        first->startSparkles();
}

void CardGalleryScreen::add(const Value& options, const game::CardPtr& card) {
    // The next free place. A widget that cannot be made leaves no gap, since the following one
    // takes its index. The tables hold three columns and two rows, so indexes must stay below 6.
    const std::size_t index = cards_.size();
    const auto widget = components::CompCardV3::create(options, getView());
    if (!widget) return;
    const auto view = widget->getViewObject();
    // The tables count from the top left corner, the view from its middle. Index 4 is column 1,
    // row 1, so 160, 330 becomes 0, 90 on a 320 by 480 screen.
    view->x = columnX[index % 3] - Stage::contentWidth / 2;
    view->y = rowY[index / 3] - Stage::contentHeight / 2;
    if (card)
        widget->update(card);
    else
        devScreenLogger().warn("card gallery: no card for place", index + 1);
    listener_.subscribeTo(*widget, "cardClicked");
    cards_.push_back(widget);
}

void CardGalleryScreen::openViewer(const std::shared_ptr<components::CompCardV3>& card) {
    // Taps are ignored while a viewer is open; the callback below empties the pointer again.
    if (viewer_) return;
    const auto& data = card->getCardData();
    viewer_ = components::CompCardfullscreenV3::create(
        {.parent = getView(), .cardPiece = data && data->value("isCardPiece", false)});
    if (!viewer_) return;
    viewer_->setCardData(data);
    viewer_->scaleUpFrom(card);
    viewer_->enter();
    util::cardutil::hostFullscreenCard(viewer_, card, "deck_management", lifetime_.guard([this] {
        // The pointer is emptied before the view is removed, and the view is kept in its own
        // variable, so it remains valid even if the viewer ends with the exchange.
        if (const auto view = std::exchange(viewer_, nullptr)->getViewObject()) view->removeSelf();
    }));
}

void CardGalleryScreen::enter() {
    for (const auto& card : cards_) card->enter();
}

void CardGalleryScreen::exit() {
    for (const auto& card : cards_) card->exit();
}

}  // namespace ui::screens::dev
