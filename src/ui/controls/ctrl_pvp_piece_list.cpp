/*
 * Fills a tab of numbered slots with the player's card pieces and runs what starts there: hunting
 * an opponent, buying a random piece and viewing a card. Changes to the pieces lead to
 * queueRebuild, which hands a coroutine to the screen's thread manager; that coroutine clears the
 * slots and fills them again from the user record. A hunt joins the backend's answer with a
 * minimum delay in synchronizer_ before it shows an opponent or offers assembly. Two click
 * catchers, one in the tab and one in the screen, block taps during parts of these flows.
 * Callbacks hold the controller weakly, because its view owns it.
 */
#include "ui/controls/ctrl_pvp_piece_list.h"

#include <algorithm>
#include <cmath>

#include "game/cardmanager.h"
#include "game/gamefeaturemanager.h"
#include "game/hudmanager.h"
#include "game/pricemanager.h"
#include "game/promotionmanager.h"
#include "game/usermanager.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/transition/easing.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "server/server.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/components/card_decoration.h"
#include "ui/renderer/iconbuttonrenderer.h"
#include "ui/renderer/labeledbuttonrenderer.h"
#include "util/cardutil.h"
#include "util/util.h"

namespace ui::controls {

namespace {

using components::CompCardV3;
using components::CompCardfullscreenV3;
using pellux::widgets::ButtonPtr;
using pellux::widgets::WidgetPtr;
using qvlib::member;

constexpr const char* slotImage = "assets/gfx/hud/deckedit/cardslot01.png";
constexpr const char* frameImage = "assets/gfx/hud/commons/hud_quadbutton_02_frame.png";
constexpr const char* badgeImage = "assets/gfx/hud/shop/shop_special01.png";
constexpr const char* pressSound = "ui_button_circular";
// Added to the slot's whole width, not to each side; the height below works the same way.
constexpr double glowExtraWidth = 15;
constexpr double glowExtraHeight = 18;

qvlib::logging::Logger& pvpPieceListLogger() { return qvlib::logging::getLogger("PVPPIECELIST"); }
using server::backend;
game::HudManager& hud() { return game::HudManager::getInstance(); }
void playEffect(const char* name) { qvlib::audio::AudioEngine::getInstance().playEffect(name); }
common::NavControllerV3& nav() { return common::NavControllerV3::getInstance(); }

// Slots count from 1 in the layout: "cardPos" and 3 give "pvpLanding.cardPos3". The vector index
// is one less.
std::string numbered(const char* layout, int slot) { return std::string("pvpLanding.") + layout + std::to_string(slot); }

// A missing card or strength counts as 0.
double strengthOf(const game::CardPtr& card) { return card ? qvlib::numberOr(member(*card, "strength"), 0) : 0; }

void setBlocked(const std::shared_ptr<components::CompClickCatcher>& blocker, bool active) {
    if (blocker) blocker->setActive(active);
}

// Made inactive and with an empty callback: once active it swallows taps and does nothing else.
std::shared_ptr<components::CompClickCatcher> blockerIn(const platform::display::GroupPtr& parent) {
    if (!parent) return nullptr;
    return components::CompClickCatcher::create({.parent = parent}, {.callback = [] {}, .active = false});
}

// The popups are held weakly here, so one that is already gone is simply skipped, and the stored
// pointer needs no reset.
template <typename Popup>
void removeObject(const std::weak_ptr<Popup>& popup) {
    if (const auto shown = popup.lock()) util::safeRemoveObject(shown->getViewObject());
}

}  // namespace

// Null gives the default silently, and another non-number gives it with a warning. Numbers are
// rounded down first: 2.9 becomes 2, while 0.5 becomes 0 and is raised to 1. The range is checked
// while the value is still a double, so a huge number is not cast to int.
int CtrlPvpPieceList::slotCountOf(const Value& configured) {
    if (!configured.is_number()) {
        if (!configured.is_null()) pvpPieceListLogger().warn("the card-piece slot count is no number:", configured.dump());
        return defaultSlots;
    }
    const double wanted = std::floor(configured.get<double>());
    if (wanted < 1 || wanted > maxSlots) {
        pvpPieceListLogger().warn("the card-piece slot count", configured.dump(), "is cut to the layout's 1 to", maxSlots);
        return wanted < 1 ? 1 : maxSlots;
    }
    return static_cast<int>(wanted);
}

// Nulls go first so that they take no slot. The stable sort keeps equal strengths in the order
// given: strengths 10, null, 30, 10 with two slots leave 30 and the first 10. A negative slot
// count acts as 0.
std::vector<game::CardPtr> CtrlPvpPieceList::shownPieces(std::vector<game::CardPtr> pieces, int slots) {
    std::erase(pieces, nullptr);
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const game::CardPtr& a, const game::CardPtr& b) { return strengthOf(a) > strengthOf(b); });
    if (static_cast<int>(pieces.size()) > slots) pieces.resize(std::max(slots, 0));
    return pieces;
}

// Turns a price factor into the saving: 0.75 gives "25%", and 0.755 is a saving of 24.5 and rounds
// up to "25%". The negated comparison also turns away NaN, so a factor of 1 or more and an
// unusable one both give no text.
std::optional<std::string> CtrlPvpPieceList::savingText(double factor) {
    if (!(factor < 1)) return std::nullopt;
    // A small allowance keeps 24.5 from reading as 24.4999….
    const double percent = std::floor((1 - factor) * 100 + 0.5 + 1e-9);
    return std::to_string(static_cast<long long>(percent)) + "%";
}

std::shared_ptr<CtrlPvpPieceList> CtrlPvpPieceList::create(const Params& params) {
    const auto parent = params.parent.lock();
    const auto scene = params.sceneGroup.lock();
    if (!parent || !scene || params.threadManager.expired()) {
        pvpPieceListLogger().error("The pieces tab needs a parent, the screen's view and the screen's thread manager");
        return nullptr;
    }
    const auto view = components::card_parts::container(parent, params.layout);
    if (!view) return nullptr;
    const auto controller = view->own(std::shared_ptr<CtrlPvpPieceList>(new CtrlPvpPieceList()));
    // Set before the slots and buttons are made, because their callbacks copy self_ when they are
    // created.
    controller->self_ = controller;
    controller->view_ = view;
    controller->scene_ = scene;
    controller->threads_ = params.threadManager;
    controller->lifetime_.bindTo(*view);
    controller->buildSlots();
    controller->tabBlocker_ = blockerIn(controller->view());
    controller->screenBlocker_ = blockerIn(scene);
    // The screen blocker lives in the screen's view; it goes with the tab.
    view->addRemovalHook([blocker = std::weak_ptr(controller->screenBlocker_)] {
        if (const auto shown = blocker.lock()) util::safeRemoveObject(shown->getViewObject());
    });
    util::destroyOnRemoval(*view, controller);
    return controller;
}

// Null when the view is gone or is no group; callers that need the group must check.
platform::display::GroupPtr CtrlPvpPieceList::view() const {
    return std::dynamic_pointer_cast<platform::display::Group>(getViewObject());
}

// --- slots ---

// Each slot is a place at its layout entry holding the slot picture, drawn at the size of the
// card it shows, and the glow around it; the card widget comes on top.
void CtrlPvpPieceList::buildSlots() {
    // The number of slots is settled once, here; later rebuilds refill the same places.
    const int count = slotCountOf(server::MetadataManager::getInstance().getMaxCardPieceCount());
    const auto cardSize = components::card_parts::layoutSize(CompCardV3::imageLayout);
    const double width = cardSize.width * cardXScale;
    const double height = cardSize.height * cardYScale;
    const Value centred = {{"x", 0}, {"y", 0}, {"alignment", "center"}};
    for (int n = 1; n <= count; ++n) {
        Slot slot;
        const auto place = std::dynamic_pointer_cast<platform::display::Group>(
            components::card_parts::container(view(), numbered("cardPos", n)));
        slot.place = place;
        if (const auto image = components::card_parts::container(place, centred, std::string(slotImage));
            image && image->contentWidth() > 0 && image->contentHeight() > 0) {
            // Stretches the picture to the card's size: a picture 200 wide for a slot 150 wide
            // gets xScale 0.75. The size check above also rules out a division by zero.
            image->xScale = width / image->contentWidth();
            image->yScale = height / image->contentHeight();
        }
        if (place)
            slot.glow = effects::FxCardGlow::createBlue(
                {.parent = place, .width = width + glowExtraWidth, .height = height + glowExtraHeight});
        // Added even when its place could not be made, so slot n stays at index n - 1.
        slots_.push_back(std::move(slot));
    }
}

void CtrlPvpPieceList::queueRebuild() {
    const auto threads = threads_.lock();
    if (!threads) return;
    // Requests made before the coroutine runs merge into one. Nothing is lost, because rebuild
    // reads the user record only when it runs.
    if (isRebuildQueued()) return;
    // The weak pointer is a parameter, not a capture: parameters are copied into the coroutine's
    // frame, while captures would die with the lambda object at the end of this statement.
    rebuilding_ = std::make_shared<qvlib::utils::Coroutine>([](std::weak_ptr<CtrlPvpPieceList> weak) -> qvlib::utils::Coroutine {
        if (const auto self = weak.lock()) self->rebuild();
        co_return;
    }(self_));
    threads->addCoroutine(rebuilding_);
}

bool CtrlPvpPieceList::isRebuildQueued() const {
    const auto threads = threads_.lock();
    // The coroutine has no waiting point of its own, so "suspended" means it has yet to run. Once
    // it has finished, a new one can be queued.
    return rebuilding_ && threads && threads->statusOf(rebuilding_) == "suspended";
}

// Place, picture and glow stay; only what rebuild makes is removed. buttons_ lists the hunt, buy
// and add buttons together, so the slots merely forget theirs, and the badge goes with the add
// button it sits on.
void CtrlPvpPieceList::clearSlots() {
    for (Slot& slot : slots_) {
        if (const auto card = slot.card.lock()) util::safeRemoveObject(card->getViewObject());
        slot.card.reset();
        slot.hunt.reset();
        slot.buy.reset();
    }
    for (const auto& weak : buttons_)
        if (const auto shown = weak.lock()) util::safeRemoveObject(shown);
    buttons_.clear();
    addButton_.reset();
    badge_.reset();
    savingLabel_.reset();
}

void CtrlPvpPieceList::rebuild() {
    clearSlots();
    std::vector<game::CardPtr> pieces;
    const auto& cards = game::CardManager::getInstance();
    const auto& metadata = server::MetadataManager::getInstance();
    // Kept in a named value, because items() only refers to the object it walks through and a
    // temporary would be gone too early.
    const Value held = game::UserManager::getInstance().getCardPieces();
    for (const auto& [templateId, count] : held.items()) {
        // Such pieces stay in the user record; they are just left out of the tab.
        if (!metadata.getCardTemplate(templateId)) {
            pvpPieceListLogger().warn("pieces of card template", templateId, "that the game data lacks are not shown");
            continue;
        }
        pieces.push_back(cards.createEnemyCard({{"card_template_id", templateId}}));
    }
    const auto shown = shownPieces(std::move(pieces), slotCount());
    for (std::size_t i = 0; i < shown.size(); ++i) fillSlot(static_cast<int>(i) + 1, shown[i]);
    // With 3 pieces in 5 slots, slots 1 to 3 are filled and the buy buttons begin at 4. With every
    // slot filled there is no buy button, add button or badge.
    if (static_cast<int>(shown.size()) < slotCount()) addBuyButtons(static_cast<int>(shown.size()) + 1);
}

// `n` counts from 1 and must lie within the slots, since it is used as an index unchecked.
void CtrlPvpPieceList::fillSlot(int n, const game::CardPtr& card) {
    Slot& slot = slots_[n - 1];
    const auto place = slot.place.lock();
    const auto widget = CompCardV3::create({{"cardPiece", true}, {"pieceOverlay", true}}, place);
    if (widget) {
        widget->update(card);
        if (const auto shown = widget->getViewObject()) {
            shown->xScale = cardXScale;
            shown->yScale = cardYScale;
        }
        widget->enter();
        slot.card = widget;
        // One listener serves all slots, so setting this handler again for each slot replaces it
        // with an equal one; the sender tells which card was tapped.
        listener_.setHandler("cardClickedHandler", [weak = self_](qvlib::EventDispatcher& sender, const Value&) {
            const auto self = weak.lock();
            auto* tapped = dynamic_cast<CompCardV3*>(&sender);
            if (!self || !tapped) return;
            // Finds the shared pointer that belongs to the tapped card, and ignores a card that no
            // slot holds any more.
            for (const Slot& each : self->slots_)
                if (const auto card = each.card.lock(); card.get() == tapped) return self->openSlotViewer(card);
        });
        listener_.subscribeTo(*widget, "cardClicked");
    }
    const std::string eventid = "pvp_click_slot_button_" + std::to_string(n);
    // Made even when the card widget failed; a press then finds no card data in hunt() and does
    // nothing.
    slot.hunt = button(numbered("buttonPos", n),
                       {{"fillImg", "assets/gfx/hud/commons/hud_quadbutton_02_fill.png"},
                        {"activeIcn", "assets/gfx/hud/icons/fight_icon_active.png"},
                        {"eventid", eventid},
                        {"helpId", "pvplanding_pieces_attack_for_piece"},
                        {"tutorialId", "pvplanding_pieces_attack_for_piece"}},
                       [weak = self_, n] {
                           // Passes the slot number, not the card, so the press acts on whatever
                           // the slot holds by then.
                           if (const auto self = weak.lock()) self->hunt(n);
                       });
}

// Expects at least one free slot, which rebuild checks; `firstFree` also picks the place of the
// add button.
void CtrlPvpPieceList::addBuyButtons(int firstFree) {
    const auto buy = [weak = self_] {
        if (const auto self = weak.lock()) self->purchase();
    };
    for (int n = firstFree; n <= slotCount(); ++n) {
        Value look = {{"fillImg", "assets/gfx/hud/commons/hud_quadbutton_02_fill_shop.png"},
                      {"lockImg", "assets/gfx/hud/commons/hud_quadbutton_02_fill_inactive.png"},
                      {"activeIcn", "assets/gfx/hud/icons/getcardpiece_icon.png"},
                      {"inactiveIcn", "assets/gfx/hud/icons/getcardpiece_icon_grey.png"}};
        // Only one button may carry this id, so the first free slot gets it.
        if (n == firstFree) look["helpId"] = "pvplanding_pieces_buy_piece";
        const auto made = button(numbered("buttonPos", n), std::move(look), buy);
        slots_[n - 1].buy = made;
        // Only the first free slot sells: with slots 4 and 5 free, 4 can be pressed and 5 is
        // locked.
        if (made && n != firstFree) made->lock();
    }
    auto options = std::make_shared<pellux::widgets::WidgetOptions>();
    options->parent = view();
    options->data = {{"layout", numbered("addButtonPos", firstFree)},
                     {"img", "assets/gfx/hud/icons/addcard_icon.png"},
                     {"beganSound", pressSound}};
    options->renderer = &renderer::labeledbuttonrenderer;
    options->cb = [buy](pellux::widgets::WidgetOptions&) { buy(); };
    const auto add = pellux::widgets::Ui::createButton(options);
    if (!add) return;
    addButton_ = add;
    // Listed with the other buttons so that clearSlots removes it.
    buttons_.push_back(add);
    addDiscountBadge(add);
}

void CtrlPvpPieceList::addDiscountBadge(const ButtonPtr& add) {
    const auto saving = savingText(game::PromotionManager::getInstance().getCardPieceDiscount());
    if (!saving) return;
    // A child of the add button, so it needs no removal of its own.
    const auto badge = components::card_parts::container(add, "pvpLanding.premiumBatch", std::string(badgeImage));
    if (!badge) return;
    badge_ = badge;
    const auto group = std::dynamic_pointer_cast<platform::display::Group>(badge);
    components::card_parts::label(group, "pvpLanding.topSpecialOfferLabel", "shopSpecialOfferSmall", {{"txt", _T("save")}});
    savingLabel_ = components::card_parts::label(group, "pvpLanding.bottomSpecialOfferLabel", "shopSpecialOffer", {{"txt", *saving}});
    // The starting scale has to be in place before the tween, which names only the end values.
    badge->xScale = badgeStartScale;
    badge->yScale = badgeStartScale;
    platform::transition::Params grow;
    grow.time = badgeMs;
    grow.easing = platform::transition::easing::outElastic;
    grow.to = {{platform::transition::Property::xScale, badgeScale}, {platform::transition::Property::yScale, badgeScale}};
    lifetime_.to(badge, std::move(grow));
}

ButtonPtr CtrlPvpPieceList::button(const std::string& layout, Value look, std::function<void()> onPress) {
    auto options = std::make_shared<pellux::widgets::WidgetOptions>();
    options->parent = view();
    // These three entries are written last and replace whatever the caller's look holds under the
    // same names.
    look["layout"] = layout;
    look["borderImg"] = frameImage;
    look["beganSound"] = pressSound;
    options->data = std::move(look);
    options->renderer = &renderer::iconbuttonrenderer;
    options->cb = [onPress = std::move(onPress)](pellux::widgets::WidgetOptions&) { onPress(); };
    const auto made = pellux::widgets::Ui::createButton(options);
    // Being listed here is what gets the button removed at the next rebuild.
    if (made) buttons_.push_back(made);
    return made;
}

// Slots count from 1, and any number outside the range gives null. The glow lookup relies on the
// same rule: selected_ at 0 means no slot, so stopGlow then does nothing.
std::shared_ptr<CompCardV3> CtrlPvpPieceList::cardAt(int slot) const {
    return slot >= 1 && slot <= slotCount() ? slots_[slot - 1].card.lock() : nullptr;
}
ButtonPtr CtrlPvpPieceList::huntButton(int slot) const {
    return slot >= 1 && slot <= slotCount() ? slots_[slot - 1].hunt.lock() : nullptr;
}
ButtonPtr CtrlPvpPieceList::buyButton(int slot) const {
    return slot >= 1 && slot <= slotCount() ? slots_[slot - 1].buy.lock() : nullptr;
}
std::shared_ptr<effects::FxCardGlow> CtrlPvpPieceList::glowAt(int slot) const {
    // Returned without a lock, because the slot itself keeps the glow alive across rebuilds.
    return slot >= 1 && slot <= slotCount() ? slots_[slot - 1].glow : nullptr;
}

// --- lifecycle ---

void CtrlPvpPieceList::refresh() {
    // Besides rebuilding, this gives back the HUD and the screen, which a purchase may have
    // blocked.
    stopGlow();
    hud().unlockHud();
    setBlocked(screenBlocker_, false);
    queueRebuild();
}

void CtrlPvpPieceList::refreshInternal() {
    stopGlow();
    // Cleared after stopGlow, which finds the pulsing glow through selected_. Unlike refresh, this
    // leaves the HUD lock and the screen blocker alone.
    selected_ = 0;
    queueRebuild();
}

void CtrlPvpPieceList::enter() {
    // Entering the blockers does not activate them; that is left to the flows.
    if (tabBlocker_) tabBlocker_->enter();
    if (screenBlocker_) screenBlocker_->enter();
    listenToBackend();
}

void CtrlPvpPieceList::exit() {
    // Drops the pending minimum delay and the running fades. The steps below check their own flag
    // or pointer, so exit also works when nothing is under way or when it runs twice.
    lifetime_.cancelAll();
    abortWaiting();
    releaseBackKey();
    leaveBackend();
    removeViewer();
}

void CtrlPvpPieceList::listenToBackend() {
    // Keeps a second enter() from subscribing twice, which could have one answer handled twice.
    if (subscribed_) return;
    const std::weak_ptr<CtrlPvpPieceList> weak = self_;
    listener_.setHandler("cardPieceEnemyReceivedHandler", [weak](qvlib::EventDispatcher&, const Value& message) {
        if (const auto self = weak.lock()) self->onEnemyAnswer(message);
    });
    listener_.setHandler("boughtCardPieceHandler", [weak](qvlib::EventDispatcher&, const Value& message) {
        if (const auto self = weak.lock()) self->onBought(message);
    });
    listener_.subscribeTo(backend(), "cardPieceEnemyReceived");
    listener_.subscribeTo(backend(), "boughtCardPiece");
    subscribed_ = true;
}

void CtrlPvpPieceList::leaveBackend() {
    if (!subscribed_) return;
    listener_.unsubscribeFrom(backend(), "cardPieceEnemyReceived");
    listener_.unsubscribeFrom(backend(), "boughtCardPiece");
    subscribed_ = false;
}

void CtrlPvpPieceList::startWaiting(const char* text) {
    hud().scheduleWaitingIndicator(waitingDelayMs, _T(text));
    waiting_ = true;
}

void CtrlPvpPieceList::abortWaiting() {
    // The HUD is shared, so only an indicator scheduled by this controller is ended here.
    if (!waiting_) return;
    waiting_ = false;
    hud().abortWaitingIndicator();
}

void CtrlPvpPieceList::holdBackKey() {
    // However often the flows ask, one entry is pushed, and releaseBackKey pops it once. An
    // unmatched pop would take away another owner's entry.
    if (backHeld_) return;
    common::BackButtonManager::getInstance().pushNopFn();
    backHeld_ = true;
}

void CtrlPvpPieceList::releaseBackKey() {
    if (!backHeld_) return;
    backHeld_ = false;
    common::BackButtonManager::getInstance().popFn();
}

void CtrlPvpPieceList::fadeIn(const WidgetPtr& object) {
    if (!object) return;
    // Set at once, so the object is not seen at full alpha before the tween begins.
    object->alpha = 0;
    platform::transition::Params fade;
    fade.time = popupFadeMs;
    fade.to = {{platform::transition::Property::alpha, 1}};
    lifetime_.to(object, std::move(fade));
}

// --- the hunt ---

void CtrlPvpPieceList::select(int slot) {
    // Comes before selected_ changes, or the former slot would go on pulsing.
    stopGlow();
    selected_ = slot;
    if (const auto glow = glowAt(slot)) glow->startGlowPulse();
}

void CtrlPvpPieceList::stopGlow() {
    if (const auto glow = glowAt(selected_); glow && glow->isPulsing()) glow->stopGlowPulse();
}

void CtrlPvpPieceList::hunt(int slot) {
    const auto card = cardAt(slot);
    const game::CardPtr data = card ? card->getCardData() : nullptr;
    if (!data) return;
    const Value templateId = member(*data, "card_template_id");
    // Blocks the tab before either way onward; assembleAtOnce lifts it again at its start, a hunt
    // only once its result is handled.
    setBlocked(tabBlocker_, true);
    const double needed = qvlib::numberOr(member(*data, "pieces"), 0);
    // A missing piece count reads as 0, and without the first test any stock would then pass as
    // complete. With 10 needed, 10 held pieces assemble and 9 start a hunt.
    if (needed > 0 && game::UserManager::getInstance().getCardPieceCount(templateId) >= needed)
        return assembleAtOnce(templateId);
    startWaiting(huntWaitingText);
    // Remembered for the steps that come later: the assembly offer when the answer names no piece,
    // the reroll and the fight.
    hunted_ = templateId;
    // Resets the synchronizer before the request goes out, so that an early answer is not wiped.
    awaitResult();
    select(slot);
    backend().requestCardPieceEnemy(templateId);
}

// Complete pieces assemble at once once the price is covered; otherwise the way to the shop.
void CtrlPvpPieceList::assembleAtOnce(const Value& templateId) {
    setBlocked(tabBlocker_, false);
    // Three outcomes: no value ends here without an action, false leads to the gem shop, and true
    // goes on to assemble.
    const auto payable = util::cardutil::canPayAssembly(templateId);
    if (!payable) return;
    if (!*payable) {
        util::cardutil::offerGemShop(scene(), nullptr);
        return;
    }
    playEffect("card_assemble");
    game::CardManager::getInstance().assembleCardPieces(templateId, false, context);
    // The record has changed, so the slots must be filled again.
    queueRebuild();
}

// The result shows once the answer is there and the minimum delay has passed.
void CtrlPvpPieceList::awaitResult() {
    // Clears the marks and the callback of an earlier hunt; otherwise its marks could complete
    // this one too soon.
    synchronizer_.reset();
    synchronizer_.resetCallback();
    lifetime_.performWithDelay(resultDelayMs, *this, &CtrlPvpPieceList::minimumDelayPassed);
}

void CtrlPvpPieceList::minimumDelayPassed() { synchronizer_.set("ui"); }

void CtrlPvpPieceList::onEnemyAnswer(const Value& message) {
    abortWaiting();
    // Stored before "server" is marked, so it is in place if that mark completes the pair. If the
    // answer comes before the delay is over, the "ui" mark from minimumDelayPassed completes it
    // instead.
    synchronizer_.setCallback([weak = self_, message] {
        const auto self = weak.lock();
        if (!self) return;
        self->synchronizer_.resetCallback();
        self->showHuntResult(message);
    });
    synchronizer_.set("server");
}

void CtrlPvpPieceList::showHuntResult(const Value& message) {
    const Value& enemies = member(message, "enemies");
    if (!enemies.is_array()) pvpPieceListLogger().warn("the hunt's answer holds no list of opponents:", message.dump());
    // A non-empty list wins. An empty list and a malformed one both go on to the assembly offer,
    // the latter after a warning.
    if (enemies.is_array() && !enemies.empty()) return showOpponent(message);
    const Value& piece = member(message, "piece");
    if (!piece.is_null() && !server::MetadataManager::getInstance().getCardTemplate(piece))
        pvpPieceListLogger().warn("the hunt's answer names card template", piece.dump(), "that the game data lacks");
    // Without a piece in the answer, the offer is for the template that was hunted. A template
    // unknown to the game data is logged, but the offer is still made.
    offerAssembly(piece.is_null() ? hunted_ : piece);
}

void CtrlPvpPieceList::offerAssembly(const Value& templateId) {
    // Decides both the popup's form and its text; while the feature is locked, even a yes merely
    // closes the popup.
    const bool allowed = game::GameFeatureManager::getInstance().isGameFeatureUnlocked("cardpieces");
    const auto popup = components::CompPieceAssembleMoneyPopup::create({.parent = scene()}, allowed);
    if (!popup) {
        // No popup means no answer that could end the hunt later, so the tab and the glow are
        // released here.
        setBlocked(tabBlocker_, false);
        stopGlow();
        return;
    }
    assemblyPopup_ = popup;
    popup->enter();
    const game::CardPtr piece = game::CardManager::getInstance().createEnemyCard({{"card_template_id", templateId}});
    popup->update(piece, _T(allowed ? noOpponentText : noOpponentShortText), [weak = self_, allowed, piece](bool yes) {
        const auto self = weak.lock();
        if (!self) return;
        if (yes && allowed) {
            // The glow keeps pulsing in this case, because the viewer grows out of the slot; it
            // stops when the viewer has closed.
            self->assembleInViewer(piece);
        } else {
            self->stopGlow();
        }
        setBlocked(self->tabBlocker_, false);
        // The popup goes last, after all steps that its answer sets off.
        removeObject(self->assemblyPopup_);
    });
    fadeIn(popup->getViewObject());
}

void CtrlPvpPieceList::assembleInViewer(const game::CardPtr& piece) {
    // The hunted slot's card, from which the viewer grows. It is looked up before the viewer is
    // made.
    const auto source = cardAt(selected_);
    const auto viewer = newViewer(piece);
    if (!viewer) return;
    const std::weak_ptr<CtrlPvpPieceList> weak = self_;
    const auto closed = [weak] {
        if (const auto self = weak.lock()) {
            self->stopGlow();
            self->removeViewer();
            self->queueRebuild();
        }
    };
    util::cardutil::hostFullscreenCard(viewer, util::cardutil::closeCardAndFadeOut, util::cardutil::closeCardAndFadeOut,
                                       context, closed);
    // Held just while the viewer grows; the callback below releases it before the assembly begins.
    holdBackKey();
    viewer->scaleUpFrom(source, [weak] {
        const auto self = weak.lock();
        if (!self) return;
        self->releaseBackKey();
        // The assembly starts only after the growing has ended, and the rebuild follows when it
        // reports back, so the slots show the new stock.
        util::cardutil::completeFullscreenCardAndAnimate(self->viewer_, [weak] {
            if (const auto shown = weak.lock()) shown->queueRebuild();
        }, context);
    });
}

void CtrlPvpPieceList::showOpponent(const Value& message) {
    // Removes the popup of an earlier opponent first, so two are not shown together.
    removeInfoPopup();
    // Only the first opponent is used; showHuntResult has made sure there is one. It is a copy,
    // because the fight handler keeps it after the message is gone.
    const Value enemy = member(message, "enemies")[0];
    const auto popup = CtrlEnemyinfoPopup::create(
        {.parent = scene(), .userData = enemy, .showNextEnemyBtn = member(message, "nextEnemy") == true, .showFightBtn = true});
    if (!popup) {
        // Gives the tab back, since no popup button will do it.
        setBlocked(tabBlocker_, false);
        stopGlow();
        return;
    }
    infoPopup_ = popup;
    // Setting a handler again replaces the former one, so after a reroll the fight button leads to
    // the new opponent.
    const std::weak_ptr<CtrlPvpPieceList> weak = self_;
    popupListener_.setHandler("closeBtnPressedHandler", [weak](qvlib::EventDispatcher&, const Value&) {
        const auto self = weak.lock();
        if (!self) return;
        setBlocked(self->tabBlocker_, false);
        self->stopGlow();
        self->removeInfoPopup();
    });
    popupListener_.setHandler("fightBtnPressedHandler", [weak, enemy](qvlib::EventDispatcher&, const Value&) {
        const auto self = weak.lock();
        if (!self) return;
        setBlocked(self->tabBlocker_, false);
        self->stopGlow();
        // The popup is gone before the next screen opens, while `enemy` lives on in the handler's
        // own copy.
        self->removeInfoPopup();
        nav().pushScreen(preparePath, {{"notStackableScreen", true}, {"data", enemy}, {"cardPieceId", self->hunted_}});
    });
    popupListener_.setHandler("newEnemyBtnPressedHandler", [weak](qvlib::EventDispatcher&, const Value&) {
        const auto self = weak.lock();
        if (!self) return;
        setBlocked(self->tabBlocker_, false);
        // The glow is left pulsing on purpose of the flow: the reroll goes on hunting for the same
        // slot.
        self->removeInfoPopup();
        self->reroll();
    });
    for (const char* name : {"closeBtnPressed", "fightBtnPressed", "newEnemyBtnPressed"}) popupListener_.subscribeTo(*popup, name);
    popup->enter();
    fadeIn(popup->getViewObject());
}

void CtrlPvpPieceList::removeInfoPopup() { removeObject(infoPopup_); }

void CtrlPvpPieceList::reroll() {
    const double cost = qvlib::numberOr(server::MetadataManager::getInstance().getRematchCost(), 0);
    auto& user = game::UserManager::getInstance();
    // Gems equal to the cost are enough, and a missing cost counts as 0.
    if (user.getGems() < cost) {
        // The slot keeps pulsing until the landing screen refreshes the tab.
        warnGems(rerollGemsText);
        return;
    }
    startWaiting(huntWaitingText);
    // A reroll waits like a first hunt: the same minimum delay and the same join with the answer,
    // for the unchanged hunted_.
    awaitResult();
    backend().rematchCardPieceEnemy(hunted_, cost);
    // Taken locally as soon as the request is out, whereas a bought piece is paid for in onBought,
    // when its answer arrives.
    user.addGems(-cost);
}

void CtrlPvpPieceList::warnGems(const char* text) {
    nav().pushOverlay(warningPath,
                      {{"warningPopup",
                        {{"textBody", _T(text)},
                         {"textButton", _T("Get more")},
                         {"waningImageSrc", "assets/gfx/hud/shop/shop_gems01.png"},
                         {"okBtnIcon", "assets/gfx/hud/icons/hud_gemicon01.png"},
                         {"bigButton", true}}}},
                      {{"okCallback",
                        [] {
                            // The warning is popped before the shop is pushed; the other way round
                            // the pop would close the shop.
                            nav().popOverlay();
                            nav().pushOverlay(shopPath);
                        }},
                       {"cancelCallback", [] { nav().popOverlay(); }}});
    // Needed when coming from onBuyAnswer, where the screen is still blocked from purchase().
    // After a reroll it changes nothing if the blocker is already off.
    setBlocked(screenBlocker_, false);
}

// --- the purchase ---

void CtrlPvpPieceList::purchase() {
    // Blocks the whole screen, not just the tab, until the purchase is refused, falls short of
    // gems or is answered by the backend.
    setBlocked(screenBlocker_, true);
    const auto popup = components::CompBuyRandomCardpiecePopup::create({.parent = scene()});
    if (!popup) {
        // Without a popup no answer will follow, so the screen is freed at once.
        setBlocked(screenBlocker_, false);
        return;
    }
    buyPopup_ = popup;
    popup->enter();
    popup->show(std::to_string(game::pricemanager::getRandomCardPiecePrice()), [weak = self_](bool buy) {
        if (const auto self = weak.lock()) self->onBuyAnswer(buy);
    });
    fadeIn(popup->getViewObject());
}

void CtrlPvpPieceList::onBuyAnswer(bool buy) {
    stopGlow();
    removeObject(buyPopup_);
    // The popup is already removed at this point, whichever way the player answered.
    if (!buy) {
        setBlocked(screenBlocker_, false);
        return;
    }
    const long long price = game::pricemanager::getRandomCardPiecePrice();
    if (game::UserManager::getInstance().getGems() < static_cast<double>(price)) {
        // Returns before anything is locked; warnGems itself frees the screen.
        warnGems(pieceGemsText);
        return;
    }
    // Back key and HUD are held before the request goes out. No gems are taken yet, and onBought
    // undoes all of this.
    holdBackKey();
    hud().lockHud();
    startWaiting(buyWaitingText);
    backend().buyCardPiece(price);
}

// Every answer ends the wait: the indicator, the held back key and the locked HUD. Only an answer
// with a reward goes on to the reveal.
void CtrlPvpPieceList::onBought(const Value& message) {
    hud().unlockHud();
    setBlocked(screenBlocker_, false);
    abortWaiting();
    const Value& reward = member(message, "reward");
    const Value& templateId = member(reward, "card");
    // Both parts are needed: an object as the reward and a card in it. Otherwise neither gems nor
    // pieces change.
    if (!reward.is_object() || templateId.is_null()) {
        pvpPieceListLogger().warn("the bought card piece came without a reward:", message.dump());
        releaseBackKey();
        return;
    }
    auto& user = game::UserManager::getInstance();
    // Paid only now that the reward is known. Gems and piece are booked before the reveal, so any
    // rebuild from here on already counts the new piece.
    user.addGems(-static_cast<double>(game::pricemanager::getRandomCardPiecePrice()));
    user.addCardPiece(templateId, 1);
    const auto reveal = components::RewardComp::create({.parent = view(), .reward = reward});
    if (!reveal) {
        // The piece is already booked, so without a reveal a rebuild is enough to show it.
        releaseBackKey();
        queueRebuild();
        return;
    }
    reveal_ = reveal;
    // The back key stays held through the reveal; revealed() lets it go.
    reveal->enter();
    reveal->start([weak = self_](const std::shared_ptr<CompCardV3>& card) {
        if (const auto self = weak.lock()) self->revealed(card);
    });
}

void CtrlPvpPieceList::revealed(const std::shared_ptr<CompCardV3>& card) {
    releaseBackKey();
    const auto cardView = card ? card->getViewObject() : nullptr;
    // Moves the card into the tab before the reveal is removed, or it would go together with the
    // reveal's view.
    if (const auto group = view(); cardView && group) group->insert(cardView);
    removeObject(reveal_);
    // With no card left to open, the slots are rebuilt straight away; otherwise that waits until
    // the viewer closes.
    if (!cardView) return queueRebuild();
    openRewardViewer(card);
}

// --- the viewers ---

std::shared_ptr<CompCardfullscreenV3> CtrlPvpPieceList::newViewer(const game::CardPtr& card) {
    // There is one viewer at a time, so an earlier one goes first.
    removeViewer();
    // Placed in the HUD's effects group, outside the tab's view, so removing the tab does not take
    // it along; exit() removes it through removeViewer.
    viewer_ = CompCardfullscreenV3::create(
        {.parent = hud().getFXGroup(), .cardPiece = true, .onlyZoomButton = false});
    if (!viewer_) return nullptr;
    if (const auto shown = viewer_->getViewObject()) shown->toFront();
    viewer_->setCardData(card);
    viewer_->enter();
    return viewer_;
}

void CtrlPvpPieceList::removeViewer() {
    // The member is emptied before the view is removed, so a nested call finds nothing to do,
    // while the local pointer keeps the viewer alive to the end.
    const auto viewer = std::exchange(viewer_, nullptr);
    if (viewer) util::safeRemoveObject(viewer->getViewObject());
}

void CtrlPvpPieceList::openSlotViewer(const std::shared_ptr<CompCardV3>& card) {
    const auto viewer = newViewer(card->getCardData());
    if (!viewer) return;
    viewer->scaleUpFrom(card);
    const std::weak_ptr<CtrlPvpPieceList> weak = self_;
    // Wraps a way of closing so that the rebuild is queued before the closing animation starts.
    const auto rebuildFirst = [weak](util::cardutil::Close then) -> util::cardutil::Close {
        return [weak, then](const util::cardutil::Viewer& shown, std::function<void()> done) {
            if (const auto self = weak.lock()) self->queueRebuild();
            then(shown, std::move(done));
        };
    };
    // Shrinks back onto the piece; once the card is assembled the piece is gone and it fades out.
    const auto close = [weak, tapped = std::weak_ptr(card)](const util::cardutil::Viewer& shown, std::function<void()> done) {
        const auto piece = tapped.lock();
        // Compares the card records by identity: as long as viewer and slot show the same record,
        // the viewer can shrink back onto that slot's card.
        if (piece && shown && shown->getCardData() == piece->getCardData())
            return util::cardutil::closeCardAndScaleDown(shown, tapped, std::move(done));
        if (const auto self = weak.lock()) self->queueRebuild();
        util::cardutil::closeCardAndFadeOut(shown, std::move(done));
    };
    // Hands over two ways to close, the second fading out with a rebuild queued. The final
    // callback asks for a rebuild as well; if one is still waiting, the two merge.
    util::cardutil::hostFullscreenCard(viewer, close, rebuildFirst(util::cardutil::closeCardAndFadeOut), context, [weak] {
        if (const auto self = weak.lock()) {
            self->removeViewer();
            self->queueRebuild();
        }
    });
}

void CtrlPvpPieceList::openRewardViewer(const std::shared_ptr<CompCardV3>& card) {
    playEffect("ui_button_card");
    const auto viewer = newViewer(card->getCardData());
    if (!viewer) return;
    // Grows from the won card, which revealed() has just placed in the tab.
    viewer->scaleUpFrom(card);
    const std::weak_ptr<CtrlPvpPieceList> weak = self_;
    const auto close = [weak, won = std::weak_ptr(card)](const util::cardutil::Viewer& shown, std::function<void()> done) {
        playEffect("quest_reward_collect");
        // The won card sits in the tab's view without belonging to a slot, so clearSlots would not
        // find it and it has to be removed here.
        if (const auto piece = won.lock()) util::safeRemoveObject(piece->getViewObject());
        if (const auto self = weak.lock()) self->queueRebuild();
        util::cardutil::closeCardAndFadeOut(shown, std::move(done));
    };
    // The same closing serves both ways, since the won card has no slot to shrink back onto.
    util::cardutil::hostFullscreenCard(viewer, close, close, context, [weak] {
        if (const auto self = weak.lock()) {
            self->removeViewer();
            setBlocked(self->screenBlocker_, false);
        }
    });
}

}  // namespace ui::controls
