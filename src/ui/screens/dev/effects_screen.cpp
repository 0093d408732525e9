/*
 * Shows the quest effects side by side, each over a labelled box, and replays them in a cycle.
 * build() creates the effects and places them, but starts none. enter() starts the steady glow,
 * plays the rest at once and sets timers on lifetime_ for the repeats and for offerCard, which
 * tries to add a card to the mini deck. An effect that could not be created stays null and is
 * skipped wherever it would be played or exited.
 */
#include "ui/screens/dev/effects_screen.h"

#include <algorithm>
#include <string>

#include "platform/display/stage.h"
#include "game/cardmanager.h"
#include "qvlib/display/autohd.h"

namespace ui::screens::dev {

namespace {

using platform::display::Stage;

// A labelled grey box standing in for what an effect plays over; centred at (x, y).
std::shared_ptr<platform::display::Rect> box(platform::display::Group* parent, double x, double y, double width,
                                             double height, const std::string& caption) {
    // Turns the centre into the corner newRect expects. A 45 × 64 box at (100, -20) starts at
    // (77.5, -52), and its caption sits 2 units below the lower edge, at y = -20 + 32 + 2 = 14.
    auto rect = platform::display::newRect(parent, x - width / 2, y - height / 2, width, height);
    rect->setFillColor(0.3f, 0.3f, 0.35f);
    qvlib::display::newTextFixed(parent, caption, x, y + height / 2 + 2, std::nullopt, std::nullopt, "", 10, "center");
    return rect;
}

platform::display::GroupPtr groupAt(const platform::display::GroupPtr& parent, double x, double y) {
    auto group = platform::display::Group::create(parent.get());
    group->x = x;
    group->y = y;
    return group;
}

}  // namespace

std::shared_ptr<EffectsScreen> EffectsScreen::create() {
    auto screen = std::make_shared<EffectsScreen>();
    screen->build();
    return screen;
}

// The view's origin is the centre of the design area.
void EffectsScreen::build() {
    const auto& view = getView();
    auto background = platform::display::newRect(view.get(), -Stage::contentWidth / 2, -Stage::contentHeight / 2,
                                                 Stage::contentWidth, Stage::contentHeight);
    background->setFillColor(0.06f, 0.06f, 0.1f);
    qvlib::display::newTextFixed(view.get(), "Quest effects", 0, -225, std::nullopt, std::nullopt, "", 18, "center");

    box(view.get(), -100, -150, 40, 40, "explosion");
    explosion_ = effects::FxExplosion::create();
    // The explosion gets no position here; play() sets it before each start.
    if (explosion_) view->insert(explosion_->getViewObject());

    box(view.get(), 0, -150, 40, 40, "flash");
    flash_ = effects::FxFlash::create();
    if (flash_) {
        view->insert(flash_->getViewObject());
        // Only y is set, because the flash's box is at x = 0, where the view already is.
        flash_->getViewObject()->y = -150;
    }

    box(view.get(), 100, -150, 40, 40, "lightning");
    lightning_ = effects::FxLightning::create({groupAt(view, 100, -150)});
    if (lightning_) lightning_->getViewObject()->xScale = lightning_->getViewObject()->yScale = 0.35;

    const auto buttonPlace = groupAt(view, -100, -20);
    // The box and the crack share buttonPlace, so both count from the same origin. The box is kept
    // in a member because play() passes it and its height to the crack.
    lockedButton_ = box(buttonPlace.get(), 0, 0, 60, 60, "crack");
    crack_ = effects::FxCrack::create({buttonPlace});

    box(view.get(), 0, -20, 45, 64, "pulse");
    // The glow is larger than its 45 × 64 box: 60 × 82, which leaves 7.5 at each side and 9 above
    // and below.
    pulseGlow_ = effects::FxCardGlow::createBlue({groupAt(view, 0, -20), 45 + 15, 64 + 18});
    box(view.get(), 100, -20, 45, 64, "pulse once");
    onceGlow_ = effects::FxCardGlow::createGold({groupAt(view, 100, -20), 45 + 15, 64 + 18});

    box(view.get(), 0, 90, 60, 44, "mini-deck glow");
    slotGlow_ = effects::FxMiniDeckGlow::createRed({groupAt(view, 0, 90), effects::FxMiniDeckGlow::width,
                                                    effects::FxMiniDeckGlow::height});

    pellux::widgets::WidgetOptions deckOptions;
    deckOptions.parent = groupAt(view, 0, 190);
    miniDeck_ = components::CompMiniDeck::create(deckOptions);
}

void EffectsScreen::enter() {
    if (miniDeck_) miniDeck_->enter();
    // Started here rather than in play(), so the cycle doesn't restart it.
    if (pulseGlow_) pulseGlow_->startGlowPulse();
    // Played directly so that the first round doesn't wait for the timer. The card is offered half
    // a cycle later, between two rounds.
    play();
    lifetime_.repeatWithDelay(cycleMs, 0, *this, &EffectsScreen::play);
    lifetime_.performWithDelay(cycleMs / 2, *this, &EffectsScreen::offerCard);
}

// Flies a card of the collection that the deck lacks into the mini deck, when it fits.
void EffectsScreen::offerCard() {
    const auto& cards = game::CardManager::getInstance();
    const auto decks = cards.getDecks();
    if (!miniDeck_ || decks.empty()) return;
    const auto collection = cards.getAllUserCards();
    // Compares with the first deck only. When it already contains every card of the collection,
    // there is nothing to offer and the method ends.
    const auto spare = std::find_if(collection.begin(), collection.end(),
                                    [&](const game::CardPtr& card) { return !decks.front().containsCard(*card); });
    if (spare == collection.end()) return;
    const auto widget = components::CompCardV3::create(Value::object(), getView());
    if (!widget) return;
    widget->update(*spare);
    widget->enter();
    const auto view = widget->getViewObject();
    view->y = -90;
    view->xScale = view->yScale = 0.5;
    // The order matters: the calls stop at the first refusal, so persistNewCard is not reached for
    // a card that fails the slot and mana check. A refused card's view is removed, as it would
    // otherwise stay on the screen.
    if (!miniDeck_->checkSlotAndManaPool(*widget) || !miniDeck_->persistNewCard(*widget) || !miniDeck_->receiveCard(widget))
        view->removeSelf();
}

void EffectsScreen::play() {
    if (explosion_) {
        // The explosion is positioned in content coordinates, so the box's place in the view is
        // converted, anew in each round in case the view has moved.
        const auto centre = getView()->localToContent({-100, -150});
        explosion_->setPosition(centre.x, centre.y);
        explosion_->start();
    }
    if (flash_) flash_->start();
    if (lightning_) lightning_->start();
    if (crack_) crack_->start(lockedButton_, lockedButton_->contentHeight());
    if (onceGlow_) onceGlow_->pulseOnce();
    if (slotGlow_) slotGlow_->fire();
    if (miniDeck_) miniDeck_->fire();
}

void EffectsScreen::exit() {
    // The timers go first, so that no later round can start an effect that has already been
    // exited.
    lifetime_.cancelAll();
    if (explosion_) explosion_->exit();
    if (flash_) flash_->exit();
    if (lightning_) lightning_->exit();
    if (crack_) crack_->exit();
    if (pulseGlow_) pulseGlow_->exit();
    if (onceGlow_) onceGlow_->exit();
    if (slotGlow_) slotGlow_->exit();
    if (miniDeck_) miniDeck_->exit();
}

}  // namespace ui::screens::dev
