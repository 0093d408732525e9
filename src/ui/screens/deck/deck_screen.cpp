/*
 * Runs deck editing, training and fusion as three modes over one shared card slider. build() makes
 * the slider, panels and mode buttons once; enter() subscribes to the managers and panels and
 * opens the deck mode, and exit() takes this back. A mode switch, a changed collection or a
 * changed fusion slot ends in refill(), which blends the old cards out and starts a coroutine that
 * feeds the slider the new ones turn by turn. mode_ names the open mode and is empty outside
 * enter() and exit(). Callbacks hold the screen weakly or are tied to its lifetime, since many run
 * long after the call that made them.
 */
#include "ui/screens/deck/deck_screen.h"

#include <algorithm>

#include "game/cardmanager.h"
#include "game/clientstatestore.h"
#include "game/gamefeaturemanager.h"
#include "game/hudmanager.h"
#include "game/tutorial/tutorialmanagerv3.h"
#include "game/usermanager.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/logging/logger.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"
#include "ui/renderer/iconbuttonrenderer.h"
#include "ui/screens/screen_entry.h"
#include "util/cardutil.h"

namespace ui::screens::deck {

namespace {

using components::CompCardV3;
namespace card_parts = components::card_parts;

// Shared by the building code and openingPictures(), so both name the same files.
constexpr const char* backdropImage = "assets/gfx/nosheet_backgrounds/fullscreen_background.jpg";
constexpr const char* sliderImage = "assets/gfx/nosheet_backgrounds/fight_cardbackground01.jpg";
constexpr const char* ornamentImages[] = {"assets/gfx/hud/commons/ornaments/ornament01.png",
                                          "assets/gfx/hud/commons/ornaments/ornament02.png"};

// The pictures of the screen's largest images as it opens: its backdrops and ornaments, its panels'
// slots, frames and price buttons, the cards' stats overlay and glow frame, and the training and
// fusion shines, one of each image file.
std::vector<std::string> openingPictures() {
    return {backdropImage,
            sliderImage,
            ornamentImages[0],
            controls::CtrlEnhance::slotImage,
            "assets/gfx/hud/popupframe/smallframe/info_1.png",
            "assets/gfx/hud/commons/hud_bigbutton03_fill.png",
            "assets/gfx/hud/cardframe/cardstatsoverlay.png",
            "assets/gfx/hud/popupframe/blue_glow_frame/glowblue_nineframe01.png",
            "assets/gfx/hud/quest/fx_glow/glow02/fx_glow03.png",
            "assets/gfx/hud/quest/resultanimations/enhance/parts/hud_enhance01.png",
            "assets/gfx/hud/quest/resultanimations/enhance/blur/hud_enhance.png",
            "assets/gfx/hud/quest/resultanimations/evolve/parts/hud_evolve01.png",
            "assets/gfx/hud/quest/resultanimations/evolve/blur/hud_evolve.png"};
}

qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("DECKSCREEN"); }

// What sets one mode button apart from the others; off becomes its icon and on its glow picture.
struct ModeLook {
    const char* layout;
    const char* eventid;
    const char* helpId;
    const char* tutorialId;
    const char* off;
    const char* on;
};

// Any name other than enhance or evolve gets the look of the deck mode, so a misspelt mode shows
// up as a second deck button.
ModeLook lookOf(const std::string& mode) {
    if (mode == "enhance")
        return {"deckModification.enhanceModeButton", "scene_deck_enhance_button", "deck_enhance", "deck_enhance_mode_button",
                "assets/gfx/hud/deckedit/enhance_off.png", "assets/gfx/hud/deckedit/enhance_on.png"};
    if (mode == "evolve")
        return {"deckModification.evolveModeButton", "scene_deck_evolve_button", "deck_evolve", "deck_evolve_mode_button",
                "assets/gfx/hud/deckedit/fusion_off.png", "assets/gfx/hud/deckedit/fusion_on.png"};
    return {"deckModification.deckModeButton", "scene_deck_deckedit_button", "deck_deck", "deck_deck_mode_button",
            "assets/gfx/hud/deckedit/deckedit_off.png", "assets/gfx/hud/deckedit/deckedit_on.png"};
}

// The client-state keys that mark fresh unlocks the screen shows once.
std::vector<std::string> unlockKeys() {
    // Slot keys carry the prefix unlock_ (unlock_cardslot1 and so on), while the two mode keys are
    // the bare feature names that lockModeButton() looks up.
    std::vector<std::string> keys;
    for (int i = 1; i <= game::Deck::slotCount; ++i) keys.push_back("unlock_cardslot" + std::to_string(i));
    keys.emplace_back("enhance");
    keys.emplace_back("evolve");
    return keys;
}

// Null and a stored false both mean that no fresh unlock is waiting.
bool isSet(const Value& value) { return !value.is_null() && value != false; }

// Takes the popup weakly so that a callback stored in the popup can close it without keeping it
// alive. Nothing happens once the popup or its view has gone.
template <typename Popup>
void removePopup(const std::weak_ptr<Popup>& weak) {
    if (const auto popup = weak.lock())
        if (const auto view = popup->getViewObject()) view->removeSelf();
}

}  // namespace

// self_ has to be set before build(), because the handlers made there copy it; a copy of an empty
// weak pointer would never find the screen. The constructor cannot do this, as no shared pointer
// exists yet while it runs.
std::shared_ptr<DeckScreen> DeckScreen::create() {
    auto screen = std::make_shared<DeckScreen>();
    screen->self_ = screen;
    screen->build();
    return screen;
}

// --- building ---

void DeckScreen::build() {
    lifetime_.bindTo(*this);
    // Turns a getter into a method that yields null once the screen has gone. The panel getters
    // below also answer null outside their own mode, so getEnhanceSlot gives null while the fusion
    // panel is open, whatever lies on the training slot.
    const auto answer = [weak = self_](auto getter) {
        return [weak, getter](const Value&) {
            const auto self = weak.lock();
            return self ? getter(*self) : Value();
        };
    };
    methods["getSubContext"] = answer([](DeckScreen& s) { return s.mode_ ? Value(*s.mode_) : Value(); });
    methods["getEnhanceSlot"] = answer([](DeckScreen& s) { return s.mode_ == "enhance" ? s.enhance_->getEnhanceSlot() : Value(); });
    methods["getMaxManaOnSacrificeStack"] =
        answer([](DeckScreen& s) { return s.mode_ == "enhance" ? Value(s.enhance_->getMaxManaOnSacrificeStack()) : Value(); });
    methods["getEvolveSlotLeft"] = answer([](DeckScreen& s) { return s.mode_ == "evolve" ? s.evolve_->getEvolveSlotLeft() : Value(); });
    methods["getEvolveSlotRight"] =
        answer([](DeckScreen& s) { return s.mode_ == "evolve" ? s.evolve_->getEvolveSlotRight() : Value(); });
    methods["getSacrificeStack"] = answer([](DeckScreen& s) { return s.mode_ == "enhance" ? s.enhance_->getSacrificeStack() : Value(); });

    const auto root = card_parts::container(getView(), "quest.center", std::string(backdropImage), 1.25);
    // Without a root the slider, panels and listeners stay unset, which is why later code must
    // test each of them before use.
    if (!root) return;
    root_ = root;
    const auto backdrop = card_parts::container(root, "default.center");
    if (const auto image = card_parts::container(backdrop, "deckModification.cardSlider", std::string(sliderImage)))
        image->setWidgetId("helpId", "deck_lowercardslot");
    dragndrop_ = common::DragNDrop::getInstance(std::string(path));
    buildWorkingLayer(root);
    card_parts::container(root, "deckModification.ornament", std::string(ornamentImages[0]));
    card_parts::container(root, "deckModification.ornament2", std::string(ornamentImages[1]));

    if (dragndrop_) {
        const auto layer = dragndrop_->getViewObject();
        getView()->insert(layer);  // above the root, gone with the screen
        layer->x = layer->y = 0;
    }
    // Rests until switchMode() activates it for the time in which one panel fades out and the next
    // comes in.
    catcher_ = components::CompClickCatcher::create({.parent = getView()});
    if (catcher_) catcher_->enter();
    buildListeners();
    // A strong reference in the screen's own hook would keep the screen alive. Since destroy()
    // goes through exit(), a screen whose view is removed without a prior exit() still drops its
    // subscriptions.
    addRemovalHook([weak = self_] {
        if (const auto self = weak.lock()) self->destroy();
    });
}

void DeckScreen::buildWorkingLayer(const pellux::widgets::WidgetPtr& root) {
    const auto layer = card_parts::container(root, "default.center");
    if (!layer) return;
    layer_ = layer;
    slider_ = components::CompCardslider2::create(
        {.parent = layer, .layout = "deckModification.cardSlider", .eventid = "deck_slider", .tutorialId = "deck_slider"});
    // The slider calls build when it needs a widget and gets null after the screen has gone.
    // Pieces and cards are two kinds because makeSliderCard() gives their widgets different
    // options.
    if (slider_)
        slider_->setCardMaker({.build = [weak = self_](const game::CardPtr& record) {
                                   const auto self = weak.lock();
                                   return self ? self->makeSliderCard(record) : nullptr;
                               },
                               .kind = [](const game::CardPtr& record) {
                                   return std::string(qvlib::member(*record, "isCardPiece") == true ? "piece" : "card");
                               }});
    // One scheduler runs both the job that fills the slider and the one that counts fusion pairs.
    scheduler_ = qvlib::utils::ThreadManager::create();
    scheduler_->start();
    deckedit_ = controls::CtrlDeckedit::create({.parent = layer});
    // Has to follow the creation of the deck panel, whose slots it reads.
    listenToLockedSlots();
    enhance_ = controls::CtrlEnhance::create({.parent = layer});
    evolve_ = controls::CtrlEvolve::create({.parent = layer});
    buildModeStrip(layer);
    // The panels and the strip stand behind the slider.
    if (const auto strip = strip_.lock()) strip->toBack();
    // Each call goes behind the one before it, so counted from the rear the order ends up as
    // evolve, enhance, deckedit, strip.
    for (const auto& view : {deckedit_ ? deckedit_->getViewObject() : nullptr, enhance_ ? enhance_->getViewObject() : nullptr,
                             evolve_ ? evolve_->getViewObject() : nullptr})
        if (view) view->toBack();
}

void DeckScreen::buildModeStrip(const platform::display::GroupPtr& layer) {
    const auto strip = card_parts::container(layer, "deckModification.modeStripe", std::string("assets/gfx/hud/commons/seperator_big.png"));
    if (!strip) return;
    strip_ = strip;
    for (auto& entry : buttons_) {
        const ModeLook look = lookOf(entry.mode);
        auto options = std::make_shared<pellux::widgets::WidgetOptions>();
        options->parent = strip;
        options->data = {{"layout", look.layout},
                         {"eventid", look.eventid},
                         {"helpId", look.helpId},
                         {"tutorialId", look.tutorialId},
                         {"borderImg", "assets/gfx/hud/commons/hud_quadbutton_02_frame.png"},
                         {"fillImg", "assets/gfx/hud/commons/hud_quadbutton_02_fill.png"},
                         {"activeIcn", look.off},
                         {"glowImg", look.on},
                         {"beganSound", "ui_button_circular"}};
        options->renderer = &renderer::iconbuttonrenderer;
        // The handler keeps its own copy of the mode name. A tap on the mode that is already open
        // is dropped by switchMode().
        options->cb = lifetime_.guard([this, mode = std::string(entry.mode)](pellux::widgets::WidgetOptions&) { switchMode(mode); });
        entry.button = pellux::widgets::Ui::createButton(options);
    }
    // The indexes depend on the order of buttons_: 1 is enhance and 2 is evolve. The deck mode has
    // no lock.
    lockModeButton(buttons_[1], "enhance");
    lockModeButton(buttons_[2], "evolve");
    if (const auto fusion = buttons_[2].button.lock()) {
        // The badge is a child of the fusion button, so it is hidden along with it while the mode
        // is locked. It starts invisible and appears when updateBadge() finds at least one pair.
        badge_ = components::CompButtonBadge::create({.layout = "deckModification.evolveModeButtonBadge", .parent = fusion});
        if (badge_) badge_->setInvisible();
    }
}

// Covers the button with a lock picture in two cases: the feature is still locked, or it is
// unlocked but its client-state key is still set. In the second case the lock breaks open at once.
// An unlocked feature without a set key leaves the button as it is.
void DeckScreen::lockModeButton(ModeButton& entry, const std::string& feature) {
    const auto button = entry.button.lock();
    if (!button) return;
    const bool locked = !game::GameFeatureManager::getInstance().isGameFeatureUnlocked(feature);
    const bool fresh = !locked && isSet(game::ClientStateStore::getInstance().get(feature));
    if (!locked && !fresh) return;
    // Hidden and locked in both cases; for a fresh unlock crackOpen() brings the button back.
    button->hide();
    button->lock();
    // The picture takes the button's own layout and so covers the same place. It hangs on the
    // strip, not on the button, because a hidden parent would hide it too.
    entry.lock = card_parts::container(strip_.lock(), lookOf(entry.mode).layout, std::string(lockImage));
    if (fresh) {
        crackOpen(entry);
        return;
    }
    // A tap on the lock tells the level that opens the mode.
    if (const auto lock = entry.lock.lock()) {
        lock->addTapListener([open = lifetime_.guard([this, feature] { openLockedPopup(feature); })](
                                 const platform::display::TapEvent&) {
            open();
            return true;
        });
    }
}

// A tap on a deck slot that is still locked tells the level that opens it.
void DeckScreen::listenToLockedSlots() {
    const auto deck = deckedit_ ? deckedit_->getDeck() : nullptr;
    if (!deck) return;
    for (int i = 1; i <= game::Deck::slotCount; ++i) {
        const auto slot = deck->getCardSlotComponent(i);
        // Slots that are open now need no listener; those that open later are handled by the test
        // inside the tap handler.
        const auto view = slot && slot->isSlotLocked() ? slot->getViewObject() : nullptr;
        if (!view) continue;
        // The slot is captured weakly, as its own view stores this listener and a strong pointer
        // would make a cycle.
        view->addTapListener([weak = std::weak_ptr<components::CompCardslot>(slot),
                              open = lifetime_.guard([this, i] { openLockedPopup("cardslot" + std::to_string(i)); })](
                                 const platform::display::TapEvent&) {
            const auto held = weak.lock();
            // The slot may have opened since the listener was added. Returning false then leaves
            // the tap to others instead of swallowing it.
            if (!held || !held->isSlotLocked()) return false;
            open();
            return true;
        });
    }
}

void DeckScreen::openLockedPopup(const std::string& feature) {
    // One popup at a time: a second tap does nothing while the first popup lives. The weak pointer
    // empties itself when the popup is freed, so no flag has to be reset. The feature is a mode
    // name or a slot name such as cardslot3.
    if (lockedPopup_.lock()) return;
    const Value message = server::MetadataManager::getInstance().getLockedFeatureMessages(feature);
    const auto popup = components::popups::CompNotAvailablePopup::create(
        {.layout = "default.center",
         .headerTxt = qvlib::stringField(message, "title"),
         .mainTxt = qvlib::stringField(message, "text"),
         .callback = lifetime_.guard([this] { removePopup(lockedPopup_); }),
         .parent = root_.lock()});
    if (!popup) return;
    lockedPopup_ = popup;
    popup->enter();
}

void DeckScreen::crackOpen(ModeButton& entry) {
    const auto lock = entry.lock.lock();
    const auto crack = effects::FxCrack::create({strip_.lock()});
    // Built before the checks so that every path can use it. It copies the weak handles rather
    // than referring to the entry, and so copes with a lock or button that has gone by the time
    // the effect ends.
    const auto open = lifetime_.guard([weakLock = entry.lock, weakButton = entry.button] {
        if (const auto image = weakLock.lock()) image->hide();
        if (const auto button = weakButton.lock()) {
            button->unlock();
            button->show();
        }
    });
    // With no lock picture or no effect the button opens immediately, so a failed image cannot
    // leave an unlocked mode out of reach.
    if (!lock || !crack) return open();
    cracks_.push_back(crack);
    crack->start(lock, lock->contentHeight(), open);
}

// Installs the handlers but subscribes to nothing: enter() connects managers and panels,
// makeSliderCard() connects each card. A handler's key is the event name followed by Handler, so
// cardsUpdated arrives at cardsUpdatedHandler; a key that does not match is never called.
void DeckScreen::buildListeners() {
    managers_.setHandler("cardsUpdatedHandler", lifetime_.guard([this](qvlib::EventDispatcher&, const Value&) {
        // The widgets on show may stand for cards the player no longer holds, so taps are ignored
        // until fill() hands over the first card of the new list.
        tapsAllowed_ = false;
        // The closed panels are updated too, since they may hold cards that have changed.
        forEachPanel([this](const std::string& mode) {
            if (mode == "deckedit" && deckedit_) deckedit_->updateComponents();
            if (mode == "enhance" && enhance_) enhance_->updateComponents();
            if (mode == "evolve" && evolve_) evolve_->updateComponents();
        });
        countPairsSoon();
        if (mode_) refill(*mode_);
    }));
    // Piece counts feed the slider's list, so a refill is enough and the panels and the badge are
    // left alone.
    managers_.setHandler("cardPiecesUpdatedHandler", lifetime_.guard([this](qvlib::EventDispatcher&, const Value&) {
        if (mode_) refill(*mode_);
    }));
    cards_.setHandler("cardClickedHandler", lifetime_.guard([this](qvlib::EventDispatcher& sender, const Value&) {
        // The event brings a bare dispatcher reference; builtCard() turns it into an owning
        // pointer, or null for a sender that is not among the live cards.
        if (const auto card = builtCard(sender)) onCardClicked(card);
    }));
    cards_.setHandler("cardDragedHandler", lifetime_.guard([this](qvlib::EventDispatcher& sender, const Value& data) {
        if (const auto card = builtCard(sender)) onCardDragged(card, qvlib::member(data, "success") == true);
    }));
    // enter() subscribes the fusion panel alone to this event: a card placed on a slot narrows the
    // slider to its partners, and clearing the slots widens it again.
    panels_.setHandler("cardOnSlotChangedHandler", lifetime_.guard([this](qvlib::EventDispatcher&, const Value&) {
        if (mode_) refill(*mode_);
    }));
    // Cards cannot be dragged out of the slider from the start of a training until it has
    // finished.
    panels_.setHandler("enhancedStartedHandler", lifetime_.guard([this](qvlib::EventDispatcher&, const Value&) {
        if (slider_) slider_->disableDragAndDrop();
    }));
    panels_.setHandler("enhancedFinishedHandler", lifetime_.guard([this](qvlib::EventDispatcher&, const Value&) {
        if (slider_) slider_->enableDragAndDrop();
    }));
}

pellux::widgets::ButtonPtr DeckScreen::modeButton(const std::string& mode) const {
    for (const auto& entry : buttons_)
        if (entry.mode == mode) return entry.button.lock();
    return nullptr;
}

// Null for a mode that was already open when the strip was built, and after the picture has gone.
pellux::widgets::WidgetPtr DeckScreen::lockOf(const std::string& mode) const {
    for (const auto& entry : buttons_)
        if (entry.mode == mode) return entry.lock.lock();
    return nullptr;
}

void DeckScreen::updateBadge() {
    if (!badge_) return;
    if (game::CardManager::getInstance().getFuseCount() > 0) badge_->setVisible();
    else badge_->setInvisible();
}

// Counting the pairs walks the whole collection, so it waits for the scheduler's next turn rather
// than lengthen the opening tick; the badge shows a few frames later, while the screen fades in.
void DeckScreen::countPairsSoon() {
    // Without a scheduler the count happens right here.
    if (!scheduler_) return updateBadge();
    // A job still waiting is replaced, so several collection changes in quick succession lead to
    // one count.
    if (badgeJob_) scheduler_->abortCoroutine(badgeJob_);
    // The weak pointer is a parameter, not a capture: the lambda object dies at the end of this
    // statement, and a coroutine that read its captures later would touch freed memory. Parameters
    // are copied into the coroutine's own frame.
    badgeJob_ = std::make_shared<qvlib::utils::Coroutine>([](std::weak_ptr<DeckScreen> weak) -> qvlib::utils::Coroutine {
        if (const auto self = weak.lock()) self->updateBadge();
        co_return;
    }(self_));
    scheduler_->addCoroutine(badgeJob_);
}

// --- the panels ---

void DeckScreen::forEachPanel(const std::function<void(const std::string& mode)>& step) {
    for (const auto& entry : buttons_) step(entry.mode);
}

// Callers pass nodnd as true for a panel that is not open, false for the one being opened and
// leave it empty in refresh().
void DeckScreen::panelUpdate(const std::string& mode, std::optional<bool> nodnd, bool checkCards) {
    // The exchange reads and clears the flag in one step. In enter() the flag is true, so the
    // first deckedit update passes false as its last field and the cards are not built twice; with
    // the flag cleared, later updates pass true.
    if (mode == "deckedit" && deckedit_)
        deckedit_->update(controls::CtrlDeckedit::Params{nodnd, checkCards, !std::exchange(deckeditEntered_, false)});
    if (mode == "enhance" && enhance_) enhance_->update(controls::CtrlModePanel::Params{nodnd, checkCards});
    if (mode == "evolve" && evolve_) evolve_->update(controls::CtrlModePanel::Params{nodnd, checkCards});
}

void DeckScreen::panelFadeIn(const std::string& mode) {
    if (mode == "deckedit" && deckedit_) deckedit_->fadeIn();
    if (mode == "enhance" && enhance_) enhance_->fadeIn();
    if (mode == "evolve" && evolve_) evolve_->fadeIn();
}

void DeckScreen::panelFadeOut(const std::string& mode, std::function<void()> onDone) {
    if (mode == "deckedit" && deckedit_) return deckedit_->fadeOut(std::move(onDone));
    if (mode == "enhance" && enhance_) return enhance_->fadeOut(std::move(onDone));
    if (mode == "evolve" && evolve_) return evolve_->fadeOut(std::move(onDone));
    // A missing panel still reports that it is done; otherwise switchMode() would wait for good,
    // with the next panel unseen and the click catcher active.
    if (onDone) onDone();
}

// Opens a mode and closes the one before it. mode_ keeps naming the old mode until near the end,
// so the steps before that take the new one from the parameter.
void DeckScreen::switchMode(const std::string& mode) {
    if (mode_ == mode) return;
    // The panel being left gets its nodnd update before the fade starts.
    if (mode_) panelUpdate(*mode_, true);
    for (const auto& entry : buttons_) {
        const auto button = entry.button.lock();
        if (!button) continue;
        if (entry.mode == mode) button->highLightOn();
        else button->highLightOff();
    }
    if (mode_ && catcher_) {
        // The empty callback makes the catcher swallow taps while the panels change; the end of
        // the fade-out switches it off again.
        catcher_->update({.callback = [] {}, .active = true});
        panelFadeOut(*mode_, lifetime_.guard([this, mode] {
            panelFadeIn(mode);
            if (catcher_) catcher_->setActive(false);
        }));
    } else {
        // On the first switch after enter() there is no old panel to fade out, so the new one
        // comes in directly.
        panelFadeIn(mode);
    }
    // Does not wait for the fade: the new panel is brought up to date while the old one is still
    // disappearing.
    panelUpdate(mode, false, true);
    if (const auto layer = layer_.lock()) layer->toFront();
    refill(mode);
    mode_ = mode;
    // Follows the change of mode_, so whoever asks getSubContext during this call is told the new
    // mode.
    if (slider_ && slider_->getNumberOfCards() == 0) game::tutorial::TutorialManagerV3::getInstance().process();
}

// --- the slider's cards ---

void DeckScreen::abortFill() {
    // Aborting matters before the slider is emptied, because a job left running would go on adding
    // cards of the old list. With no job this merely clears the handle.
    if (fillJob_ && scheduler_) scheduler_->abortCoroutine(fillJob_);
    fillJob_ = nullptr;
}

// Replaces the slider's cards in two stages: the old ones blend out, then the callback destroys
// them and starts a new fill job. The mode is passed in because switchMode() calls this before it
// changes mode_.
void DeckScreen::refill(const std::string& mode) {
    if (!slider_) return;
    abortFill();
    ModeCards from;
    // The training panel's cards are read before the blend, the deck and the fusion slots after
    // it, so the latter two include changes made while the cards fade.
    if (mode == "enhance" && enhance_) from.remaining = enhance_->getAllRemainingCards();
    slider_->blendCardsOut(lifetime_.guard([this, mode, taken = std::move(from)] {
        // Captures are const inside the lambda, so a copy is needed to add the deck or slot cards
        // and to move the whole into the job.
        ModeCards from = taken;
        // A second abort, as another refill may have started its own job between the call and the
        // end of the blend; two jobs would mix their cards in one slider.
        abortFill();
        // The widgets of cards since dragged into a slot stay there.
        slider_->destroyAllCards();
        // Drops the entries of widgets that were just freed. A card dragged into a slot is still
        // alive and keeps its entry, so its taps continue to find it.
        std::erase_if(built_, [](const auto& weak) { return weak.expired(); });
        game::tutorial::TutorialManagerV3::getInstance().process();
        if (mode == "deckedit" && deckedit_) from.deck = deckedit_->getSelectedDeck();
        if (mode == "evolve" && evolve_) from.onFusionSlots = evolve_->getCardsOnSlots();
        fillJob_ = std::make_shared<qvlib::utils::Coroutine>(fill(self_, mode, std::move(from)));
        if (scheduler_) scheduler_->addCoroutine(fillJob_);
        slider_->setOffset(refillOffset);
    }));
    slider_->refreshSlider();
}

// The job gathers the mode's cards in its first turn, puts them into the card order over the
// following turns, reading the order fields of a slice of them a turn and then sorting a share a
// turn (a large collection takes longer than a frame for either), then hands the slider one record
// a turn: it builds widgets only for the cards near its arc.
qvlib::utils::Coroutine DeckScreen::fill(std::weak_ptr<DeckScreen> weak, std::string mode, ModeCards from) {
    std::vector<game::CardPtr> unsorted = unsortedSliderCards(mode, from);
    // Lets go of the gathered lists, which would otherwise stay in the coroutine's frame until the
    // last card is handed over.
    from = {};
    co_yield {};
    game::CardOrder order;
    order.reserve(unsorted.size());
    for (std::size_t index = 0; index < unsorted.size(); ++index) {
        order.add(std::move(unsorted[index]));
        // Pauses after each full slice. With a slice of 50, a list of 120 cards would pause after
        // the 50th and the 100th, and the last 20 would run straight on into the sorting.
        if ((index + 1) % orderedPerTurn == 0) co_yield {};
    }
    unsorted = {};
    while (!order.sortSome(sortedPerTurn)) co_yield {};
    const std::vector<game::CardPtr> cards = order.take();
    for (const auto& record : cards) {
        {
            // The strong pointer lives in this inner block so that it is released before the
            // pause; held across it, a waiting job would keep a closed screen alive.
            const auto self = weak.lock();
            // Ends the job quietly when the screen or its slider has gone between two turns.
            if (!self || !self->slider_) co_return;
            self->tapsAllowed_ = true;
            self->slider_->addCardRecord(record);
        }
        co_yield {};
    }
}

// Called back by the slider for records that need a widget, so it may run at any time while the
// slider lives. Null when there is no root or the card cannot be made.
std::shared_ptr<CompCardV3> DeckScreen::makeSliderCard(const game::CardPtr& record) {
    const auto root = root_.lock();
    if (!root) return nullptr;
    Value options = {{"stats", true}, {"showArrows", true}, {"deckIcon", true}, {"tutorialIdPrefix", "slider_"}};
    if (qvlib::member(*record, "isCardPiece") == true) options.update({{"cardPiece", true}, {"pieceOverlay", true}});
    const auto card = CompCardV3::create(options, root);
    if (!card) return nullptr;
    card->update(record);
    cards_.subscribeTo(*card, "cardClicked");
    cards_.subscribeTo(*card, "cardDraged");
    // Kept weakly: this list serves to recognise event senders and does not own the cards, so
    // destroying the slider's widgets really frees them.
    built_.push_back(card);
    card->enter();
    return card;
}

// Compares addresses, as the sender is known by reference only. The shared pointer it returns
// keeps the card alive while its event is handled.
std::shared_ptr<CompCardV3> DeckScreen::builtCard(const qvlib::EventDispatcher& sender) const {
    for (const auto& weak : built_)
        if (const auto card = weak.lock(); card && card.get() == &sender) return card;
    return nullptr;
}

// --- taps, pieces and prices ---

void DeckScreen::removeViewer() {
    // Comes first so that closing a viewer that is still growing also gives the back key free
    // again.
    releaseAssemblyBackKey();
    // viewer_ is emptied before the view is removed, so a nested call during the removal finds
    // nothing left to do.
    const auto viewer = std::exchange(viewer_, nullptr);
    if (const auto view = viewer ? viewer->getViewObject() : nullptr) view->removeSelf();
}

void DeckScreen::onCardClicked(const std::shared_ptr<CompCardV3>& card) {
    if (!tapsAllowed_) return;
    // At most one fullscreen card is open: a new tap closes the one before it.
    removeViewer();
    const bool piece = card->getDragNDropType() == "cardpiece";
    // The viewer hangs in the HUD's effects group, outside this screen's view, so it does not
    // vanish with the screen; exit() has to remove it.
    viewer_ = components::CompCardfullscreenV3::create(
        {.parent = game::HudManager::getInstance().getFXGroup(), .cardPiece = piece});
    if (!viewer_) return;
    viewer_->setCardData(card->getCardData());
    viewer_->scaleUpFrom(card);
    viewer_->enter();
    util::cardutil::hostFullscreenCard(viewer_, card, "deck_management", lifetime_.guard([this] { removeViewer(); }));
}

void DeckScreen::onCardDragged(const std::shared_ptr<CompCardV3>& card, bool success) {
    // A piece dropped where nothing took it is read as a wish to assemble the card. A failed drag
    // of a full card has no consequence here.
    if (!success && card->getDragNDropType() == "cardpiece") offerAssembly(card);
}

// The popup opens even while piece assembly is locked, but then with a different text, and a yes
// leads to nothing.
void DeckScreen::offerAssembly(const std::shared_ptr<CompCardV3>& card) {
    const bool allowed = game::GameFeatureManager::getInstance().isGameFeatureUnlocked("cardpieces");
    const auto popup = components::CompPieceAssembleMoneyPopup::create({.parent = root_}, allowed);
    if (!popup) return;
    piecePopup_ = popup;
    popup->getViewObject()->toFront();
    popup->enter();
    const std::weak_ptr<components::CompPieceAssembleMoneyPopup> weakPopup = popup;
    auto& back = common::BackButtonManager::getInstance();
    // The popup can close through the back key or through its answer. Each path removes it and
    // pops this entry once, which keeps the back stack level.
    back.pushCustomFn(lifetime_.guard([weakPopup] {
        removePopup(weakPopup);
        common::BackButtonManager::getInstance().popFn();
    }));
    popup->update(card->getCardData(), _T(allowed ? pieceText : pieceShortText),
                  lifetime_.guard([this, weakPopup, allowed, weakCard = std::weak_ptr<CompCardV3>(card)](bool yes) {
                      removePopup(weakPopup);
                      common::BackButtonManager::getInstance().popFn();
                      // The card may have been destroyed by a refill while the popup was open; a
                      // yes then just closes the popup.
                      const auto piece = weakCard.lock();
                      if (yes && allowed && piece) assemble(piece);
                  }));
}

// Opens the piece in the fullscreen viewer and starts the assembly once the viewer has grown to
// full size.
void DeckScreen::assemble(const std::shared_ptr<CompCardV3>& card) {
    const auto& record = card->getCardData();
    const Value templateId = record ? qvlib::member(*record, "card_template_id") : Value();
    // Three outcomes: empty means the template has no price and nothing happens, false means too
    // few gems and leads to the gems popup, true goes ahead.
    const auto payable = util::cardutil::canPayAssembly(templateId);
    if (!payable) {
        logger().warn("no assembly price for card template " + templateId.dump() + ", nothing assembled");
        return;
    }
    if (!*payable) return openNotEnoughGems();
    removeViewer();
    viewer_ = components::CompCardfullscreenV3::create(
        {.parent = game::HudManager::getInstance().getFXGroup(), .cardPiece = true, .onlyZoomButton = false});
    if (!viewer_) return;
    if (const auto view = viewer_->getViewObject()) view->toFront();
    viewer_->setCardData(record);
    viewer_->enter();
    // Until the viewer has grown and the assembly runs, neither its button nor the back key acts.
    viewer_->completeBtnOff();
    // The blocking entry must come off exactly once. The flag records that it is there, and
    // whichever comes first, the end of the growth or removeViewer(), takes it away.
    common::BackButtonManager::getInstance().pushNopFn();
    assemblyHoldsBackKey_ = true;
    util::cardutil::hostFullscreenCard(viewer_, util::cardutil::closeCardAndFadeOut, util::cardutil::closeCardAndFadeOut,
                                       "deck_management", lifetime_.guard([this] { removeViewer(); }));
    // The viewer is captured weakly because it may store this callback itself, and a strong
    // pointer would then keep it alive. The back key is released after the assembly has been
    // started.
    viewer_->scaleUpFrom(card, lifetime_.guard([this, grown = std::weak_ptr(viewer_)] {
        util::cardutil::completeFullscreenCardAndAnimate(grown.lock(), nullptr, "deck_management");
        releaseAssemblyBackKey();
    }));
}

void DeckScreen::releaseAssemblyBackKey() {
    // Reading and clearing the flag together makes repeated calls harmless: the end of the growth
    // pops the entry, and a later removeViewer() finds false and leaves the entries of others
    // alone.
    if (!std::exchange(assemblyHoldsBackKey_, false)) return;
    common::BackButtonManager::getInstance().popFn();
}

void DeckScreen::openNotEnoughGems() {
    using Popup = components::CompNotEnoughGemsPopup;
    const auto popup = Popup::create({.parent = root_});
    if (!popup) return;
    gemsPopup_ = popup;
    const std::weak_ptr<Popup> weakPopup = popup;
    // The listener belongs to the popup's view and lasts as long as it does, so nothing has to
    // unsubscribe. Its handlers use the popup alone and not the screen, hence no guard.
    auto listener = std::make_shared<qvlib::EventListener>();
    listener->setHandler(std::string(Popup::eventName) + "_okHandler", [weakPopup](qvlib::EventDispatcher&, const Value&) {
        removePopup(weakPopup);
        common::NavControllerV3::getInstance().pushOverlay(premiumShop);
    });
    listener->setHandler(std::string(Popup::eventName) + "_cancelHandler",
                         [weakPopup](qvlib::EventDispatcher&, const Value&) { removePopup(weakPopup); });
    listener->subscribeTo(*popup, std::string(Popup::eventName) + "_ok");
    listener->subscribeTo(*popup, std::string(Popup::eventName) + "_cancel");
    popup->getViewObject()->own(std::move(listener));
    popup->enter();
}

void DeckScreen::onNotEnoughCoins(const Value& data, const controls::CtrlModePanel::PayWithGems& cbOk) {
    auto& user = game::UserManager::getInstance();
    // The coin balance is noted as the popup opens and handed to cbOk with the price, while the
    // gems are read afresh on ok.
    const double coins = qvlib::numberOr(user.getCoins(), 0);
    const auto popup = components::CompNotEnoughCoinsPopup::create({.parent = root_});
    if (!popup) return;
    coinsPopup_ = popup;
    popup->enter();
    const double gemsNeeded = qvlib::numberOr(qvlib::member(data, "gemsNeeded"), 0);
    const std::weak_ptr<components::CompNotEnoughCoinsPopup> weakPopup = popup;
    popup->show({.gemsNeeded = static_cast<long long>(gemsNeeded),
                 .coinsNeeded = static_cast<long long>(qvlib::numberOr(qvlib::member(data, "coinsNeeded"), 0)),
                 .evolve = qvlib::member(data, "evolve") == true,
                 .okCb = lifetime_.guard([this, weakPopup, coins, gemsNeeded, cbOk] {
                     removePopup(weakPopup);
                     // With a price of 30 gems, a player holding 30 pays through cbOk; one holding
                     // 25 gets the gems popup instead.
                     if (game::UserManager::getInstance().getGems() >= gemsNeeded) {
                         if (cbOk) cbOk(coins, gemsNeeded);
                         return;
                     }
                     openNotEnoughGems();
                 }),
                 .cancelCb = [weakPopup] { removePopup(weakPopup); }});
}

// --- lifecycle ---

void DeckScreen::enter() {
    entered_ = true;
    popOnBackKey(lifetime_);
    if (dragndrop_) dragndrop_->enter();
    if (slider_) slider_->enter();
    if (scheduler_) scheduler_->enter();
    if (deckedit_) deckedit_->enter();
    // The deck panel's enter built its deck cards; the first mode switch below need not again.
    deckeditEntered_ = true;
    if (enhance_) enhance_->enter();
    if (evolve_) evolve_->enter();
    countPairsSoon();
    showHudFor("deck");
    auto& hud = game::HudManager::getInstance();
    hud.updateBackBtn();
    switchMode("deckedit");
    // Clears the flag even if no deckedit update consumed it, so that a later update does not skip
    // the cards by mistake.
    deckeditEntered_ = false;
    // The two panels that stay closed get the same nodnd value as a panel that is being left.
    panelUpdate("enhance", true);
    panelUpdate("evolve", true);
    // Subscribing after the first switch means that an event sent during the steps above does not
    // start a second refill.
    managers_.subscribeTo(game::CardManager::getInstance(), "cardsUpdated");
    managers_.subscribeTo(game::UserManager::getInstance(), "cardPiecesUpdated");
    const auto coinsShort = lifetime_.guard([this](const Value& shortage, const controls::CtrlModePanel::PayWithGems& cbOk) {
        onNotEnoughCoins(shortage, cbOk);
    });
    if (evolve_) {
        panels_.subscribeTo(*evolve_, "cardOnSlotChanged");
        evolve_->onNotEnoughCoins = coinsShort;
    }
    if (enhance_) {
        enhance_->onNotEnoughCoins = coinsShort;
        panels_.subscribeTo(*enhance_, "enhancedFinished");
        panels_.subscribeTo(*enhance_, "enhancedStarted");
    }
    if (const auto strip = strip_.lock()) strip->toBack();
    for (const auto& view : {deckedit_ ? deckedit_->getViewObject() : nullptr, enhance_ ? enhance_->getViewObject() : nullptr,
                             evolve_ ? evolve_->getViewObject() : nullptr})
        if (view) view->toBack();
    // The panels and the menu bar have read the fresh unlocks: each shows once.
    auto& clientState = game::ClientStateStore::getInstance();
    // The mode buttons read these keys in build(), so clearing them here does not cost them the
    // breaking lock. Keys that are already null are not written again.
    for (const auto& key : unlockKeys())
        if (!clientState.get(key).is_null()) clientState.set(key, Value());
    hud.update();
    common::NavControllerV3::getInstance().allowOverlays();
}

// Brings back the HUD and updates the open panel without refilling the slider, whose cards stay as
// they are.
void DeckScreen::refresh() {
    common::NavControllerV3::getInstance().allowOverlays();
    auto& hud = game::HudManager::getInstance();
    hud.showHud();
    hud.unlockHud();
    hud.setHighlightButton({"deck"});
    hud.updateBackBtn();
    if (mode_) panelUpdate(*mode_, std::nullopt);
}

void DeckScreen::exit() {
    // destroy() calls this again after a normal exit. Without the check, the second run would pop
    // a back key entry that belongs to another screen.
    if (!entered_) return;
    entered_ = false;
    if (dragndrop_) dragndrop_->exit();
    if (slider_) slider_->exit();
    if (scheduler_) scheduler_->exit();
    if (deckedit_) deckedit_->exit();
    if (enhance_) enhance_->exit();
    if (evolve_) evolve_->exit();
    if (catcher_) catcher_->exit();
    // Needed for the next enter(): with the old value kept, switchMode() would take deckedit as
    // already open and do nothing, or fade out a panel from the last visit.
    mode_.reset();
    removeViewer();
    managers_.unsubscribeFrom(game::CardManager::getInstance());
    managers_.unsubscribeFrom(game::UserManager::getInstance());
    // The cast of a null panel stays null and is skipped. The deck panel is absent because enter()
    // neither subscribes to it nor gives it a coin callback.
    for (const auto& panel : {std::static_pointer_cast<controls::CtrlModePanel>(enhance_),
                              std::static_pointer_cast<controls::CtrlModePanel>(evolve_)}) {
        if (!panel) continue;
        panels_.unsubscribeFrom(*panel);
        panel->onNotEnoughCoins = nullptr;
    }
    // Removes the screen's own back key entry. removeViewer() ran before, so the blocking entry of
    // an unfinished assembly no longer lies on top of it.
    common::BackButtonManager::getInstance().popFn();
}

void DeckScreen::destroy() {
    // The order matters: exit() still uses the scheduler, and abortFill() needs it to stop the
    // job, so it is destroyed last.
    exit();
    abortFill();
    if (scheduler_) scheduler_->destroy();
}

void registerScreens() {
    // The factory ignores its arguments and builds a new screen for each request.
    common::ScreenRegistry::getInstance().add(DeckScreen::path, [](const Value&, const common::ScreenCallbacks&) {
        return DeckScreen::create();
    });
    // Handed over at registration, so the picture list is known before a deck screen exists.
    common::ScreenRegistry::getInstance().setPictures(DeckScreen::path, openingPictures());
}

}  // namespace ui::screens::deck
