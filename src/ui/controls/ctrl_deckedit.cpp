/*
 * Runs the deck editor: shows the player's first deck with its mana bar and card count, follows
 * slot changes and stores them. refresh() copies the managers' state into the widgets, while
 * onDeckChanged() goes the other way, writing a changed slot into the selected deck record and
 * scheduling a delayed save. enter() starts listening to the deck and refreshes; exit() stops that
 * and writes a save still pending. fadeIn() and fadeOut() only move and fade the widgets and are
 * independent of the listening. Fades run on tweens_ and the save timer on lifetime_, so
 * cancelling fades never drops a save.
 */
#include "ui/controls/ctrl_deckedit.h"

#include <string>

#include "game/cardmanager.h"
#include "game/clientstatestore.h"
#include "game/gamefeaturemanager.h"
#include "game/tutorial/tutorialmanagerv3.h"
#include "game/usermanager.h"
#include "pellux-ui-lib/components/comp_slicedbox.h"
#include "pellux-ui-lib/renderer/shadowedlabelrenderer.h"
#include "pellux-ui-lib/renderer/textfieldlabelrenderer2.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/transition/easing.h"
#include "qvlib/logging/logger.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"
#include "util/cardutil.h"

namespace ui::controls {

namespace {

using components::CompProgressBar;
using platform::transition::Property;
using pellux::widgets::WidgetPtr;

constexpr int slotCount = game::Deck::slotCount;
constexpr const char* smallFrame = "assets/gfx/hud/popupframe/smallframe/small_white_";

qvlib::logging::Logger& deckEditLogger() { return qvlib::logging::getLogger("DECKEDIT"); }

// The bar colours carry no alpha, so labels get a fully opaque one.
Value colorValue(const CompProgressBar::Color& color) {
    return {{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", 255}};
}

WidgetPtr labelWith(const WidgetPtr& parent, const Value& data, const pellux::renderer::Renderer* renderer) {
    auto options = std::make_shared<pellux::widgets::WidgetOptions>();
    options->parent = parent;
    options->data = data;
    options->renderer = renderer;
    return pellux::widgets::Ui::createLabel(options);
}

platform::transition::Params fade(double alpha, double time, platform::transition::easing::Easing easing) {
    platform::transition::Params tween;
    tween.time = time;
    tween.easing = easing;
    tween.to = {{Property::alpha, alpha}};
    return tween;
}

std::string smallFramePiece(int number) { return smallFrame + std::to_string(number) + ".png"; }

}  // namespace

// A deck that costs exactly the available mana is still affordable: mana 10 with cost 10 stays
// light grey, cost 11 turns red.
CompProgressBar::Color CtrlDeckedit::manaTextColor(double mana, double cost) { return mana < cost ? red : lightGrey; }

// Red means the pool is full, not just overfull: 50 cards with size 50 are red, 49 are light grey.
// Without a known size the count is never red.
CompProgressBar::Color CtrlDeckedit::poolCountColor(std::size_t count, std::optional<double> size) {
    return size && *size <= static_cast<double>(count) ? red : lightGrey;
}

// Without a size only the bare count is shown, with no slash.
std::string CtrlDeckedit::poolCountText(std::size_t count, std::optional<double> size) {
    std::string text = std::to_string(count);
    if (size) text.append("/").append(qvlib::logging::textForm(Value(*size)));
    return text;
}

std::shared_ptr<CtrlDeckedit> CtrlDeckedit::create(const Options& options) {
    const auto view = components::card_parts::container(options.parent, options.layout);
    if (!view) return nullptr;
    // The view owns the controller, which keeps only weak references back. self_ has to be set
    // before build(), because the removal hook copies it there.
    auto handle = view->own(std::make_shared<CtrlDeckedit>());
    handle->self_ = handle;
    handle->view_ = view;
    handle->build(options);
    return handle;
}

void CtrlDeckedit::build(const Options&) {
    const auto view = getViewObject();
    lifetime_.bindTo(*view);
    tweens_.bindTo(*view);
    if (const auto label = labelWith(view,
                                     {{"layout", "deckCtrl.yourDeckLabel"}, {"style", "defaultCenterBold"},
                                      {"fontSize", 20}, {"txt", _T(title)}},
                                     &pellux::renderer::shadowedlabelrenderer)) {
        // The title starts transparent and hidden; fadeIn() makes it visible.
        label->alpha = 0;
        label->isVisible = false;
        title_ = label;
    }

    components::CompCarddeck::Options deck{.parent = view, .layout = "deckCtrl.deckContainer", .helpId = "deck_uppercardslot",
                                           .cardDeck = true};
    auto& features = game::GameFeatureManager::getInstance();
    auto& clientState = game::ClientStateStore::getInstance();
    for (int i = 1; i <= slotCount; ++i) {
        // Slots are numbered from 1 but the option arrays from 0, so "cardslot1" fills index 0.
        // The same name keys the unlock feature and, as "unlock_cardslot1", the client state.
        const std::string slot = "cardslot" + std::to_string(i);
        deck.lockedCardSlots[i - 1] = !features.isGameFeatureUnlocked(slot);
        const Value due = clientState.get("unlock_" + slot);
        // Both a missing entry and an explicit false mean no animation; any other stored value
        // asks for it.
        deck.showUnlockAnimation[i - 1] = !due.is_null() && due != false;
    }
    deck_ = components::CompCarddeck::create(deck);
    if (!deck_) return;
    const auto deckView = deck_->getViewObject();
    // The layout position is remembered as the shown one, and the deck is parked two of its
    // heights at a smaller y. With y 300 and height 100 it waits at 100. fadeIn() and fadeOut()
    // slide between these two values.
    shownY_ = deckView->y;
    hiddenY_ = shownY_ - 2 * deckView->contentHeight();
    deckView->y = hiddenY_;

    pellux::widgets::WidgetOptions bar;
    bar.parent = deckView;
    // The range starts empty; refresh() fills in the user's maximum and current mana.
    bar.data = {{"layout", "deckCtrl.manabar"}, {"img", barImage}, {"helpId", "deck_manacost"}, {"min", 0}, {"max", 0}, {"current", 0}};
    manaBar_ = CompProgressBar::create(bar);
    if (manaBar_) {
        manaBar_->setLabelVisible(true);
        manaBar_->setMarkerVisible(true);
        manaBar_->setTextColor(lightGrey);
        if (const auto icon = components::card_parts::container(manaBar_->getViewObject(), "deckCtrl.manaIcon",
                                                                std::string(manaIconImage))) {
            // The icon is a child of the bar but fades by itself, so it starts transparent and is
            // kept in manaIcon_ for the fades.
            icon->alpha = 0;
            manaIcon_ = icon;
        }
    }
    buildPoolBox();

    listener_.setHandler("deckChangedHandler", [this](qvlib::EventDispatcher&, const Value& data) {
        // An event without a position is treated as slot 0.
        onDeckChanged(static_cast<int>(qvlib::numberOr(qvlib::member(data, "position"), 0)));
    });
    cardListener_.setHandler("cardClickedHandler", [this](qvlib::EventDispatcher& sender, const Value&) {
        // The event names no slot, so the sender is matched by address against the cards now in
        // the deck. A card that has left the deck finds no match and opens nothing.
        for (const auto& [slot, card] : deck_->getCards())
            if (card.get() == &sender) return openViewer(card);
    });
    // The hook holds a weak reference because the view stores it and also owns the controller; a
    // strong one would form a cycle that keeps the controller alive.
    view->_quorvel_remove = [weak = self_] {
        if (const auto self = weak.lock()) self->destroy();
    };
}

// The box is a child of the deck's view, so it slides and fades along with the deck. The frame
// pieces are numbered clockwise from the top left: 1, 2, 3 along the top, 4 on the right, 5, 6, 7
// back along the bottom and 8 on the left.
void CtrlDeckedit::buildPoolBox() {
    pellux::widgets::WidgetOptions box;
    box.parent = deck_->getViewObject();
    box.data = {{"layout", "deckCtrl.yourCardsContainer"},
                {"background", "assets/gfx/hud/popupframe/popup_fill.png"},
                {"corner",
                 {{"topLeft", smallFramePiece(1)},
                  {"topRight", smallFramePiece(3)},
                  {"bottomLeft", smallFramePiece(7)},
                  {"bottomRight", smallFramePiece(5)}}},
                {"border",
                 {{"horiTop", smallFramePiece(2)},
                  {"horiBottom", smallFramePiece(6)},
                  {"vertiLeft", smallFramePiece(8)},
                  {"vertiRight", smallFramePiece(4)}}}};
    const auto pool = pellux::components::create(box);
    if (!pool) return;
    labelWith(pool,
              {{"layout", "deckCtrl.poolSizeLabel"}, {"style", "poolSizeLabel"}, {"txt", _T("Your cards")},
               {"txtAlign", "center"}, {"fitText", true}},
              &pellux::renderer::textfieldlabelrenderer2);
    poolCount_ = labelWith(pool, {{"layout", "deckCtrl.poolSizeLabelCount"}, {"style", "poolSizeLabel"}, {"txt", ""}},
                           &pellux::renderer::shadowedlabelrenderer);
}

// --- refresh ---

void CtrlDeckedit::update(const std::optional<Params>& params) {
    // Calling without parameters means a plain refresh. With parameters, the refresh happens only
    // if asked for, so a caller can change nodnd or check the cards without rebuilding every
    // widget.
    if (!params || params->refresh) refresh();
    if (!params || !deck_) return;
    if (params->nodnd) deck_->update({.nodnd = params->nodnd});
    if (!params->checkCards) return;
    auto& cards = game::CardManager::getInstance();
    for (const auto& [slot, card] : deck_->getCards()) {
        const auto& data = card->getCardData();
        // A card stays only if it has data and the card manager still knows its id; one without
        // data is removed as well.
        if (data && cards.existsCard(qvlib::member(*data, "id"))) continue;
        deck_->setCard(slot, nullptr);
        if (const auto view = card->getViewObject()) view->removeSelf();
    }
}

void CtrlDeckedit::refresh() {
    if (!deck_) return;
    auto& user = game::UserManager::getInstance();
    if (manaBar_) {
        manaBar_->setRange(0, user.getMaxMana());
        manaBar_->setCurrentValue(user.getMana());
    }
    renewPoolCount();
    rebuildDeckCards();
    // After the rebuild, so the text counts the cards now shown.
    renewManaText();
}

void CtrlDeckedit::renewManaText() {
    if (!deck_ || !manaBar_) return;
    auto& user = game::UserManager::getInstance();
    const double cost = deck_->getDeckMana();
    manaBar_->setMarkerValue(cost);
    manaBar_->setCurrentValue(user.getMana());
    manaBar_->setTextColor(manaTextColor(user.getMana(), cost));
    manaBar_->setCustomText(_T(manaText, {{"manaCosts", cost}, {"maxMana", user.getMaxMana()}}));
}

void CtrlDeckedit::renewPoolCount() {
    const auto label = getPoolCountLabel();
    if (!label) return;
    const std::size_t count = game::CardManager::getInstance().getAllUserCardsCount();
    const auto record = game::UserManager::getInstance().getUserData();
    // The size stays empty when there is no user record or it lacks the field; text and colour
    // then fall back to the form without a limit.
    const auto size = record ? qvlib::numberField(*record, "cardpoolSize") : std::nullopt;
    components::card_parts::setText(label, poolCountText(count, size));
    components::card_parts::setTextColor(label, colorValue(poolCountColor(count, size)));
}

void CtrlDeckedit::rebuildDeckCards() {
    const auto decks = game::CardManager::getInstance().getDecks();
    if (decks.empty()) {
        // With no deck, selected_ is cleared, which makes onDeckChanged() and persist() do nothing
        // until a later refresh finds one.
        deckEditLogger().error("error no decks !!!");
        selected_.reset();
        return;
    }
    // Only the first deck is edited. selected_ is the record that later slot changes are written
    // to and that persist() hands over.
    selected_ = decks.front();
    components::CompCarddeck::Cards widgets;
    for (const auto& [slot, record] : selected_->getCards()) {
        // Each refresh builds new card widgets, so pointers to earlier ones must not be kept
        // across it. Every new card is subscribed here, as the tap handler depends on it.
        const auto card = components::CompCardV3::create({{"stats", true}, {"showArrows", true}, {"deckIcon", true}}, getViewObject());
        if (!card) continue;
        card->update(record);
        card->enter();
        cardListener_.subscribeTo(*card, "cardClicked");
        widgets[slot] = card;
    }
    deck_->update({.cards = std::move(widgets)});
}

// --- changes and persisting ---

void CtrlDeckedit::onDeckChanged(int position) {
    if (!selected_ || !deck_) return;
    const auto card = deck_->getCard(position);
    // The slot is cleared first in every case, so one handler covers a card taken out, put in or
    // replaced. If the slot is now empty, the removal is the whole change.
    selected_->removeSlot(position);
    if (card) {
        if (const auto view = card->getViewObject()) view->toFront();
        if (const auto& record = card->getCardData()) selected_->addCard(*record, position);
    }
    // Each change restarts the delay, so a quick series is saved once, after the last one. Moving
    // a card that changes two slots, for instance, leads to one persistDeck() call.
    if (persistTimer_) lifetime_.cancel(*persistTimer_);
    persistTimer_ = lifetime_.performWithDelay(persistDelayMs, *this, &CtrlDeckedit::persist);
    renewManaText();
    game::tutorial::TutorialManagerV3::getInstance().process();
}

void CtrlDeckedit::persist() {
    // The id is cleared before saving, so persistTimer_ is set only while a save is pending;
    // exit() relies on that.
    persistTimer_.reset();
    if (selected_) game::CardManager::getInstance().persistDeck(*selected_);
}

// --- the viewer ---

void CtrlDeckedit::openViewer(const std::shared_ptr<components::CompCardV3>& card) {
    // Only one viewer is open at a time; a tap on another card replaces the current one.
    removeViewer();
    viewer_ = components::CompCardfullscreenV3::create({});
    if (!viewer_) return;
    viewer_->setCardData(card->getCardData());
    viewer_->scaleUpFrom(card);
    viewer_->enter();
    // The closing callback is guarded by lifetime_, since it captures this and the viewer could
    // call it late.
    util::cardutil::hostFullscreenCard(viewer_, card, "deck_management", lifetime_.guard([this] { removeViewer(); }));
}

void CtrlDeckedit::removeViewer() {
    // viewer_ is emptied before the view is removed, so a nested call during the removal finds
    // nothing left to do. Calling it with no viewer open is harmless.
    const auto viewer = std::exchange(viewer_, nullptr);
    if (const auto view = viewer ? viewer->getViewObject() : nullptr) view->removeSelf();
}

// --- showing and hiding ---

void CtrlDeckedit::fadeIn() {
    // A fade-out still running would pull the same objects back towards zero alpha and hide them
    // at its end.
    tweens_.cancelAll();
    // Visibility has to be restored first, because fadeOut() ends by hiding these objects and
    // alpha alone would not bring them back.
    for (const auto& shown : {manaIcon_.lock(), title_.lock(), deck_ ? deck_->getViewObject() : nullptr,
                              manaBar_ ? manaBar_->getViewObject() : nullptr})
        if (shown) shown->isVisible = true;
    if (const auto view = deck_ ? deck_->getViewObject() : nullptr) {
        platform::transition::Params slide = fade(1, slideMs, platform::transition::easing::outExpo);
        // Position and alpha share one tween, so the deck arrives and becomes opaque together.
        slide.to.push_back({Property::y, shownY_});
        tweens_.to(view, std::move(slide));
    }
    for (const auto& faded : {manaIcon_.lock(), title_.lock(), manaBar_ ? manaBar_->getViewObject() : nullptr})
        if (faded) tweens_.to(faded, fade(1, fadeMs, platform::transition::easing::linear));
}

void CtrlDeckedit::fadeOut(std::function<void()> onDone) {
    tweens_.cancelAll();
    for (const auto& faded : {manaIcon_.lock(), title_.lock(), manaBar_ ? manaBar_->getViewObject() : nullptr}) {
        if (!faded) continue;
        auto tween = fade(0, fadeMs, platform::transition::easing::outExpo);
        // The object is hidden only when its fade has ended, and through a weak reference, as it
        // may be removed before then.
        tween.onComplete = [weak = std::weak_ptr<platform::display::DisplayObject>(faded)] {
            if (const auto hidden = weak.lock()) hidden->isVisible = false;
        };
        tweens_.to(faded, std::move(tween));
    }
    const auto view = deck_ ? deck_->getViewObject() : nullptr;
    // With no deck to slide there is no tween to wait for, so the callback runs at once and a
    // caller waiting on it is not left hanging.
    if (!view) {
        if (onDone) onDone();
        return;
    }
    platform::transition::Params slide = fade(0, fadeMs, platform::transition::easing::outExpo);
    slide.to.push_back({Property::y, hiddenY_});
    // onDone is tied to the deck's slide, not to the other fades, and runs even if the deck's view
    // has gone by then.
    slide.onComplete = [weak = std::weak_ptr<platform::display::DisplayObject>(view), onDone = std::move(onDone)] {
        if (const auto hidden = weak.lock()) hidden->isVisible = false;
        if (onDone) onDone();
    };
    tweens_.to(view, std::move(slide));
}

// --- lifecycle ---

void CtrlDeckedit::enter() {
    if (!deck_) return;
    deck_->enableManaMaximum(game::UserManager::getInstance().getMaxMana());
    // enter() may be called again without an exit() between; the flag keeps the deck from being
    // subscribed twice, which could handle each change twice.
    if (!listening_) {
        listener_.subscribeTo(*deck_, "deckChanged");
        listening_ = true;
    }
    deck_->enter();
    if (manaBar_) manaBar_->enter();
    // Refreshing on every entry picks up cards, mana and pool size that changed while the editor
    // was closed.
    refresh();
    if (const auto view = deck_->getViewObject()) view->toFront();
}

void CtrlDeckedit::exit() {
    tweens_.cancelAll();
    if (deck_ && listening_) listener_.unsubscribeFrom(*deck_);
    removeViewer();
    if (deck_) deck_->exit();
    if (manaBar_) manaBar_->exit();
    // A save still waiting for its delay is written now instead of being lost. It works after the
    // deck's exit because persist() reads selected_, not the widgets. With no timer set there is
    // nothing unsaved, so a repeated exit() does not save again.
    if (persistTimer_) {
        lifetime_.cancel(*persistTimer_);
        persist();
    }
    listening_ = false;
}

}  // namespace ui::controls
