/*
 * Holds at most one card widget in a slot view and hands it to and from the card lift and the
 * drag-and-drop container, whose closures reach the slot through weak references. A card stays in
 * `card_` while it is dragged: a cancelled drag only glides it back, a successful one clears it
 * and may bring a replacement in. `putCard` sets no pose, so a placement or a glide follows it.
 * Lock and drag switch together decide whether the slot is registered for drops.
 */
#include "ui/components/comp_cardslot.h"

#include "game/widgetmanager.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"
#include "ui/components/comp_anim_player.h"
#include "ui/components/comp_carddeck.h"
#include "util/util.h"

namespace ui::components {

namespace {

using platform::transition::Property;

// A missing card, missing data or a missing cost counts as 0, so an empty slot adds nothing to the
// budget in `acceptsDropable`.
double manaOf(const std::shared_ptr<CompCardV3>& card) {
    const auto& data = card ? card->getCardData() : nullptr;
    return data ? qvlib::numberOr(qvlib::member(*data, "manaCost"), 0) : 0;
}

}  // namespace

std::shared_ptr<CompCardslot> CompCardslot::create(const Options& options) {
    const auto view = card_parts::container(options.parent, options.layout,
                                            options.withoutBackground ? std::nullopt : std::optional<std::string>(slotImage));
    if (!view) return nullptr;
    // The view owns the slot, which points back only weakly; a strong pointer would keep both
    // alive for good. `self_` must be set before `build`, because the closures made there copy it.
    auto handle = view->own(std::make_shared<CompCardslot>());
    handle->self_ = handle;
    handle->view_ = view;
    handle->build(options);
    return handle;
}

void CompCardslot::build(const Options& options) {
    const auto view = getViewObject();
    lifetime_.bindTo(*view);
    snaps_.bindTo(*view);
    view->eventid = options.eventid;
    layout_ = options.layout;
    locked_ = options.slotLocked;
    dnd_ = !options.nodnd;
    withoutBackground_ = options.withoutBackground;
    if (options.tutorialId.is_string()) game::WidgetManager::getInstance().registerWidget(options.tutorialId.get<std::string>(), view);
    if (!options.helpId.is_null()) view->setWidgetId(game::WidgetManager::helpKind, options.helpId);
    buildContainer();
    lift_.attach({.view = view,
                  .layout = options.layout,
                  .container = container_,
                  .dropBackAllowed = true,
                  .watches = [weak = self_] {
                      // Evaluated at each call, so a later lock, switch or change of card counts
                      // without attaching the lift again.
                      const auto self = weak.lock();
                      return self && self->card_ && self->dnd_ && !self->locked_;
                  },
                  .liftable = [weak = self_] {
                      const auto self = weak.lock();
                      return self ? self->card_ : nullptr;
                  },
                  .beforeLift = [weak = self_] {
                      if (const auto self = weak.lock()) self->settleForLift();
                  }});
    setLockedImage(locked_);
    view->_quorvel_remove = [weak = self_] {
        if (const auto self = weak.lock()) self->destroy();
    };
}

void CompCardslot::buildContainer() {
    container_ = std::make_shared<common::DropContainer>();
    container_->view = view_;
    container_->eventid = getViewObject()->eventid;
    container_->getType = [] { return getType(); };
    container_->getContentQuad = [weak = view_] {
        const auto view = weak.lock();
        return view ? common::quadOf(view->getContentQuad()) : common::ContentQuad{};
    };
    // The deck adds its rules to the check of each of its slots.
    container_->acceptsDropable = [weak = self_](const common::DragItemPtr& item, const common::DropContainer& source) {
        const auto self = weak.lock();
        if (!self) return common::Acceptance{};
        const auto deck = self->deck_.lock();
        return deck ? deck->acceptsInSlot(*self, item, &source) : self->acceptsDropable(item);
    };
    container_->onDragOver = [weak = self_](const common::DragOver& over) {
        if (const auto self = weak.lock()) self->lift_.onDragOver(over);
    };
    container_->onDropedItem = [weak = self_](const common::DragItemPtr& item) {
        const auto self = weak.lock();
        return self ? self->onDropedItem(item) : nullptr;
    };
    container_->dragCancelled = [weak = self_](const common::DragItemPtr&, const Value&) {
        if (const auto self = weak.lock()) self->dragCancelled();
    };
    container_->dragSucceeded = [weak = self_](const common::DragItemPtr& item, const common::DragItemPtr& replacement) {
        if (const auto self = weak.lock()) self->dragSucceeded(item, replacement);
    };
}

void CompCardslot::setLockedImage(bool locked) {
    const auto view = getViewObject();
    if (withoutBackground_ || !view) return;
    card_parts::setImage(view, locked ? lockedImage : slotImage);
    // A new image is drawn in front of everything: it goes back behind the held card, the glow
    // behind it.
    if (const auto image = view->renderer.get("img")) image->toBack();
    if (const auto glow = lift_.glow() ? lift_.glow()->getViewObject() : nullptr) glow->toBack();
}

// --- the held card ---

void CompCardslot::setCard(const std::shared_ptr<CompCardV3>& card, bool snap) {
    if (!card) {
        card_ = nullptr;
        return;
    }
    putCard(card);
    placeAtRest(snap);
}

// Overwrites the held card without giving it back, so a caller that needs it as a replacement must
// keep it first, as `onDropedItem` does.
void CompCardslot::putCard(const std::shared_ptr<CompCardV3>& card) {
    card_ = card;
    const auto view = getViewObject();
    const auto cardView = card->getViewObject();
    if (view && cardView) cardView->changeParent(view);
    card->update();
}

// Without `snap` the pose is written at once, with the layout's image scale worked in: an
// `imgxscale` of 1.2 gives 0.5 * 1.2 = 0.6, and a missing field counts as 1 and gives 0.5.
void CompCardslot::placeAtRest(bool snap) {
    if (snap) return snapCardToPosition();
    const auto cardView = card_ ? card_->getViewObject() : nullptr;
    if (!cardView) return;
    const Value entry = pellux::layouts::LayoutManager::getInstance().getLayout(layout_);
    cardView->x = 0;
    cardView->y = 0;
    cardView->xScale = restScale * qvlib::numberOr(qvlib::member(entry, "imgxscale"), 1);
    cardView->yScale = restScale * qvlib::numberOr(qvlib::member(entry, "imgyscale"), 1);
    cardView->rotation = 0;
    cardView->alpha = 1;
}

void CompCardslot::snapCardToPosition() {
    const auto cardView = card_ ? card_->getViewObject() : nullptr;
    if (!cardView) return;
    platform::transition::Params tween;
    tween.time = snapMs;
    tween.to = {{Property::x, 0},      {Property::y, 0},        {Property::xScale, restScale},
                {Property::yScale, restScale}, {Property::rotation, 0}, {Property::alpha, 1}};
    snaps_.to(cardView, std::move(tween));
}

// Measures the slot picture, or the whole view when there is none. Bounds from 100 to 180 give a
// centre of 140 and a size of 80; without a view all four values are 0.
CompCardslot::CardSize CompCardslot::getCardSize() const {
    const auto view = getViewObject();
    if (!view) return {};
    const auto image = view->renderer.get("img");
    const auto bounds = image ? image->contentBounds() : view->contentBounds();
    return {(bounds.xMin + bounds.xMax) / 2, (bounds.yMin + bounds.yMax) / 2, bounds.width(), bounds.height()};
}

void CompCardslot::update(const Update& params) {
    // An absent field keeps its old value. Registration needs both conditions: unlocking a slot
    // whose drag and drop is off leaves it unregistered.
    if (params.nodnd) dnd_ = !*params.nodnd;
    if (params.slotLocked) locked_ = *params.slotLocked;
    setLockedImage(locked_);
    lift_.setRegistered(!locked_ && dnd_);
}

// --- acceptance ---

common::Acceptance CompCardslot::acceptsDropable(const common::DragItemPtr& item) {
    if (!item || !item->getDragNDropType || item->getDragNDropType() != "card" || locked_) return {};
    const auto card = CompCardV3::fromDragItem(item);
    const auto deck = deck_.lock();
    // The check is skipped without a maximum and for a card the deck already contains. The
    // replaced card gives its mana back: with a maximum of 10 and a held card costing 3 the budget
    // is 13, so a cost of 13 passes and 14 is refused.
    if (manaMaximum_ && !(deck && card && deck->containsCard(card))) {
        const double budget = *manaMaximum_ + manaOf(card_);
        if (manaOf(card) > budget) {
            // The check has side effects: each mana refusal sends the event and starts the glow on
            // the card, besides returning the text and picture that give the reason.
            emitSelf("manaOverflow");
            if (card) card->startGlow("red");
            return {false, {{"text", _T(manaText)}, {"img", manaImage}}};
        }
    }
    return {true, Value()};
}

// --- drag and drop ---

// A glide still running from an earlier drop ends at the rest pose at once.
void CompCardslot::settleForLift() {
    // With no glide running the card is left as it is. Otherwise the end values of
    // `snapCardToPosition` are written by hand, so that the lift starts from the rest pose and not
    // from a point on the way.
    if (snaps_.empty() || !card_) return;
    snaps_.cancelAll();
    if (const auto cardView = card_->getViewObject()) {
        cardView->x = cardView->y = cardView->rotation = 0;
        cardView->xScale = cardView->yScale = restScale;
        cardView->alpha = 1;
    }
}

common::DragItemPtr CompCardslot::onDropedItem(const common::DragItemPtr& item) {
    // Remembered before `card_` is overwritten, and returned as the replacement; null when the
    // slot was empty. An item that yields no card leaves the slot empty, and `cardChanged` is sent
    // all the same.
    const auto replacement = card_;
    const auto card = CompCardV3::fromDragItem(item);
    card_ = nullptr;
    if (card) putCard(card);
    emitSelf("cardChanged");
    snapCardToPosition();
    return replacement ? replacement->asDragItem() : nullptr;
}

void CompCardslot::dragCancelled() { snapCardToPosition(); }

void CompCardslot::dragSucceeded(const common::DragItemPtr& item, const common::DragItemPtr& replacement) {
    if (const auto view = getViewObject()) view->toFront();
    const auto lifted = CompCardV3::fromDragItem(item);
    // Cleared only if the lifted card is still the held one, so this line does not drop a card put
    // in during the drag. In a swap where A leaves and B comes back, `card_` goes from A to null
    // to B, and one `cardChanged` follows.
    if (card_ == lifted) card_ = nullptr;
    if (const auto back = CompCardV3::fromDragItem(replacement)) {
        putCard(back);
        snapCardToPosition();
    }
    emitSelf("cardChanged");
    if (lifted) lifted->update();
}

void CompCardslot::emitSelf(const char* name) { emit(name, {{"name", name}}); }

// --- the unlock ---

void CompCardslot::playUnlockAnimation(std::function<void()> onDone) {
    // Only pictures change here: `locked_` keeps its value, and the slot takes cards only after
    // `update` has unlocked it.
    const auto view = getViewObject();
    if (!view) return;
    const Value centre = {{"x", 0}, {"y", 0}, {"alignment", "center"}};
    const auto cover = card_parts::container(view, centre, std::string(lockedImage));
    const auto source = util::getAnimationSrc(std::string(unlockAnimation));
    const auto player = CompAnimPlayer::create(
        {{"layout", centre}, {"anim_src", source.value_or(unlockAnimation)}, {"speed", unlockSpeed}}, view.get());
    if (player) player->load();
    // The locked picture cracks off; then the animation plays.
    const auto opened = lifetime_.guard([this, weakCover = std::weak_ptr<pellux::widgets::Widget>(cover),
                                         weakPlayer = std::weak_ptr<CompAnimPlayer>(player), onDone = std::move(onDone)] {
        qvlib::audio::AudioEngine::getInstance().playEffect("ui_unlock_slot");
        if (const auto locked = weakCover.lock()) locked->removeSelf();
        const auto animation = weakPlayer.lock();
        if (!animation) {
            if (onDone) onDone();
            return;
        }
        animation->start(lifetime_.guard([weakPlayer, onDone] {
            if (const auto done = weakPlayer.lock())
                if (const auto group = done->getViewObject()) group->removeSelf();
            if (onDone) onDone();
        }));
    });
    // Held in a member so that the effect outlives this call. Without a cover or an effect the
    // second stage runs at once.
    crack_ = cover ? effects::FxCrack::create({view}) : nullptr;
    if (!crack_) return opened();
    crack_->start(cover, card_parts::layoutSize(layout_).height, opened);
}

// --- lifecycle ---

void CompCardslot::enter() {
    if (entered_) return;
    entered_ = true;
    lift_.listen(dnd_ && !locked_);
    if (card_) card_->enter();
}

void CompCardslot::exit() {
    if (!entered_) return;
    snaps_.cancelAll();
    lift_.stop();
    if (card_) card_->exit();
    entered_ = false;
}

void CompCardslot::destroy() {
    // The card is destroyed and forgotten first, so that `exit` does not call it again. For a slot
    // that is not entered, `exit` does nothing.
    if (card_) card_->destroy();
    card_ = nullptr;
    slotId_.reset();
    exit();
}

}  // namespace ui::components
