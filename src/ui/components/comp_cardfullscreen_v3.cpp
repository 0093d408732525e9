/*
 * Shows one card large over the screen and animates it between the place it was opened from and
 * its resting pose. The view owns the viewer, while the viewer holds the view weakly. Data goes in
 * first through `setCardData`, which builds the card and works out the resting pose `home_`;
 * `enter` then connects touch, back key and box buttons, and `exit` undoes that once. The opening,
 * closing, zoom and completion animations set `busy_` at their start and clear it in their last
 * callback, so a path that skips that callback would leave the viewer deaf to input. The functions
 * at the end run these steps in order and close the viewer on its own events.
 */
#include "ui/components/comp_cardfullscreen_v3.h"

#include <algorithm>
#include <cmath>

#include "game/hudmanager.h"
#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/renderer/rectrenderer.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/stage.h"
#include "platform/transition/easing.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/valuefields.h"
#include "ui/common/backbuttonmanager.h"
#include "util/util.h"

namespace ui::components {

namespace {

using platform::display::Stage;
using platform::display::TouchPhase;
using platform::transition::Property;

// Keys of the card's decorations. The first two are also the option names with which `buildCard`
// switches the border and arrows on, so both uses have to stay in step.
constexpr const char* borderName = "cardBorder";
constexpr const char* arrowsName = "showArrows";
constexpr const char* pieceOverlayName = "pieceOverlay";

void playEffect(const char* name) { qvlib::audio::AudioEngine::getInstance().playEffect(name); }

// The whole visible screen: the design surface and the letterbox margins.
double visibleWidth() { return Stage::contentWidth - 2 * std::min(0.0, Stage::getInstance().screenOriginX()); }
// A negative screen origin is the margin on one side, so it counts twice: an origin of -40 adds 80
// to the design height. A positive origin is cut to 0 and never shrinks the result.
double visibleHeight() { return Stage::contentHeight - 2 * std::min(0.0, Stage::getInstance().screenOriginY()); }

platform::transition::Params alphaTo(double alpha, double time, double delay = 0) {
    platform::transition::Params tween;
    tween.time = time;
    tween.delay = delay;
    tween.to = {{Property::alpha, alpha}};
    return tween;
}

platform::display::GroupPtr defaultParent() {
    if (const auto& fx = game::HudManager::getInstance().getFXGroup()) return fx;
    return std::static_pointer_cast<platform::display::Group>(Stage::getInstance().root().shared_from_this());
}

}  // namespace

// Only exact counts match: 6 gives the file ending in `_6.json`, while 5, a missing value or
// anything that isn't a number gives none.
std::optional<std::string> CompCardfullscreenV3::completeAnimationFor(const Value& pieces) {
    const double count = qvlib::numberOr(pieces, 0);
    for (int known : {2, 4, 6, 10})
        if (count == known) return util::getAnimationSrc("assets/animations/complete_cardpiece_" + std::to_string(known) + ".json");
    return std::nullopt;
}

std::shared_ptr<CompCardfullscreenV3> CompCardfullscreenV3::create(const Options& options) {
    const auto view = card_parts::container(options.parent ? options.parent : defaultParent(), options.layout);
    if (!view) return nullptr;
    auto handle = view->own(std::make_shared<CompCardfullscreenV3>());
    // `self_` has to be set before `build`, which copies it into the view's removal hook; an empty
    // copy would make that hook do nothing.
    handle->self_ = handle;
    handle->view_ = view;
    handle->options_ = options;
    handle->build(options);
    return handle;
}

void CompCardfullscreenV3::build(const Options& options) {
    const auto view = getViewObject();
    lifetime_.bindTo(*view);
    tweens_.bindTo(*view);
    timers_.bindTo(*view);
    auto rect = std::make_shared<pellux::widgets::WidgetOptions>();
    rect->data = {{"layout", "dragndrop.container"},
                  {"color", pellux::common::Styles::getInstance().colors().value("grayTransparent", Value())}};
    rect->parent = view;
    rect->renderer = &pellux::renderer::rectrenderer;
    if (const auto backdrop = pellux::widgets::Ui::createContainer(rect)) {
        backdrop->isHitTestable = true;
        backdrop->toBack();
        backdrop_ = backdrop;
    }
    frameBox_ = CompCardStatsBig::create(
        {.layout = frameBoxLayout, .parent = view, .cardPiece = options.cardPiece, .onlyZoomButton = options.onlyZoomButton});
    if (frameBox_) {
        const auto box = frameBox_->getViewObject();
        // The y given by the layout is the box's resting place, and both box moves start from or
        // end at it. It is read once here, before a move can change it.
        frameBoxY_ = box->y;
        frameBoxHeight_ = card_parts::layoutSize(frameBoxLayout).height;
        // The box stays invisible until the first box move sets its alpha to 1.
        box->alpha = 0;
    }
    catcher_ = CompClickCatcher::create({.layout = "dragndrop.container", .parent = view});
    if (catcher_) catcher_->enter();
    // The handlers are only defined here; `enter` subscribes them to the box. Selling and
    // completing are passed on under the same event names, while zooming is handled inside the
    // viewer.
    boxListener_.setHandler("sellCardHandler", [this](qvlib::EventDispatcher&, const Value&) { emit("sellCard", {{"name", "sellCard"}}); });
    boxListener_.setHandler("completeCardHandler",
                            [this](qvlib::EventDispatcher&, const Value&) { emit("completeCard", {{"name", "completeCard"}}); });
    boxListener_.setHandler("zoomCardHandler", [this](qvlib::EventDispatcher&, const Value&) { zoom(); });
    // Removing the view from outside also ends in `exit`, so the back key handlers and listeners
    // go with it. The hook holds the viewer weakly because the view already owns it.
    view->_quorvel_remove = [weak = self_] {
        if (const auto self = weak.lock()) self->destroy();
    };
}

// --- the card ---

void CompCardfullscreenV3::setCardData(const game::CardPtr& data) {
    if (!data) return;
    data_ = data;
    if (frameBox_) frameBox_->update(data);
    // The card is built once, from the `data_` stored just above. Call this before `enter`, which
    // is the place where the card itself is entered; a card built later would miss that call.
    if (!card_) buildCard();
    if (const auto backdrop = backdrop_.lock()) backdrop->toBack();
}

void CompCardfullscreenV3::buildCard() {
    Value options = {{"highRes", true}, {"showArrows", true}, {"cardBorder", true},
                     {"cardPiece", options_.cardPiece}, {"pieceOverlay", options_.cardPiece}};
    if (options_.cardKnown) options["cardKnown"] = *options_.cardKnown;
    if (options_.showXpBarInBorder) options["showXpBarInBorder"] = *options_.showXpBarInBorder;
    if (options_.showEvolutionLevelInBorder) options["showEvolutionLevelInBorder"] = *options_.showEvolutionLevelInBorder;
    card_ = CompCardV3::create(options, getViewObject());
    if (!card_) return;
    // Taps are reported by the viewer's own touch listener as "cardClicked", so the card's own
    // click event is switched off.
    card_->setEmitClickEvent(false);
    card_->update(data_);
    // The largest scale at which the card fits both the screen width and the height left above the
    // box. On a visible 960 x 640 with a box 140 high, a 300 x 400 card gets min(3.2, 1.25) =
    // 1.25. Moving it up by half the box height, here to y = -70, centres it in the space above
    // the box when the view's origin is at the screen centre.
    const double scale = std::min(visibleWidth() / card_->getWidth(), (visibleHeight() - frameBoxHeight_) / card_->getHeight());
    home_ = {0, -frameBoxHeight_ / 2, scale, scale};
    const auto view = card_->getViewObject();
    view->x = home_.x;
    view->y = home_.y;
    view->xScale = view->yScale = scale;
}

void CompCardfullscreenV3::completeBtnOff() {
    if (frameBox_) frameBox_->completeBtnOff();
}

void CompCardfullscreenV3::updateCard(CardParams params) {
    if (card_) card_->update(std::move(params));
}

void CompCardfullscreenV3::fadeOutCardpieceOverlay(std::optional<double> time, std::function<void()> onDone) {
    if (card_) card_->fadeOutCardpieceOverlay({time, 0}, std::move(onDone));
}

// --- busy and glides ---

void CompCardfullscreenV3::setBusy(bool busy) {
    busy_ = busy;
    if (!catcher_) return;
    // While busy, the catcher is active with an empty callback, which also replaces a zoom-out
    // callback left from `zoom`. Letting go switches it off and brings it to the front, above the
    // card that was added after it, ready for the next busy spell.
    if (busy) {
        catcher_->update({.callback = [] {}, .active = true});
    } else {
        catcher_->setActive(false);
        if (const auto view = catcher_->getViewObject()) view->toFront();
    }
}

void CompCardfullscreenV3::glideCard(const Pose& to, double time, bool expo, std::function<void()> onDone) {
    const auto view = card_ ? card_->getViewObject() : nullptr;
    // Without a card the callback still runs, at once, because callers clear the busy state in it.
    if (!view) {
        if (onDone) onDone();
        return;
    }
    platform::transition::Params tween;
    tween.time = time;
    if (expo) tween.easing = platform::transition::easing::inOutExpo;
    tween.to = {{Property::x, to.x}, {Property::y, to.y}, {Property::xScale, to.xScale}, {Property::yScale, to.yScale}};
    tween.onComplete = std::move(onDone);
    tweens_.to(view, std::move(tween));
}

void CompCardfullscreenV3::fadeBackdrop(double from, double to, double time) {
    const auto backdrop = backdrop_.lock();
    if (!backdrop) return;
    backdrop->alpha = from;
    tweens_.to(backdrop, alphaTo(to, time));
}

// Works on the decorations of the anchor's card, not on the large card. An anchor that is a plain
// picture has no card, so nothing happens.
void CompCardfullscreenV3::fadeDecorations(const ViewerAnchor& anchor, double alpha, double time) {
    const auto card = anchor.card();
    if (!card) return;
    for (const auto& [name, decoration] : card->getAllDecorations()) {
        const auto view = decoration ? decoration->getViewObject() : nullptr;
        // The piece overlay is left as it is, so a source showing an unfinished card keeps that
        // look while its other decorations fade.
        if (name == pieceOverlayName || !view) continue;
        // A fade in starts from 0 whatever alpha an earlier, perhaps interrupted, fade left
        // behind.
        if (alpha > 0) view->alpha = 0;
        tweens_.to(view, alphaTo(alpha, time));
    }
}

// Border and arrows take separate times, so `zoom` can clear the arrows in half the time of the
// border. A decoration the card doesn't have is skipped.
void CompCardfullscreenV3::fadeBorderAndArrows(double alpha, double borderMs, double arrowsMs) {
    if (!card_) return;
    for (const auto& [name, time] : {std::pair{borderName, borderMs}, std::pair{arrowsName, arrowsMs}}) {
        const auto decoration = card_->getDecoration(name);
        if (const auto view = decoration ? decoration->getViewObject() : nullptr) tweens_.to(view, alphaTo(alpha, time));
    }
}

ViewerAnchor::ViewerAnchor(const std::shared_ptr<CompCardV3>& card)
    : card_(card), view_(card ? std::shared_ptr<platform::display::DisplayObject>(card->getViewObject()) : nullptr) {}

double ViewerAnchor::screenWidth() const {
    const auto shown = view();
    if (!shown) return 0;
    // A card widget's own width leaves out its glows and arrows, which reach past the card.
    if (const auto widget = card()) {
        // Transforming two points one unit apart and subtracting cancels the position and leaves
        // the horizontal scale. At scale 0.5, a widget 240 wide measures 120 on the screen.
        const auto& transform = shown->contentTransform();
        return (transform.apply({1, 0}).x - transform.apply({0, 0}).x) * widget->getWidth();
    }
    const auto bounds = shown->contentBounds();
    return bounds.xMax - bounds.xMin;
}

// The pose at which the large card covers the anchor on the screen.
std::optional<CompCardfullscreenV3::Pose> CompCardfullscreenV3::poseOnto(const ViewerAnchor& anchor) const {
    const auto view = getViewObject();
    const auto otherView = anchor.view();
    if (!view || !otherView || !card_ || card_->getWidth() <= 0) return std::nullopt;
    // The centre comes from the anchor's bounds on the screen, converted into the view's
    // coordinates because the card is placed inside the view.
    const auto bounds = otherView->contentBounds();
    const auto centre = view->contentToLocal({(bounds.xMin + bounds.xMax) / 2, (bounds.yMin + bounds.yMax) / 2});
    const double viewScale = view->contentTransform().apply({1, 0}).x - view->contentTransform().apply({0, 0}).x;
    // The anchor's screen width is divided by the view's own scale and then by the card's unscaled
    // width. With an anchor 60 wide, a view scale of 0.5 and a card width of 200, that is 60 / 0.5
    // / 200 = 0.6. One factor serves both axes, so the card keeps its proportions.
    const double relative = viewScale != 0 ? anchor.screenWidth() / viewScale / card_->getWidth() : 1;
    return Pose{centre.x, centre.y, relative, relative};
}

void CompCardfullscreenV3::moveOutFrameBox(const Glide& glide, std::function<void()> onDone) {
    const auto box = frameBox_ ? frameBox_->getViewObject() : nullptr;
    // A missing box counts as already moved. `zoom` relies on this, since its busy state ends in
    // this callback.
    if (!box) {
        if (onDone) onDone();
        return;
    }
    // The box is first put at rest and made visible, so the move looks the same whatever an
    // earlier move left behind. It then slides down by its own height and is hidden only at the
    // end.
    box->alpha = 1;
    box->isVisible = true;
    box->y = frameBoxY_;
    platform::transition::Params tween;
    tween.time = glide.time;
    tween.delay = glide.delay;
    tween.to = {{Property::y, frameBoxY_ + frameBoxHeight_}};
    tween.onComplete = [weak = std::weak_ptr<pellux::widgets::Widget>(box), onDone = std::move(onDone)] {
        if (const auto hidden = weak.lock()) hidden->isVisible = false;
        if (onDone) onDone();
    };
    tweens_.to(box, std::move(tween));
}

void CompCardfullscreenV3::moveInFrameBox(const Glide& glide, std::function<void()> onDone) {
    const auto box = frameBox_ ? frameBox_->getViewObject() : nullptr;
    if (!box) {
        if (onDone) onDone();
        return;
    }
    box->alpha = 1;
    box->isVisible = true;
    box->y = frameBoxY_ + frameBoxHeight_;
    platform::transition::Params tween;
    tween.time = glide.time;
    tween.delay = glide.delay;
    tween.to = {{Property::y, frameBoxY_}};
    tween.onComplete = std::move(onDone);
    tweens_.to(box, std::move(tween));
}

// --- opening and closing ---

void CompCardfullscreenV3::scaleUpFrom(const ViewerAnchor& source, std::function<void()> onDone, bool noBackdrop,
                                       bool keepSource) {
    // Busy starts here and lasts past the delayed `growFromSource` until the glide to `home_`
    // ends.
    setBusy(true);
    if (const auto backdrop = backdrop_.lock()) backdrop->alpha = 0;
    if (const auto view = card_ ? card_->getViewObject() : nullptr) {
        // The large card stays hidden until `growFromSource` has put it over the source; otherwise
        // it would flash at its resting pose first.
        view->alpha = 0;
        view->isVisible = false;
    }
    fadeBorderAndArrows(0, 0, 0);
    fadeDecorations(source, 0, 100);
    // The source is measured when the timer fires, not now. The anchor is copied into the call but
    // holds its widget weakly, so the widget may be gone by then.
    timers_.performWithDelay(1, *this, &CompCardfullscreenV3::growFromSource, source, std::move(onDone), noBackdrop,
                             keepSource);
}

void CompCardfullscreenV3::growFromSource(ViewerAnchor source, std::function<void()> onDone, bool noBackdrop,
                                          bool keepSource) {
    moveInFrameBox({200, 150});
    if (!noBackdrop) fadeBackdrop(0, 1, 200);
    const auto view = card_ ? card_->getViewObject() : nullptr;
    if (view) {
        // Without a measurable source the card keeps the pose it has, so a fresh card simply
        // appears at `home_`.
        if (const auto start = poseOnto(source)) {
            view->x = start->x;
            view->y = start->y;
            view->xScale = start->xScale;
            view->yScale = start->yScale;
        }
        view->isVisible = true;
        view->alpha = 1;
    }
    fadeBorderAndArrows(1, 350, 350);
    // The source is hidden in the same step in which the large card appears over it, so the card
    // seems to lift off. `scaleDownTo` restores the alpha of its target.
    if (const auto sourceView = source.view(); sourceView && !keepSource) sourceView->alpha = 0;
    glideCard(home_, growMs, true, [this, onDone = std::move(onDone)] { finishAnimation(onDone); });
}

void CompCardfullscreenV3::scaleDownTo(const ViewerAnchor& target, std::function<void()> onDone, bool noBackdrop) {
    setBusy(true);
    if (!noBackdrop) fadeBackdrop(1, 0, 200);
    moveOutFrameBox({200, 180});
    fadeBorderAndArrows(0, 350, 350);
    // With no target left to measure, the card shrinks to nothing at its resting place.
    const auto to = poseOnto(target).value_or(Pose{home_.x, home_.y, 0, 0});
    // On landing, the real widget is shown before the large card is hidden, so there is no gap
    // between them. The end waits another 100 ms, the time its decorations need to fade in, and
    // only then is `onDone` called.
    glideCard(to, growMs, true, [this, target, onDone = std::move(onDone)]() mutable {
        if (const auto view = target.view()) {
            view->isVisible = true;
            view->alpha = 1;
        }
        fadeDecorations(target, 1, 100);
        if (const auto view = card_ ? card_->getViewObject() : nullptr) view->isVisible = false;
        timers_.performWithDelay(100, *this, &CompCardfullscreenV3::finishAnimation, std::move(onDone));
    });
}

void CompCardfullscreenV3::finishAnimation(std::function<void()> onDone) {
    // Busy is cleared before the callback because the callback may start the next animation, as
    // the opening does with the piece completion. In the other order, that animation would lose
    // its busy state at once.
    setBusy(false);
    if (onDone) onDone();
}

void CompCardfullscreenV3::fadeOut(std::function<void()> onDone, bool fadeCard) {
    setBusy(true);
    if (const auto backdrop = backdrop_.lock()) {
        auto tween = alphaTo(0, fadeMs);
        // The end hangs on the backdrop's fade, which takes the same 450 ms as the card's; the box
        // is already out after 200 ms.
        tween.onComplete = [this, onDone = std::move(onDone)] { finishAnimation(onDone); };
        tweens_.to(backdrop, std::move(tween));
    }
    if (card_) {
        if (fadeCard) tweens_.to(card_->getViewObject(), alphaTo(0, fadeMs));
        card_->fadeOutCardpieceOverlay({fadeMs, 0});
        fadeBorderAndArrows(0, fadeMs, fadeMs);
    }
    moveOutFrameBox({200, 0});
}

void CompCardfullscreenV3::startCompleteAnimation(std::function<void()> onDone) {
    const auto source = data_ ? completeAnimationFor(qvlib::member(*data_, "pieces")) : std::nullopt;
    // Returns before the busy state is set, so a piece count without an animation leaves the
    // viewer usable.
    if (!source || !card_) return;
    setBusy(true);
    completion_ = CompAnimPlayer::create({{"layout", "default.center"},
                                          {"anim_src", *source},
                                          {"speed", completeSpeed},
                                          {"relativeToTemplate", true}},
                                         defaultParent().get());
    if (!completion_) {
        setBusy(false);
        return;
    }
    completion_->load();
    playEffect("card_assemble_pt2");
    if (const auto backdrop = backdrop_.lock()) {
        backdrop->toBack();
        backdrop->alpha = 0;
    }
    completion_->start(lifetime_.guard([this, onDone = std::move(onDone)] {
        // The member is emptied before the player's view is removed, so `exit` finds nothing left
        // to remove a second time.
        if (const auto player = std::exchange(completion_, nullptr))
            if (const auto view = player->getViewObject()) view->removeSelf();
        setBusy(false);
        if (onDone) onDone();
    }),
                       {{"baseCard", card_->getViewObject()}});
}

// --- zoom ---

void CompCardfullscreenV3::zoom() {
    const auto view = card_ ? card_->getViewObject() : nullptr;
    if (busy_ || !view) return;
    setBusy(true);
    // The pose is kept as it is now, and `zoomOut` glides back to exactly these values.
    zoom_ = Pose{view->x, view->y, view->xScale, view->yScale};
    const auto bounds = view->contentBounds();
    // The first guess fills the width, and if that makes the card too tall the height decides. A
    // card shown at 300 x 400 on a visible 960 x 640 starts at 3.2, which would be 1280 high, so
    // the factor becomes 640 / 400 = 1.6. It multiplies the current scale, since the bounds
    // already include that scale.
    double factor = bounds.width() > 0 ? visibleWidth() / bounds.width() : 1;
    if (bounds.height() * factor > visibleHeight()) factor = visibleHeight() / bounds.height();
    playEffect("shop_shuffle_cards3");
    glideCard({0, 0, view->xScale * factor, view->yScale * factor}, zoomMs, false, nullptr);
    fadeBorderAndArrows(0, zoomMs, zoomMs / 2);
    moveOutFrameBox({zoomMs, 0}, [this] {
        // The order matters: ending the busy state switches the catcher off, so it must come
        // before the catcher is armed with the zoom-out callback.
        setBusy(false);
        common::BackButtonManager::getInstance().pushCustomFn(lifetime_.guard([this] { zoomOut(); }));
        if (catcher_) catcher_->update({.callback = lifetime_.guard([this] { zoomOut(); }), .active = true});
    });
}

void CompCardfullscreenV3::zoomOut() {
    if (!zoom_ || busy_) return;
    playEffect("ui_button_card_showup");
    setBusy(true);
    // Cancels what is left of earlier fades before the new ones start; further down, it would stop
    // the way back as well.
    tweens_.cancelAll();
    const Pose back = *std::exchange(zoom_, std::nullopt);
    // Takes away the handler that `zoom` pushed, so the back key reaches `onBackKey` again.
    common::BackButtonManager::getInstance().popFn();
    fadeBorderAndArrows(1, zoomMs, zoomMs / 2);
    moveInFrameBox({zoomMs, 0});
    glideCard(back, zoomMs, false, [this] { setBusy(false); });
}

// --- input ---

void CompCardfullscreenV3::emitClicked() { emit("cardClicked", {{"name", "cardClicked"}}); }

void CompCardfullscreenV3::onBackKey() {
    // A press during an animation is dropped, not kept for later.
    if (busy_) return;
    tweens_.cancelAll();
    timers_.cancelAll();
    emitClicked();
}

bool CompCardfullscreenV3::onTouch(const platform::display::TouchEvent& event) {
    switch (event.phase) {
        case TouchPhase::began:
            touchBegan_ = true;
            break;
        case TouchPhase::ended:
            // A tap needs both its start and its end here, so releasing a finger that went down
            // elsewhere does nothing. Busy is checked at the release only, and moving the finger
            // in between doesn't cancel the tap.
            if (touchBegan_ && !busy_) emitClicked();
            touchBegan_ = false;
            break;
        case TouchPhase::cancelled:
            touchBegan_ = false;
            break;
        case TouchPhase::moved:
            break;
    }
    return true;
}

// --- lifecycle ---

void CompCardfullscreenV3::enter() {
    // Entering works once; a second call would push another back key handler and add a second
    // touch listener.
    if (entered_) return;
    entered_ = true;
    if (const auto view = getViewObject())
        touchListener_ = view->addTouchListener([weak = self_](const platform::display::TouchEvent& event) {
            const auto self = weak.lock();
            return self && self->onTouch(event);
        });
    common::BackButtonManager::getInstance().pushCustomFn(lifetime_.guard([this] { onBackKey(); }));
    if (frameBox_) {
        frameBox_->enter();
        for (const char* name : {"sellCard", "zoomCard", "completeCard"}) boxListener_.subscribeTo(*frameBox_, name);
    }
    if (card_) card_->enter();
    updatedPieces();
}

void CompCardfullscreenV3::exit() {
    // A viewer that was never entered has nothing to undo, and `exited_` makes later calls
    // harmless, such as the one from the view's removal hook.
    if (!entered_ || exited_) return;
    exited_ = true;
    // The completion player sits in the default parent, not in the viewer's view, so it has to be
    // removed by hand.
    if (const auto player = std::exchange(completion_, nullptr))
        if (const auto view = player->getViewObject()) view->removeSelf();
    tweens_.cancelAll();
    timers_.cancelAll();
    lifetime_.cancelAll();
    auto& back = common::BackButtonManager::getInstance();
    if (std::exchange(zoom_, std::nullopt)) back.popFn();
    back.popFn();
    if (frameBox_) {
        boxListener_.unsubscribeFrom(*frameBox_);
        frameBox_->exit();
        if (const auto box = frameBox_->getViewObject()) box->removeSelf();
        frameBox_ = nullptr;
    }
    if (const auto view = getViewObject(); view && touchListener_) view->removeTouchListener(*touchListener_);
    touchListener_.reset();
    if (card_) card_->exit();
}

// --- module functions ---

namespace {

std::shared_ptr<CompCardfullscreenV3> openFullCard(const FullCardParams& params, const game::CardPtr& cardData,
                                                   const ViewerAnchor& source, std::function<void()> onClosed,
                                                   bool scaleDown) {
    const auto viewer = CompCardfullscreenV3::create(params.options);
    if (!viewer) return nullptr;
    viewer->setCardData(cardData);
    playEffect("ui_button_card");
    const std::weak_ptr<CompCardfullscreenV3> weak = viewer;
    viewer->scaleUpFrom(source, [weak, complete = params.completeAnimation] {
        const auto shown = weak.lock();
        if (!shown || !complete) return;
        shown->updatedPieces();
        shown->startCompleteAnimation();
        shown->fadeOutCardpieceOverlay();
    });
    // The card widget is given one piece fewer than the data holds, for example 3 for 4, before it
    // grows. The completion still picks its animation by the stored count, since it reads `data_`
    // and not the widget.
    if (params.completeAnimation && cardData) {
        CardParams pieces;
        pieces.count = qvlib::numberOr(qvlib::member(*cardData, "pieces"), 0) - 1;
        viewer->updateCard(pieces);
    }
    viewer->enter();
    // The listener lives with the viewer's view; it closes the viewer once.
    auto listener = std::make_shared<qvlib::EventListener>();
    // The handler refers to the listener weakly because the listener stores the handler; a strong
    // reference would keep both alive in a circle.
    const auto close = [weak, source, onClosed = std::move(onClosed), scaleDown,
                        listener = std::weak_ptr<qvlib::EventListener>(listener)](qvlib::EventDispatcher&, const Value&) {
        const auto shown = weak.lock();
        const auto heard = listener.lock();
        if (!shown || !heard) return;
        playEffect("ui_button_card_close");
        // Unsubscribing before the closing animation is what makes the first event the only one
        // that counts.
        heard->unsubscribeFrom(*shown);
        const auto done = [onClosed] {
            if (onClosed) onClosed();
        };
        // The source is checked at closing time, so if its widget has vanished since the opening,
        // the viewer fades out instead.
        if (scaleDown && source.view())
            shown->scaleDownTo(source, done);
        else
            shown->fadeOut(done, true);
    };
    listener->setHandler("cardClickedHandler", close);
    listener->setHandler("closeCardHandler", close);
    listener->subscribeTo(*viewer, "cardClicked");
    listener->subscribeTo(*viewer, "closeCard");
    // The view now keeps the listener alive; without this it would die at the end of this function
    // and the viewer could not be closed.
    viewer->getViewObject()->own(std::move(listener));
    return viewer;
}

}  // namespace

std::shared_ptr<CompCardfullscreenV3> createFullCardWithDefaultScaleBehaviour(const FullCardParams& params,
                                                                             const game::CardPtr& cardData,
                                                                             const ViewerAnchor& source,
                                                                             std::function<void()> onClosed) {
    return openFullCard(params, cardData, source, std::move(onClosed), true);
}

std::shared_ptr<CompCardfullscreenV3> createFullCardWithScaleUpBehaviour(const FullCardParams& params,
                                                                        const game::CardPtr& cardData,
                                                                        const ViewerAnchor& source,
                                                                        std::function<void()> onClosed) {
    // False selects the fade even while the source is still there to shrink onto.
    return openFullCard(params, cardData, source, std::move(onClosed), false);
}

}  // namespace ui::components
