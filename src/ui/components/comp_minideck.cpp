/*
 * Mirrors the first deck into a strip of slots and animates won cards into it. The strip keeps its
 * own record of the shown cards, and the checks for a free slot and for mana go by that record,
 * not by the stored deck. A won card is first written to the deck by persistNewCard and then
 * animated by receiveCard, which refuses a card the deck does not hold. Flights, fades and the
 * flash's callback go through one lifetime, so that exit can stop them together and then tidy up
 * what they left half done.
 */
#include "ui/components/comp_minideck.h"

#include <string>

#include "game/cardmanager.h"
#include "game/clientstatestore.h"
#include "game/gamefeaturemanager.h"
#include "game/usermanager.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/random.h"
#include "qvlib/valuefields.h"
#include "ui/common/imagesheet_helper.h"
#include "ui/components/card_decoration.h"
#include "util/util.h"

namespace ui::components {

namespace {

using platform::transition::Property;
using pellux::widgets::WidgetPtr;

const qvlib::logging::Logger& miniDeckLogger() { return qvlib::logging::getLogger("MINIDECK"); }

// Empty when the player has no deck: update then clears the strip, and the methods that check or
// take a card return false.
std::optional<game::Deck> firstDeck() {
    auto decks = game::CardManager::getInstance().getDecks();
    if (decks.empty()) return std::nullopt;
    return decks.front();
}

double manaOf(const Value& card) { return qvlib::numberField(card, "manaCost").value_or(0); }

// Allowed without limits, or below the limits' `maxCount` of cards of the card's group.
bool sameCardAllowed(const Value& card, const game::Deck& deck) {
    // Limits without a numeric `maxCount` refuse the card. With a `maxCount` of 2, one card of the
    // group in the deck still allows another (1 < 2), and two do not.
    const Value& limits = qvlib::member(card, "deckLimits");
    if (limits.is_null()) return true;
    const auto maxCount = qvlib::numberField(limits, "maxCount");
    if (!maxCount) return false;
    const Value& templateId = qvlib::member(card, "card_template_id");
    return game::CardManager::getCardEvolutionGroupCount(templateId, deck.getCards()) < *maxCount;
}

platform::transition::Params flightStep(double alpha, double scale, platform::display::Point to) {
    platform::transition::Params params;
    params.time = CompMiniDeck::flightStepMs;
    params.to = {{Property::alpha, alpha}, {Property::xScale, scale}, {Property::yScale, scale}, {Property::x, to.x},
                 {Property::y, to.y}};
    return params;
}

}  // namespace

std::shared_ptr<CompMiniDeck> CompMiniDeck::create(const pellux::widgets::WidgetOptions& options) {
    auto viewOptions = std::make_shared<pellux::widgets::WidgetOptions>();
    viewOptions->data = {{"layout", options.data.value("layout", Value("default.center"))}};
    viewOptions->parent = options.parent;
    const auto view = pellux::widgets::Ui::createContainer(viewOptions);
    if (!view) return nullptr;
    auto deck = std::make_shared<CompMiniDeck>();
    deck->view_ = view;
    deck->lifetime_.bindTo(*view);
    const auto handle = view->own(std::move(deck));
    util::destroyOnRemoval(*view, handle);
    handle->build(view);
    // Has to follow build, since update draws into the containers that build makes.
    handle->update();
    return handle;
}

void CompMiniDeck::build(const WidgetPtr& view) {
    if (const auto sheet = qvlib::display::AutoHD::getInstance().getSheetInfoForImage(backgroundImg)) {
        const auto background = common::imagesheet_helper::createImageGroup(sheet->first);
        // The background goes in first so that the slots and the flash lie above it. Without a
        // sheet the strip is still built, just with no picture behind it.
        view->insert(background);
        background->addImg(backgroundImg);
    } else {
        miniDeckLogger().error("no sprite sheet draws the strip", backgroundImg);
    }
    for (int slot = 1; slot <= game::Deck::slotCount; ++slot) {
        const auto container = card_parts::container(view, "minideck.pos" + std::to_string(slot));
        // Slots count from 1 and the arrays from 0, hence the - 1 throughout. A container that
        // could not be made stays null here and has no glow, so users of either array test for
        // null.
        slots_[slot - 1] = container;
        if (container)
            glows_[slot - 1] = effects::FxMiniDeckGlow::createRed(
                {container, effects::FxMiniDeckGlow::width, effects::FxMiniDeckGlow::height});
    }
    // One flash serves all slots; flashOnto moves it to the slot that needs it.
    flash_ = effects::FxFlash::create();
    if (flash_) view->insert(flash_->getViewObject());
}

void CompMiniDeck::exit() {
    lifetime_.cancelAll();
    // The cancelled steps are the ones that would have removed the flying cards and faded the
    // slots back in, so both are done by hand here.
    for (const auto& weak : flying_)
        if (const auto card = weak.lock()) card->removeSelf();
    flying_.clear();
    for (const auto& slot : slots_)
        if (slot) slot->alpha = 1;
}

void CompMiniDeck::update() {
    const auto deck = firstDeck();
    // Without a deck the map is empty, and the loop below clears each slot.
    const game::SlotCards cards = deck ? deck->getCards() : game::SlotCards{};
    toFlash_.clear();
    for (int slot = 1; slot <= game::Deck::slotCount; ++slot) {
        const auto it = cards.find(slot);
        showInSlot(slot, it != cards.end() ? it->second : nullptr);
        if (shownCard(slot)) toFlash_.push_back(slot);
    }
}

void CompMiniDeck::showInSlot(int slot, const game::CardPtr& card) {
    const auto& container = slots_[slot - 1];
    // The record changes even when the slot has no container, so the mana and slot checks stay
    // right without a picture. An empty slot's image is hidden, not removed. The slot must be 1 to
    // 5, as the array access is unchecked.
    if (card)
        shown_[slot] = card;
    else
        shown_.erase(slot);
    if (!container) return;
    if (card) card_parts::setImage(container, game::CardManager::getDetailImageOfCard(*card));
    if (const auto image = container->renderer.get("img")) image->isVisible = card != nullptr;
}

game::CardPtr CompMiniDeck::shownCard(int slot) const {
    const auto it = shown_.find(slot);
    return it != shown_.end() ? it->second : nullptr;
}

// A slot outside 1 to 5 throws std::out_of_range; for 0 the index wraps round to a huge number.
WidgetPtr CompMiniDeck::slotView(int slot) const { return slots_.at(slot - 1); }

void CompMiniDeck::fire() {
    // Slots are drawn without putting them back. With cards in slots 2, 3 and 5, three calls flash
    // each once in random order, and the fourth refills the list. If nothing is shown the list
    // stays empty, and the return below keeps the random range from becoming 0 to -1.
    if (toFlash_.empty())
        for (const auto& [slot, card] : shown_) toFlash_.push_back(slot);
    if (toFlash_.empty()) return;
    const auto pick = static_cast<std::size_t>(qvlib::utils::randomInt(0, static_cast<std::int64_t>(toFlash_.size()) - 1));
    if (const auto& slotGlow = glows_[toFlash_[pick] - 1]) slotGlow->fire();
    toFlash_.erase(toFlash_.begin() + static_cast<std::ptrdiff_t>(pick));
}

std::optional<int> CompMiniDeck::nextUsableSlot() const {
    const auto& features = game::GameFeatureManager::getInstance();
    const auto& state = game::ClientStateStore::getInstance();
    // With slots 3 and 2 showing cards and slot 4 still locked, the result is slot 1. A state that
    // is null or false both count as not set.
    for (const int slot : fillOrder) {
        const std::string n = std::to_string(slot);
        const Value seen = state.get("unlock_cardslot" + n);
        if (!shownCard(slot) && features.isGameFeatureUnlocked("cardslot" + n) && (seen.is_null() || seen == false))
            return slot;
    }
    return std::nullopt;
}

bool CompMiniDeck::checkSlotAndManaPool(const CompCardV3& card) const {
    const auto deck = firstDeck();
    if (!deck) {
        miniDeckLogger().error(noDeckError);
        return false;
    }
    const auto& data = card.getCardData();
    // The test of data comes first because the later terms dereference it. The mana limit is
    // inclusive: with 12 shown and a maximum of 15, a card costing 3 passes and one costing 4 does
    // not.
    return data && sameCardAllowed(*data, *deck) && nextUsableSlot() &&
           game::CardManager::getDeckMana(shown_) + manaOf(*data) <= game::UserManager::getInstance().getMaxMana();
}

// Does not test mana or the same-card limit; that is left to checkSlotAndManaPool beforehand. The
// shown cards stay unchanged, so receiveCard finds the same slot free. An update between the two
// would already show the card there and send receiveCard looking for another slot.
bool CompMiniDeck::persistNewCard(const CompCardV3& card) {
    const auto slot = nextUsableSlot();
    const auto& data = card.getCardData();
    if (!slot || !data) return false;
    auto deck = firstDeck();
    if (!deck) {
        miniDeckLogger().error(noDeckError);
        return false;
    }
    deck->addCard(*data, slot);  // a slot taken meanwhile leaves the deck as it was
    game::CardManager::getInstance().persistDeck(*deck);
    return true;
}

bool CompMiniDeck::receiveCard(const std::shared_ptr<CompCardV3>& card) {
    const auto view = view_.lock();
    const auto data = card ? card->getCardData() : nullptr;
    const auto deck = firstDeck();
    if (!view || !data || !deck || !deck->containsCard(*data)) return false;
    const auto slot = nextUsableSlot();
    if (!slot) return false;
    if (game::CardManager::getDeckMana(shown_) + manaOf(*data) > game::UserManager::getInstance().getMaxMana()) return false;
    showInSlot(*slot, data);
    const auto& container = slots_[*slot - 1];
    const platform::display::Point target = container ? platform::display::Point{container->x, container->y}
                                                      : platform::display::Point{};
    // The slot already holds the new image but stays invisible until landed fades it in, so the
    // card is not seen twice.
    if (container) container->alpha = 0;
    if (const auto cardView = card->getViewObject()) {
        const auto parent = cardView->parent();
        // The screen position is taken before the insert changes the parent, then turned into the
        // strip's coordinates; otherwise the card would jump. With unscaled parents, a card at
        // (10, 20) in a parent at (100, 50) is at (110, 70) on screen, and at (110, 10) in a strip
        // at (0, 60).
        const auto onScreen = parent ? parent->localToContent({cardView->x, cardView->y})
                                     : platform::display::Point{cardView->x, cardView->y};
        view->insert(cardView);
        const auto inStrip = view->contentToLocal(onScreen);
        cardView->x = inStrip.x;
        cardView->y = inStrip.y;
        cardView->toFront();
        fly(cardView, target);
    }
    // Flight and flash start together. The flight takes two steps of 200 ms, so the card is gone
    // at 400 ms, before the flash's midpoint at 600 ms reveals the slot.
    flashOnto(*slot, [this, slot = *slot] { landed(slot); });
    // Refills the flash list with the new slot in it. It does not touch the slot's alpha, so the
    // hiding above holds.
    update();
    return true;
}

void CompMiniDeck::flashOnto(int slot, std::function<void()> atMidpoint) {
    const auto& container = slots_[slot - 1];
    if (!flash_ || !container) {
        // With nothing to flash the callback runs at once, so the slot still reaches its final
        // state.
        atMidpoint();
        return;
    }
    const auto flashView = flash_->getViewObject();
    flashView->x = container->x;
    flashView->y = container->y;
    flashView->toFront();
    flash_->start(landingFlash, landingFlash, lifetime_.guard(std::move(atMidpoint)));
}

void CompMiniDeck::setTutorialCard(const std::string& image, int slot) {
    if (slot < 1 || slot > game::Deck::slotCount) return;
    // The image bypasses the record of shown cards, so the slot still counts as free, and the next
    // update goes by the deck again.
    flashOnto(slot, [this, image, slot] {
        const auto& container = slots_[slot - 1];
        if (!container) return;
        card_parts::setImage(container, image);
        if (const auto shown = container->renderer.get("img")) shown->isVisible = true;
    });
    toFlash_.push_back(slot);
}

void CompMiniDeck::fly(const WidgetPtr& card, platform::display::Point to) {
    // Drops cards that no longer exist, which keeps the list from growing with each flight.
    std::erase_if(flying_, [](const auto& landed) { return landed.expired(); });
    flying_.push_back(card);
    // From (0, 0) to (100, 40) the first step ends at (50, 20), fully visible at scale 0.75. The
    // second ends at the slot, faded out at scale 0.2, and then the widget is removed.
    const platform::display::Point half{(card->x + to.x) / 2, (card->y + to.y) / 2};
    auto first = flightStep(1, 0.75, half);
    first.onComplete = [this, weak = std::weak_ptr(card), to] {
        const auto flying = weak.lock();
        if (!flying) return;
        auto second = flightStep(0, 0.2, to);
        second.onComplete = [weak] {
            if (const auto landed = weak.lock()) landed->removeSelf();
        };
        lifetime_.to(flying, std::move(second));
    };
    lifetime_.to(card, std::move(first));
}

void CompMiniDeck::landed(int slot) {
    const auto& container = slots_[slot - 1];
    if (!container) return;
    platform::transition::Params fade;
    fade.time = slotFadeMs;
    fade.to = {{Property::alpha, 1.0}};
    lifetime_.to(container, std::move(fade));
}

}  // namespace ui::components
