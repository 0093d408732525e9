/*
 * Runs a fusion of two cards from the slots to the overlay with the result. Each slot change leads
 * to `refresh`, which derives the button, the price and the event for the host from what the slots
 * hold. A press runs `fuse`, then `start` sends the pair; `onAnswer` keeps the new card's data in
 * `fused_` and loads its images before the barrier lets `complete` run. `complete` swaps the pair
 * for the new card in the collection and the deck, so the order of its steps matters.
 */
#include "ui/controls/ctrl_evolve.h"

#include "game/cardmanager.h"
#include "game/hudmanager.h"
#include "game/tutorial/tutorialmanagerv3.h"
#include "game/usermanager.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/logging/logger.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"
#include "server/remoteassetmanager.h"
#include "server/server.h"
#include "ui/screens/overlays/evolveanim.h"

namespace ui::controls {

namespace {

using components::CompCardV3;

qvlib::logging::Logger& evolveLogger() { return qvlib::logging::getLogger("CTRL_EVOLVE"); }

Value templateOf(const game::CardPtr& record) { return record ? qvlib::member(*record, "card_template_id") : Value(); }

}  // namespace

CtrlModePanel::Look CtrlEvolve::look() {
    return {.title = title,
            .group = "evolveCtrl",
            .titleEntry = "evolveLabelTopic",
            .panelEntry = "evolveContainer",
            .priceEntry = "evolvePriceImgLabelContainer",
            .priceLabelEntry = "evolvePriceLabel",
            .priceIconEntry = "evolvePriceImg",
            .buttonEntry = "evolveButton",
            .buttonEventId = "scene_evolve_evolve_button",
            .buttonHelpId = Value(),
            .buttonTutorialId = "deck_evolve_button",
            .evolveShine = true};
}

void CtrlEvolve::build() {
    const auto panel = getPanel();
    if (!panel) return;
    const char* tutorialIds[] = {"deck_evolveSlotLeft", "deck_evolveSlotRight"};
    for (int i = 0; i < 2; ++i) {
        // The layout entries and labels count from 1, the array from 0: index 0 uses "slot1" and
        // "evolveLabel1".
        const std::string number = std::to_string(i + 1);
        slotLabel("evolveLabel" + number, "Slot " + number);
        slots_[i] = components::CompCardslot::create(
            {.parent = panel, .layout = entry(("slot" + number).c_str()), .helpId = "deck_evolveslot", .tutorialId = tutorialIds[i]});
        if (slots_[i]) scaleSlot(slots_[i]->getViewObject());
    }
    buildPriceAndButton();
    // The same function serves the enabled and the disabled button, because `fuse` checks the pair
    // itself and warns when it does not fit.
    setButton(false, [this] { fuse(); });

    // Both slots share this handler, so the sender's address tells which one changed. The renewal
    // runs in either case, also when a slot was emptied.
    listener_.setHandler("cardChangedHandler", lifetime().guard([this](qvlib::EventDispatcher& sender, const Value&) {
        // The place sound only for the slot that changed and now holds a card.
        for (const auto& slot : slots_)
            if (slot && slot.get() == &sender && slot->getCard())
                qvlib::audio::AudioEngine::getInstance().playEffect("ui_decksetup_card_place");
        onSlotChanged();
    }));
    listener_.setHandler("fuseHandler", lifetime().guard([this](qvlib::EventDispatcher&, const Value& message) { onAnswer(message); }));
    setCompletion(lifetime().guard([this] { complete(); }));
}

// --- what the slots hold ---

game::CardPtr CtrlEvolve::recordIn(int index) const {
    // The index is not checked and must be 0 or 1.
    const auto& card = slots_[index] ? slots_[index]->getCard() : nullptr;
    return card ? card->getCardData() : nullptr;
}

std::vector<game::CardPtr> CtrlEvolve::getCardsOnSlots() const {
    std::vector<game::CardPtr> records;
    for (int i = 0; i < 2; ++i)
        if (auto record = recordIn(i)) records.push_back(std::move(record));
    return records;
}

Value CtrlEvolve::getEvolveSlotLeft() const {
    const auto record = recordIn(0);
    return record ? qvlib::member(*record, "cid") : Value();
}

Value CtrlEvolve::getEvolveSlotRight() const {
    const auto record = recordIn(1);
    return record ? qvlib::member(*record, "cid") : Value();
}

bool CtrlEvolve::canFuse() const {
    const auto first = recordIn(0), second = recordIn(1);
    // The records are tested first, because two empty slots would both give a null template and
    // compare equal.
    return first && second && templateOf(first) == templateOf(second);
}

// --- renewals ---

void CtrlEvolve::update(const std::optional<Params>& params) {
    if (params) {
        for (const auto& slot : slots_) {
            if (!slot) continue;
            // Passed on only when set, so an update without `nodnd` leaves the slots' drag setting
            // as it was.
            if (params->nodnd) slot->update({.nodnd = params->nodnd});
            const auto& card = slot->getCard();
            if (params->checkCards && card && card->getCardData() &&
                !game::CardManager::getInstance().existsCard(idOf(card->getCardData()))) {
                // The view is removed while the card is still in the slot; after `setCard` the
                // slot no longer leads to it.
                if (const auto view = card->getViewObject()) view->removeSelf();
                slot->setCard(nullptr);
            }
        }
    }
    refresh();
    game::tutorial::TutorialManagerV3::getInstance().process();
}

void CtrlEvolve::updateComponents() {
    const auto& cards = game::CardManager::getInstance();
    for (const auto& slot : slots_) {
        const auto card = slot ? slot->getCard() : nullptr;
        if (!card || !card->getCardData()) continue;
        // An owned card gets its current record, so changes made elsewhere show up; a card no
        // longer owned is taken off the slot below.
        if (const auto owned = cards.getCard(idOf(card->getCardData()))) {
            card->update(owned);
            continue;
        }
        if (const auto view = card->getViewObject()) view->removeSelf();
        slot->setCard(nullptr);
    }
    update();
}

void CtrlEvolve::refresh() {
    const bool pair = canFuse();
    evolveLogger().debug(pair ? "Now you can fuse" : "You cannot fuse");
    setButton(pair, [this] { fuse(); });
    bool changed = false;
    std::size_t held = 0;
    for (int i = 0; i < 2; ++i) {
        const auto record = recordIn(i);
        if (record) ++held;
        const Value now = templateOf(record);
        // Compares templates, not cards: replacing a card by another of the same template does not
        // count as a change. Putting a first card into an empty slot does, since null becomes its
        // template.
        if (now != lastTemplate_[i]) changed = true;
        lastTemplate_[i] = now;
    }
    long long price = 0;
    // The price is 0 unless both slots are filled, and also 0 when the manager has none for the
    // pair. `fuse` asks again and does not take this 0 for a price.
    if (held == 2) price = game::CardManager::getInstance().getFusionPrice(idOf(recordIn(0)), idOf(recordIn(1))).value_or(0);
    // Skipped when the amount is already on show.
    if (price != getShownPrice()) showPrice(price);
    // The host reads the cards on the slots (`getCardsOnSlots`) to refill its slider.
    if (changed && held < 2) emit("cardOnSlotChanged", {{"name", "cardOnSlotChanged"}});
}

void CtrlEvolve::onSlotChanged() {
    refresh();
    game::tutorial::TutorialManagerV3::getInstance().process();
}

// --- the fusion ---

void CtrlEvolve::fuse() {
    if (!canFuse()) return warn(_T(pairText), slotImage);
    const auto price = game::CardManager::getInstance().getFusionPrice(idOf(recordIn(0)), idOf(recordIn(1)));
    // A missing price stops the fusion here, so it cannot go through as one that costs nothing.
    if (!price) {
        evolveLogger().warn("no fusion price for card template " + templateOf(recordIn(0)).dump() + ", nothing fused");
        return warn(_T(pairText), slotImage);
    }
    payOrAsk(*price, true, lifetime().guard([this](double coins, double gems) { start(coins, gems); }));
}

void CtrlEvolve::start(double coins, double gems) {
    const Value first = idOf(recordIn(0)), second = idOf(recordIn(1));
    // The ids are captured by reference, which holds only while `beginRun` runs the function
    // before it returns.
    beginRun(coins, gems, [&] { server::ServerInterface::getInstance().fusecard(first, second, wholeAmount(coins), wholeAmount(gems)); });
}

void CtrlEvolve::onAnswer(const Value& message) {
    // Kept before the download starts, because `complete` builds the new card from it. The barrier
    // hears of the answer only through the prefetch callback, so the images are requested before
    // the result is shown.
    fused_ = qvlib::member(message, "card");
    const auto images = game::CardManager::getInstance().getCardImageList(qvlib::member(fused_, "card_template_id"));
    server::RemoteAssetManager::getInstance().prefetchFiles(images, lifetime().guard([this] { answerArrived(); }));
}

// Builds a new widget for a record and lays it over the given slot, because `complete` has by then
// removed the widgets that lay there.
std::shared_ptr<CompCardV3> CtrlEvolve::fusedWidget(const game::CardPtr& record, int slotIndex) {
    const auto view = getViewObject();
    const auto card = CompCardV3::create({{"stats", true}, {"showArrows", true}}, view);
    if (!card) return nullptr;
    card->update(record);
    const auto cardView = card->getViewObject();
    if (const auto& slot = slots_[slotIndex]; slot && cardView) {
        const auto size = slot->getCardSize();
        // The slot's place is given in content coordinates and has to be converted into those of
        // the panel's view, the parent of the new widget.
        const auto place = view->contentToLocal({size.x, size.y});
        cardView->x = place.x;
        cardView->y = place.y;
        // Scales to the slot's size: a widget 240 wide over a slot of 120 gets 0.5. The test keeps
        // an empty widget from causing a division by zero.
        if (cardView->contentWidth() > 0) cardView->xScale = size.w / cardView->contentWidth();
        if (cardView->contentHeight() > 0) cardView->yScale = size.h / cardView->contentHeight();
        cardView->isVisible = true;
    }
    return card;
}

void CtrlEvolve::complete() {
    settleRun();
    auto& cards = game::CardManager::getInstance();
    // Taken before the slots are emptied; the deck lookup, the destruction and the overlay's
    // widgets all work from this copy.
    const std::array<game::CardPtr, 2> pair = {recordIn(0), recordIn(1)};
    std::optional<int> position;
    // Looked up before the cards are destroyed, while the deck can still hold them. If both lie in
    // the deck, the right one wins: with the left at position 1 and the right at 3, the fused card
    // goes to 3.
    if (const auto deck = cards.getDeck(game::CardManager::getDefaultDeckId()))
        for (const auto& record : pair)
            if (const auto found = record ? deck->getPositionOfCard(*record) : std::nullopt) position = found;
    cards.destroyCards({pair[0], pair[1]});
    for (const auto& slot : slots_) {
        // A copy that holds the widget, so its view can still be removed after the slot has let go
        // of it.
        const auto card = slot ? slot->getCard() : nullptr;
        if (!card) continue;
        slot->setCard(nullptr);
        if (const auto view = card->getViewObject()) view->removeSelf();
    }
    const auto created = cards.getCard(cards.createNewCard(fused_));
    resetBarrier();
    const auto first = pair[0] ? fusedWidget(pair[0], 0) : nullptr;
    const auto second = pair[1] ? fusedWidget(pair[1], 1) : nullptr;
    std::shared_ptr<CompCardV3> result;
    if (created) {
        result = CompCardV3::create({{"stats", true}, {"showArrows", true}, {"showEvolve", true}, {"largeDecoration", true}, {"txt", _T("FUSED")}},
                                    getViewObject());
        if (result) {
            result->update(created);
            result->getViewObject()->isVisible = false;
        }
    }
    // The new card enters the deck only if one of the pair was in it, and the deck is then saved
    // at once.
    if (position && created) {
        if (auto deck = cards.getDeck(game::CardManager::getDefaultDeckId())) {
            deck->addCard(*created, position);
            cards.persistDeck(*deck);
        }
    }
    // Clearing the memory makes the empty slots look unchanged, so this `refresh` sends no event;
    // the host is told once, further down, when the new card is in place.
    lastTemplate_ = {};
    refresh();
    game::UserManager::getInstance().incrementEvolveCount();
    // The overlay needs all three widgets. If one could not be made, none is pushed and the HUD is
    // unlocked here instead.
    if (first && second && result)
        screens::overlays::evolveanim::push({.fusionCard1 = first, .fusionCard2 = second, .resultCard = result});
    else
        game::HudManager::getInstance().unlockHud();
    emit("cardOnSlotChanged", {{"name", "cardOnSlotChanged"}});
    cards.userCardsUpdated();
}

// --- lifecycle ---

void CtrlEvolve::enter() {
    // Only the subscriptions are guarded against a second `enter`; "cardChanged" and "fuse" lead
    // to the handlers set in `build`.
    if (!entered_) {
        entered_ = true;
        for (const auto& slot : slots_)
            if (slot) listener_.subscribeTo(*slot, "cardChanged");
        listener_.subscribeTo(server::ServerInterface::getInstance(), "fuse");
    }
    for (const auto& slot : slots_)
        if (slot) slot->enter();
    enterShine();
}

void CtrlEvolve::exit() {
    if (entered_) {
        entered_ = false;
        cancelTweens();
        for (const auto& slot : slots_)
            if (slot) listener_.unsubscribeFrom(*slot);
        // From here on a "fuse" answer no longer reaches `onAnswer`, until `enter` subscribes
        // again.
        listener_.unsubscribeFrom(server::ServerInterface::getInstance());
    }
    for (const auto& slot : slots_)
        if (slot) slot->exit();
    exitShine();
}

}  // namespace ui::controls
