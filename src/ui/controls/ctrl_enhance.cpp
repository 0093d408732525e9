/*
 * Runs a training from filling the two places to the closed overlay. Changes of the stack or the
 * slot arrive through `listener_` and renew the price and the button, whose press leads to `train`
 * once both places hold a card. From there control passes through `afterWarning` and `start` to
 * the backend call; the answer is kept in `answer_` until the base panel's barrier calls
 * `complete`, and `overlayClosed` ends the run. The panel keeps no card list of its own: the
 * records are read from the slot and the stack whenever they are needed.
 */
#include "ui/controls/ctrl_enhance.h"

#include <algorithm>

#include "game/cardmanager.h"
#include "game/pricemanager.h"
#include "game/tutorial/tutorialmanagerv3.h"
#include "game/usermanager.h"
#include "game/widgetmanager.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"
#include "server/server.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/components/comp_cardslider2.h"
#include "ui/screens/overlays/enhanceanim2.h"
#include "util/cardutil.h"

namespace ui::controls {

namespace {

using components::CompCardV3;

}  // namespace

// --- the warning ---

CtrlEnhance::StackFlags CtrlEnhance::flagsOf(const std::vector<game::CardPtr>& records) {
    // The flags add up over the whole stack and one card can set several. A sell factor of exactly
    // 4 already counts as valuable, and a missing factor reads 0.
    StackFlags flags;
    const auto& cards = game::CardManager::getInstance();
    for (const auto& record : records) {
        if (!record) continue;
        flags.valuable = flags.valuable || qvlib::numberOr(qvlib::member(*record, "raritySellFactor"), 0) >= valuableSellFactor;
        // Asks whether a position exists, not for its value, so a card at position 0 counts as
        // well.
        flags.inDeck = flags.inDeck || cards.isCardInDeck(idOf(record), game::CardManager::getDefaultDeckId()).has_value();
        flags.fused = flags.fused || util::cardutil::getEvolutionLevel(*record) > 1;
    }
    return flags;
}

// With `valuable` and `fused` set and 3 cards, the text is the plural heading followed by the
// lines "-valuable" and "-fused"; with 1 card the singular heading is taken.
std::optional<std::string> CtrlEnhance::warningText(const StackFlags& flags, std::size_t stackSize) {
    if (!flags.valuable && !flags.inDeck && !flags.fused) return std::nullopt;
    std::string text = _T(stackSize > 1 ? "Your sacrifice stack contains cards that are:" : "Your sacrifice stack contains a card that is:");
    if (flags.valuable) text += "\n-" + _T("valuable");
    if (flags.inDeck) text += "\n-" + _T("in your deck");
    if (flags.fused) text += "\n-" + _T("fused");
    return text;
}

// --- building ---

CtrlModePanel::Look CtrlEnhance::look() {
    return {.title = title,
            .group = "enhanceCtrl",
            .titleEntry = "enhanceLabelTopic",
            .panelEntry = "enhanceContainer",
            .priceEntry = "enhancePriceImgLabelContainer",
            .priceLabelEntry = "enhancePriceLabel",
            .priceIconEntry = "enhancePriceImg",
            .buttonEntry = "enhanceButton",
            .buttonEventId = "scene_enhance_enhance_button",
            .buttonHelpId = "deck_enhance_button",
            .buttonTutorialId = "deck_enhance_button"};
}

void CtrlEnhance::build() {
    const auto panel = getPanel();
    if (!panel) return;
    stack_ = components::CompCardstackslot::create({.parent = panel,
                                                    .layout = entry("stackSlot"),
                                                    .eventid = "deck_enhance_sacrifice_slot",
                                                    .helpId = "deck_sacrificeslot",
                                                    .tutorialId = "deck_sacrificeslot"});
    if (stack_) scaleSlot(stack_->getViewObject());
    slotLabel("consumeLabel", "Sacrifice stack");
    slot_ = components::CompCardslot::create({.parent = panel,
                                              .layout = entry("slot"),
                                              .eventid = "deck_enhance_enhance_slot",
                                              .helpId = "deck_enhanceslot",
                                              .tutorialId = "deck_enhanceslot"});
    if (slot_) scaleSlot(slot_->getViewObject());
    slotLabel("enhanceLabel", "Training slot");
    buildPriceAndButton();
    // Until the first renewal, a press shows the warning for both places empty.
    setButton(false, [] { warn(_T(bothEmptyText), slotImage); });

    // An event reaches the handler named after it plus "Handler", so "cardStackChanged" lands
    // here; the names must match those subscribed to in `enter`. The guard ties the handlers to
    // the panel's lifetime, as they use `this`.
    listener_.setHandler("cardStackChangedHandler", lifetime().guard([this](qvlib::EventDispatcher&, const Value&) { onStackChanged(); }));
    listener_.setHandler("cardChangedHandler", lifetime().guard([this](qvlib::EventDispatcher&, const Value&) { onSlotChanged(); }));
    listener_.setHandler("enhanceHandler", lifetime().guard([this](qvlib::EventDispatcher&, const Value& message) { onAnswer(message); }));
    setCompletion(lifetime().guard([this] { complete(); }));
}

// --- what the panel holds ---

std::vector<game::CardPtr> CtrlEnhance::stackRecords() const {
    // Cards without data are left out, so the list can be shorter than the stack's own list of
    // widgets. Callers may therefore use its records without a null check.
    std::vector<game::CardPtr> records;
    if (!stack_) return records;
    for (const auto& card : stack_->getAllCardsOfStack())
        if (card && card->getCardData()) records.push_back(card->getCardData());
    return records;
}

game::CardPtr CtrlEnhance::slotRecord() const {
    // The conditional yields a temporary pointer whose life the reference extends, so the card
    // stays held until the function returns.
    const auto& card = slot_ ? slot_->getCard() : nullptr;
    return card ? card->getCardData() : nullptr;
}

std::vector<game::CardPtr> CtrlEnhance::getAllRemainingCards() const {
    auto held = stackRecords();
    if (const auto record = slotRecord()) held.push_back(record);
    return game::CardManager::getInstance().getRemainingPoolCardsStack(held);
}

Value CtrlEnhance::getEnhanceSlot() const {
    const auto record = slotRecord();
    return record ? qvlib::member(*record, "cid") : Value();
}

double CtrlEnhance::getMaxManaOnSacrificeStack() const {
    double most = 0;
    for (const auto& record : stackRecords()) most = std::max(most, qvlib::numberOr(qvlib::member(*record, "manaCost"), 0));
    return most;
}

Value CtrlEnhance::getSacrificeStack() const {
    const auto records = stackRecords();
    if (records.empty()) return Value();
    Value cids = Value::array();
    for (const auto& record : records) cids.push_back(qvlib::member(*record, "cid"));
    return cids;
}

// --- renewals ---

void CtrlEnhance::update(const std::optional<Params>& params) {
    if (params) {
        if (params->nodnd) {
            if (slot_) slot_->update({.nodnd = params->nodnd});
            if (stack_) stack_->update({.nodnd = params->nodnd});
        }
        // Before the renewals below, so that the price and the button are worked out from the
        // cards that remain.
        if (params->checkCards) checkCards();
    }
    renewPrice();
    renewButton();
}

void CtrlEnhance::updateComponents() {
    checkCards();
    update();
}

void CtrlEnhance::checkCards() {
    const auto& cards = game::CardManager::getInstance();
    if (const auto record = slotRecord(); record && !cards.getCard(idOf(record))) {
        // The view goes first, because it is reached through the slot's card, which the next line
        // drops. The card itself cannot be null here, as `record` was read from it.
        if (const auto view = slot_->getCard()->getViewObject()) view->removeSelf();
        slot_->setCard(nullptr);
    }
    // Walks a list built before the loop, so removing cards from the stack does not disturb the
    // iteration.
    for (const auto& record : stackRecords())
        if (!cards.getCard(idOf(record))) stack_->removeCardFromSlot(game::idKey(idOf(record)));
}

void CtrlEnhance::renewPrice() { showPrice(game::pricemanager::getEnhancePrice(stackRecords())); }

void CtrlEnhance::renewButton() {
    // Four cases: both places filled enables the training, and each of the other three installs
    // the warning that names what is missing. The button is thus disabled in look only, since a
    // press still runs the function given here.
    const auto& card = slot_ ? slot_->getCard() : nullptr;
    if (card) card->update();
    const bool stacked = stack_ && !stack_->isEmpty();
    if (stacked && card) return setButton(true, [this] { train(); });
    if (stacked) return setButton(false, [] { warn(_T(noTrainingCardText), slotImage); });
    if (card) return setButton(false, [] { warn(_T(noSacrificeText), skullImage); });
    setButton(false, [] { warn(_T(bothEmptyText), slotImage); });
}

void CtrlEnhance::onStackChanged() {
    // A change that leaves the stack empty is silent; going from 3 cards to 2 still plays the
    // sound.
    if (stack_ && !stack_->isEmpty()) qvlib::audio::AudioEngine::getInstance().playEffect("ui_decksetup_card_remove");
    renewPrice();
    renewButton();
    game::tutorial::TutorialManagerV3::getInstance().process();
}

void CtrlEnhance::onSlotChanged() {
    if (slot_ && slot_->getCard()) {
        qvlib::audio::AudioEngine::getInstance().playEffect("ui_decksetup_card_place");
        // The slider is not a member of this panel, so it is looked up by its tutorial id; when
        // the lookup gives no slider, the snap is skipped.
        const auto view = game::WidgetManager::getInstance().getWidgetById("deck_slider", "tutorialId");
        if (const auto slider = components::CompCardslider2::fromView(view)) slider->snapToEndFast();
    }
    // The price is not renewed here, since it depends on the stack alone.
    renewButton();
    game::tutorial::TutorialManagerV3::getInstance().process();
}

// --- the training ---

void CtrlEnhance::train() {
    // No text means that no card needs a warning, and the payment step follows at once.
    const auto text = warningText(flagsOf(stackRecords()), stackRecords().size());
    if (!text) return afterWarning();
    const auto close = [] { common::NavControllerV3::getInstance().popOverlay(); };
    // The warning is popped before `afterWarning` runs: `popOverlay` names no overlay, so it has
    // to be called while the warning is still the one on top. The cancel callback uses nothing of
    // the panel and needs no guard.
    common::NavControllerV3::getInstance().pushOverlay(
        warningOverlay, {{"warningPopup", {{"textBody", *text}, {"waningImageSrc", sacrificeImage}, {"textButton", _T("Sacrifice")}}}},
        {{"okCallback", lifetime().guard([this, close] {
              close();
              afterWarning();
          })},
         {"cancelCallback", close}});
}

void CtrlEnhance::afterWarning() {
    // The price is worked out afresh from the stack rather than carried over from the label, so it
    // fits the cards lying there when the player confirms.
    payOrAsk(game::pricemanager::getEnhancePrice(stackRecords()), false,
             lifetime().guard([this](double coins, double gems) { start(coins, gems); }));
}

void CtrlEnhance::start(double coins, double gems) {
    // Read again here, because the player may have been asked in between; with the training slot
    // empty nothing is sent.
    const auto trained = slotRecord();
    if (!trained) return;
    Value sacrificed = Value::array();
    for (const auto& record : stackRecords()) sacrificed.push_back(idOf(record));
    // The function refers to the locals above by reference, so it may only run during this call of
    // `beginRun`.
    beginRun(coins, gems, [&] {
        server::ServerInterface::getInstance().enhanceCard(idOf(trained), sacrificed, wholeAmount(coins), wholeAmount(gems));
    });
}

void CtrlEnhance::onAnswer(const Value& message) {
    // Stored before the barrier is told, because `complete` reads it and may follow at once.
    answer_ = message;
    answerArrived();
}

void CtrlEnhance::complete() {
    // Both lists of widgets are taken before the stack's data is cleared, since the overlay still
    // has to show those cards. `cleanupStack` follows only when the overlay has closed.
    const auto trainedWidget = slot_ ? slot_->getCard() : nullptr;
    const std::vector<std::shared_ptr<CompCardV3>> sacrificeWidgets = stack_ ? stack_->getAllCardsOfStack() : std::vector<std::shared_ptr<CompCardV3>>{};
    if (stack_) stack_->clearStackData();
    settleRun();
    auto& cards = game::CardManager::getInstance();
    std::vector<game::CardPtr> sacrificed;
    // The cards to destroy are the ones the answer names, not the ones on the stack; ids without
    // an owned card are skipped.
    const Value& ids = qvlib::member(answer_, "sacrificed");
    if (ids.is_array())
        for (const auto& id : ids)
            if (auto record = cards.getCard(id)) sacrificed.push_back(std::move(record));
    // The old level must be read before `applyCardData`, which may change this very record. From
    // level 3 to level 5 the overlay gets a difference of 2; if the trained card cannot be found
    // afterwards, it gets 0.
    const auto before = trainedWidget ? trainedWidget->getCardData() : nullptr;
    const double levelBefore = before ? qvlib::numberOr(qvlib::member(*before, "level"), 1) : 1;
    const Value& card = qvlib::member(answer_, "card");
    cards.applyCardData(card);
    const auto updated = cards.getCard(qvlib::member(card, "id"));
    resetBarrier();
    showPrice(0);
    game::UserManager::getInstance().incrementEnhanceCount();
    if (trainedWidget) {
        const double levelAfter = updated ? qvlib::numberOr(qvlib::member(*updated, "level"), 1) : levelBefore;
        // The callback copies `sacrificed`, because the overlay closes after this function and its
        // locals are gone.
        screens::overlays::enhanceanim2::push({.enhanceCard = trainedWidget,
                                               .sacrificeCards = sacrificeWidgets,
                                               .newEnhanceData = updated,
                                               .levelDiff = static_cast<int>(levelAfter - levelBefore),
                                               .callback = lifetime().guard([this, sacrificed] { overlayClosed(sacrificed); })});
    }
    emit("enhancedStarted", {{"name", "enhancedStarted"}});
}

void CtrlEnhance::overlayClosed(const std::vector<game::CardPtr>& sacrificed) {
    auto& cards = game::CardManager::getInstance();
    // Destroyed first, so that listeners of the events below find the collection without these
    // cards.
    cards.destroyCards(sacrificed);
    if (stack_) stack_->cleanupStack();
    emit("cardOnSlotChanged", {{"name", "cardOnSlotChanged"}});
    cards.userCardsUpdated();
    emit("enhancedFinished", {{"name", "enhancedFinished"}});
}

// --- lifecycle ---

void CtrlEnhance::enter() {
    // The flag guards the subscriptions only, so a repeated `enter` does not subscribe twice,
    // while the calls below it run every time.
    if (!entered_) {
        entered_ = true;
        if (stack_) listener_.subscribeTo(*stack_, "cardStackChanged");
        if (slot_) listener_.subscribeTo(*slot_, "cardChanged");
        listener_.subscribeTo(server::ServerInterface::getInstance(), "enhance");
    }
    enterShine();
    if (stack_) stack_->enter();
    if (slot_) slot_->enter();
}

void CtrlEnhance::exit() {
    if (entered_) {
        entered_ = false;
        // Stops running tweens along with the subscriptions; as in `enter`, what follows the block
        // also runs for a panel that was not entered.
        cancelTweens();
        if (stack_) listener_.unsubscribeFrom(*stack_);
        if (slot_) listener_.unsubscribeFrom(*slot_);
        listener_.unsubscribeFrom(server::ServerInterface::getInstance());
    }
    exitShine();
    if (stack_) stack_->exit();
    if (slot_) slot_->exit();
}

}  // namespace ui::controls
