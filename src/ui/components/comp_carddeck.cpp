/*
 * Builds a framed deck widget with numbered card slots and keeps the slots, the drag-and-drop
 * registration and the mana limits in step. A card can arrive through `update` or `setCard`, or by
 * a drop on the frame, which goes to the first empty slot. Slot changes reach `onSlotChanged`,
 * which plays the sound, announces the change and recomputes the mana left. Slot numbers start at
 * 1, and an entry may be null, so the loops test each one. `create` wires everything, `enter`
 * makes the deck react to drops and slot events, and `exit` undoes that.
 */
#include "ui/components/comp_carddeck.h"

#include <string>

#include "game/cardmanager.h"
#include "game/widgetmanager.h"
#include "pellux-ui-lib/components/comp_slicedbox.h"
#include "pellux-ui-lib/widgets/uievents.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"

namespace ui::components {

namespace {

constexpr int slotCount = game::Deck::slotCount;

// "01" gives `frameFolder` + "hud_nineframe01.png". The numbers run row by row: 01 to 03 along the
// top, 04 and 05 at the sides, 06 to 08 along the bottom.
std::string framePiece(const char* number) {
    return std::string(CompCarddeck::frameFolder) + "hud_nineframe" + number + ".png";
}

}  // namespace

std::shared_ptr<CompCarddeck> CompCarddeck::create(const Options& options) {
    pellux::widgets::WidgetOptions frame;
    frame.parent = options.parent;
    frame.data = {{"layout", options.layout},
                  {"background", options.background},
                  {"corner",
                   {{"topLeft", framePiece("01")},
                    {"topRight", framePiece("03")},
                    {"bottomLeft", framePiece("06")},
                    {"bottomRight", framePiece("08")}}},
                  {"border",
                   {{"horiTop", framePiece("02")},
                    {"horiBottom", framePiece("07")},
                    {"vertiLeft", framePiece("04")},
                    {"vertiRight", framePiece("05")}}}};
    const auto view = pellux::components::create(frame);
    if (!view) return nullptr;
    if (!options.helpId.is_null()) view->setWidgetId(game::WidgetManager::helpKind, options.helpId);
    if (!options.tutorialId.is_null()) view->setWidgetId(game::WidgetManager::tutorialKind, options.tutorialId);
    auto handle = view->own(std::make_shared<CompCarddeck>());
    // Must be set before `build`, which hands `self_` to the slots and to the callbacks. The view
    // owns the deck, so the deck holds the view only weakly.
    handle->self_ = handle;
    handle->view_ = view;
    handle->build(options);
    return handle;
}

void CompCarddeck::build(const Options& options) {
    const auto view = getViewObject();
    dnd_ = !options.nodnd;
    const std::string prefix = options.cardDeck ? "deck.cardSlotDeck" : "deck.cardSlot";
    for (int i = 1; i <= slotCount; ++i) {
        const std::string number = std::to_string(i);
        // Slot 3 of a card deck takes the layout "deck.cardSlotDeck3" and the event id
        // "deck_slot3". The option arrays count from 0, hence `i - 1`. A slot that can't be
        // created leaves its entry null.
        const auto slot = CompCardslot::create({.parent = view,
                                                .layout = prefix + number,
                                                .eventid = "deck_slot" + number,
                                                .tutorialId = "deck_slot" + number,
                                                .nodnd = options.nodnd,
                                                .slotLocked = options.lockedCardSlots[i - 1]});
        if (!slot) continue;
        slot->setSlotId(i);
        slot->setDeckReference(self_);
        slot->getViewObject()->xScale = slot->getViewObject()->yScale = slotScale;
        slots_[i] = slot;
    }
    for (int i = 1; i <= slotCount; ++i)
        if (options.showUnlockAnimation[i - 1] && slots_[i]) slots_[i]->playUnlockAnimation();
    // The sender arrives as a plain dispatcher, so its address is compared to find the slot.
    // Nothing arrives here until `enter` has subscribed to the slots.
    listener_.setHandler("cardChangedHandler", [this](qvlib::EventDispatcher& sender, const Value&) {
        for (const auto& slot : slots_)
            if (slot.get() == &sender) onSlotChanged(*slot);
    });
    buildContainer();
    // Held weakly: the view owns the deck, and a strong handle stored in the view's own callback
    // would keep the deck alive.
    view->_quorvel_remove = [weak = self_] {
        if (const auto self = weak.lock()) self->destroy();
    };
}

void CompCarddeck::buildContainer() {
    container_ = std::make_shared<common::DropContainer>();
    container_->view = view_;
    // The callbacks hold weak handles, so a container that outlives the deck answers with an empty
    // quad, a default acceptance or null.
    container_->getContentQuad = [weak = view_] {
        const auto view = weak.lock();
        return view ? common::quadOf(view->getContentQuad()) : common::ContentQuad{};
    };
    container_->acceptsDropable = [weak = self_](const common::DragItemPtr& item, const common::DropContainer& source) {
        const auto self = weak.lock();
        return self ? self->acceptsOnFrame(item, source) : common::Acceptance{};
    };
    container_->onDropedItem = [weak = self_](const common::DragItemPtr& item) {
        const auto self = weak.lock();
        return self ? self->onDropedOnFrame(item) : nullptr;
    };
    // Empty functions rather than unset ones, so a caller can invoke them without a test; the
    // frame itself does nothing at these moments.
    container_->onDragOver = [](const common::DragOver&) {};
    container_->dragCancelled = [](const common::DragItemPtr&, const Value&) {};
    container_->dragSucceeded = [](const common::DragItemPtr&, const common::DragItemPtr&) {};
}

// --- slots and cards ---

std::shared_ptr<CompCardslot> CompCarddeck::getCardSlotComponent(int i) const {
    return i >= 1 && i <= slotCount ? slots_[i] : nullptr;
}

bool CompCarddeck::isCardSlotLocked(int i) const {
    const auto slot = getCardSlotComponent(i);
    return slot && slot->isSlotLocked();
}

std::shared_ptr<CompCardslot> CompCarddeck::removeCardSlotComponent(int i) {
    if (i < 1 || i > slotCount) return nullptr;
    if (slots_[i]) {
        // The slot is cut off from the deck before it is handed over, so its later changes no
        // longer reach `onSlotChanged`. The position stays null afterwards.
        slots_[i]->setDeckReference({});
        listener_.unsubscribeFrom(*slots_[i]);
    }
    return std::exchange(slots_[i], nullptr);
}

// Compares widget handles, not card records: another widget showing the same card doesn't count.
bool CompCarddeck::containsCard(const std::shared_ptr<CompCardV3>& card) const {
    if (!card) return false;
    for (const auto& slot : slots_)
        if (slot && slot->getCard() == card) return true;
    return false;
}

// Keyed by slot number from 1; empty slots have no entry.
CompCarddeck::Cards CompCarddeck::getCards() const {
    Cards cards;
    for (int i = 1; i <= slotCount; ++i)
        if (slots_[i] && slots_[i]->getCard()) cards[i] = slots_[i]->getCard();
    return cards;
}

std::shared_ptr<CompCardV3> CompCarddeck::getCard(int i) const {
    const auto slot = getCardSlotComponent(i);
    return slot ? slot->getCard() : nullptr;
}

double CompCarddeck::getDeckMana() const {
    double total = 0;
    for (const auto& [i, card] : getCards())
        if (const auto& data = card->getCardData()) total += qvlib::numberOr(qvlib::member(*data, "manaCost"), 0);
    return total;
}

void CompCarddeck::setCard(int i, const std::shared_ptr<CompCardV3>& card, bool snap) {
    if (const auto slot = getCardSlotComponent(i)) slot->setCard(card, snap);
}

std::optional<int> CompCarddeck::getEmptySlot() const {
    for (int i = 1; i <= slotCount; ++i)
        if (slots_[i] && slots_[i]->isEmpty()) return i;
    return std::nullopt;
}

void CompCarddeck::update(const Update& params) {
    if (!params.cards && !params.nodnd) return;
    if (params.cards) {
        for (int i = 1; i <= slotCount; ++i) {
            if (!slots_[i]) continue;
            if (const auto held = slots_[i]->getCard())
                if (const auto view = held->getViewObject()) view->removeSelf();
            // The map describes the whole deck: a slot with no entry, or with a null one, ends up
            // empty.
            const auto entry = params.cards->find(i);
            slots_[i]->setCard(nullptr);
            if (entry != params.cards->end() && entry->second) slots_[i]->setCard(entry->second, false);
        }
    }
    if (params.nodnd) {
        // `dnd_` is stored even while the deck isn't entered; `enter` then registers the container
        // according to it.
        dnd_ = !*params.nodnd;
        registerWithManager(dnd_);
        for (const auto& slot : slots_)
            if (slot) slot->update({.nodnd = params.nodnd});
    }
    updateManaMaxima();
}

// Only stores the limit. The slots learn of it at the next slot change, or the next `update` that
// carries cards or `nodnd`.
void CompCarddeck::enableManaMaximum(double max) { manaMaximum_ = max; }

// Reaches only the cards held at this moment; a card placed later isn't tied to `source` by this
// call.
void CompCarddeck::setAlphaHelper(const std::shared_ptr<platform::display::DisplayObject>& source) {
    for (const auto& [slot, card] : getCards()) card->setAlphaHelper(source);
}

void CompCarddeck::updateManaMaxima() {
    if (!manaMaximum_) return;
    // With a maximum of 20 and cards costing 14 in total, each slot is told 6. The result is
    // negative when the deck already exceeds the maximum.
    const double free = *manaMaximum_ - getDeckMana();
    for (const auto& slot : slots_)
        if (slot) slot->setManaMaximum(free);
}

// --- acceptance ---

common::Acceptance CompCarddeck::acceptsInSlot(CompCardslot& slot, const common::DragItemPtr& item,
                                               const common::DropContainer* source) {
    const common::Acceptance own = slot.acceptsDropable(item);
    if (!own.accepts) return own;
    // A card coming from another slot skips the copy limit below.
    if (source && source->getType && source->getType() == CompCardslot::getType()) return own;
    const auto card = CompCardV3::fromDragItem(item);
    const auto& data = card ? card->getCardData() : nullptr;
    if (!data) return own;
    const Value& maxCount = qvlib::member(qvlib::member(*data, "deckLimits"), "maxCount");
    if (!maxCount.is_number()) return own;
    game::SlotCards others;
    // The target slot is left out of the count, since the card it holds would give way to the new
    // one.
    for (const auto& [i, held] : getCards())
        if (slots_[i].get() != &slot) others[i] = held->getCardData();
    const int count = game::CardManager::getCardEvolutionGroupCount(qvlib::member(*data, "card_template_id"), others);
    // With `maxCount` 2, one related card in the other slots still lets the drop through (2 > 1);
    // two refuse it, with a red glow on the card and a text naming the limit.
    if (maxCount.get<double>() > count) return own;
    card->startGlow("red");
    return {false,
            {{"text", _T(limitText, {{"maxCount", maxCount}})}, {"img", limitImage}}};
}

common::Acceptance CompCarddeck::acceptsOnFrame(const common::DragItemPtr& item, const common::DropContainer& source) {
    // A drag that starts in one of this deck's unlocked slots gets the default answer from the
    // frame.
    for (const auto& slot : slots_)
        if (slot && !slot->isSlotLocked() && slot->asDropContainer().get() == &source) return {};
    if (!item || !item->getDragNDropType || item->getDragNDropType() != "card" || !getEmptySlot()) return {};
    bool accepts = true;
    // The call stands before `&& accepts`, so the remaining slots are still asked after a refusal,
    // and one refusal decides. This matters for the copy limit: with `maxCount` 1 and a copy in
    // slot 3, slot 3 leaves its own card out of the count, but the other slots find the copy and
    // refuse.
    for (const auto& slot : slots_)
        if (slot) accepts = acceptsInSlot(*slot, item, nullptr).accepts && accepts;
    return {accepts, Value()};
}

common::DragItemPtr CompCarddeck::onDropedOnFrame(const common::DragItemPtr& item) {
    const auto empty = getEmptySlot();
    const auto card = CompCardV3::fromDragItem(item);
    if (!empty || !card) return nullptr;
    slots_[*empty]->setCard(card, true);
    // Called directly so that the sound, the events and the mana limits follow a drop on the frame
    // too.
    onSlotChanged(*slots_[*empty]);
    return nullptr;
}

// --- changes ---

void CompCarddeck::onSlotChanged(CompCardslot& slot) {
    auto& audio = qvlib::audio::AudioEngine::getInstance();
    // Silent when the slot was emptied; filling the last empty slot plays the "deckfinished" sound
    // instead of the usual one.
    if (!slot.isEmpty()) audio.playEffect(getEmptySlot() ? "ui_decksetup_card_place" : "ui_decksetup_card_place_deckfinished");
    pellux::widgets::UiEvents::getInstance().fire({"player", nullptr, {{"eventid", "deck_changed"}}, {}, {}});
    emit("deckChanged", {{"name", "deckChanged"}, {"position", slot.getSlotId().value_or(0)}});
    updateManaMaxima();
}

// --- lifecycle ---

void CompCarddeck::registerWithManager(bool on) {
    // Without effect unless entered, so `exit` has to call this before it clears `entered_`.
    if (!entered_) return;
    registration_.set(container_, on);
}

void CompCarddeck::enter() {
    // The slots are entered on each call, while registration and subscription happen once until
    // the next `exit`.
    for (const auto& slot : slots_)
        if (slot) slot->enter();
    if (entered_) return;
    entered_ = true;
    registerWithManager(dnd_);
    if (!subscribed_) {
        for (const auto& slot : slots_)
            if (slot) listener_.subscribeTo(*slot, "cardChanged");
        subscribed_ = true;
    }
}

void CompCarddeck::exit() {
    registerWithManager(false);
    for (const auto& slot : slots_) {
        if (!slot) continue;
        if (subscribed_) listener_.unsubscribeFrom(*slot);
        slot->exit();
    }
    subscribed_ = false;
    entered_ = false;
}

void CompCarddeck::destroy() {
    // Each entry is nulled before its slot is destroyed, so the slot is no longer part of the deck
    // by then. The `exit` that follows finds no slots and only withdraws the container and resets
    // the flags.
    for (auto& slot : slots_)
        if (slot) std::exchange(slot, nullptr)->destroy();
    exit();
}

}  // namespace ui::components
