/*
 * Lays a list of cards on an arc that the player scrolls sideways, pulls cards out of and drops
 * cards into. Touches change offset_ and velocity_, and frame() turns these into poses: it follows
 * a hovering card, coasts, lays out the widgets and at low speed snaps. An entry holds a caller's
 * widget, or a record whose widget is built near the arc and put by for reuse beyond it. Positions
 * on the arc count from 1, so position i is cards_[i - 1]. Frames are heard only from wake() to
 * sleep(), and wake() works only between enter() and exit().
 */
#include "ui/components/comp_cardslider2.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/renderer/rectrenderer.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/valuefields.h"
#include "ui/common/nav_controllerv3.h"
#include "util/eachframe.h"

namespace ui::components {

namespace {

// The sliders whose views live, by view, for the widget lookups that find a slider by its view.
std::map<const platform::display::DisplayObject*, std::weak_ptr<CompCardslider2>>& liveSliders() {
    // A local static is built on first use, so no slider can reach the map before it exists.
    static std::map<const platform::display::DisplayObject*, std::weak_ptr<CompCardslider2>> live;
    return live;
}

using platform::display::Point;
using platform::display::TouchPhase;
using platform::transition::Property;

constexpr double pi = 3.14;  // the arc is laid out with this value
constexpr std::size_t cardsRemovedAFrame = 16;

using platform::runtime::timerMs;

// The share `t` of the way from `from` to `to`. Written as a step from `from`, a value that has
// come to rest stays exactly where it is whatever `t` is; the frame times, and so `t`, vary on the
// real clock, and a blend of the two ends would move it by a rounding error every frame.
double toward(double from, double to, double t) { return from + t * (to - from); }

// Zero counts as positive; snap() multiplies the result by s * s, which is then zero as well.
double signOf(double value) { return value < 0 ? -1 : 1; }

platform::display::ObjectPtr viewOf(const std::shared_ptr<CompCardV3>& card) {
    return card ? card->getViewObject() : nullptr;
}

}  // namespace

// --- the arc's arithmetic ---

double CompCardslider2::angleOf(int i, double offset) { return (i - 1) * angleStep + offset * degreesPerOffset; }

// Angle 0 is the middle: x is just gapShift, c is 0.9 and y is -50 * (1 - 1.8) - 55 = -15. At 30
// degrees c falls to about 0.70, y to about -35, and x is about 1.5 * w. The scale shrinks towards
// both sides, which layout() uses to find the front card.
CompCardslider2::Pose CompCardslider2::arcPose(double angle, double w, double gapShift) {
    const double c = std::cos(angle * 1.3 * pi / 180) * 0.9;
    return {std::sin(angle * pi / 180) * w * 3 + gapShift, -50 * (1 - 2 * c) - 55, c};
}

// Solves |angleOf(i, offset)| <= arcLimit for i and rounds outwards, so no card on the arc is
// missed. With a step of 10, a limit of 45 and offset 0, lo is -5 and hi is 5, which gives the
// window -6 to 6. The result knows nothing of the list's length, so callers must clamp it to 1 and
// n.
CompCardslider2::Window CompCardslider2::searchWindow(double offset) {
    const double lo = std::floor((-degreesPerOffset * offset - arcLimit) / angleStep);
    const double hi = std::ceil((arcLimit - degreesPerOffset * offset) / angleStep);
    return {static_cast<int>(lo) - 1, static_cast<int>(hi) + 1};
}

// The result is the number of cards left of x: 0 before the first, n after the last. With xs
// {-100, 0, 100} inside the window, x = 50 gives 2, and x = 0 gives 1 because the first matching
// gap wins. The xs must rise from left to right.
std::optional<int> CompCardslider2::insertionIndex(double offset, const std::vector<double>& xs, double x) {
    const int n = static_cast<int>(xs.size());
    if (n == 0) return 0;
    const Window window = searchWindow(offset);
    const int lo = window.first + 1;
    const int hi = window.last - 1;
    // The ends count only while the first or last card is near the arc. Otherwise x lies beside
    // cards that are merely out of the window, and no index is given.
    if (lo <= 1 && x < xs.front()) return 0;
    if (n <= hi && x > xs.back()) return n;
    for (int i = std::max(window.first, 1); i <= std::min(window.last, n - 1); ++i)
        if (x >= xs[i - 1] && x <= xs[i]) return i;
    return std::nullopt;
}

// Distances are measured from the start of the touch. The sideways test comes first, so a slanted
// move that passes both limits scrolls and does not pull a card out.
CompCardslider2::Gesture CompCardslider2::decideGesture(double dx, double dy, bool cardUnder, bool dragAllowed) {
    if (!cardUnder) return Gesture::none;
    if (std::abs(dx) > scrollDistance) return Gesture::scroll;
    if (std::abs(dy) > dragDistance && dragAllowed) return Gesture::drag;
    return Gesture::none;
}

// Blends the old speed with the newest sample, so one uneven sample does not set the speed alone.
// The sample counts double, as moved() shifts the offset by dx * 2. From velocity 1, a dx of 10 in
// 10 ms gives 0.6 + 0.4 * 2 = 1.4, before the clamp to maxVelocity.
double CompCardslider2::nextVelocity(double velocity, double dx, double dt) {
    if (!std::isfinite(velocity)) velocity = 0;
    // Two samples with the same time would divide by zero; the old speed is kept. The negated test
    // catches NaN too.
    if (!(dt > 0)) return velocity;
    const double next = 0.6 * velocity + 0.4 * dx * 2 / dt;
    return std::isfinite(next) ? std::clamp(next, -maxVelocity, maxVelocity) : 0;
}

// --- building ---

std::shared_ptr<CompCardslider2> CompCardslider2::create(const Options& options) {
    auto rect = std::make_shared<pellux::widgets::WidgetOptions>();
    rect->data = {{"layout", options.layout},
                  {"color", pellux::common::Styles::getInstance().colors().value("transparent", Value())}};
    rect->parent = options.parent;
    rect->renderer = &pellux::renderer::rectrenderer;
    const auto view = pellux::widgets::Ui::createContainer(rect);
    if (!view) return nullptr;
    // The view owns the slider, so the slider lives at least as long as the view holds it, even if
    // the caller drops the returned pointer.
    auto handle = view->own(std::make_shared<CompCardslider2>());
    // self_ must be set before build(), because the callbacks made there copy it; copied earlier,
    // they would hold an empty pointer and do nothing.
    handle->self_ = handle;
    handle->view_ = view;
    handle->build(options);
    auto& live = liveSliders();
    live[view.get()] = handle;
    // The hook keeps just the address as a key. Without the erase, a later view at the same
    // address could be taken for this one.
    view->addRemovalHook([key = view.get()] { liveSliders().erase(key); });
    return handle;
}

// Returns null for a null view, for a view that is no slider's, and for a slider that is already
// gone.
std::shared_ptr<CompCardslider2> CompCardslider2::fromView(const platform::display::ObjectPtr& view) {
    const auto& live = liveSliders();
    const auto it = view ? live.find(view.get()) : live.end();
    return it == live.end() ? nullptr : it->second.lock();
}

// The event id has to be set before buildContainer(), which copies it from the view into the drop
// container.
void CompCardslider2::build(const Options& options) {
    const auto view = getViewObject();
    lifetime_.bindTo(*view);
    rotations_.bindTo(*view);
    blends_.bindTo(*view);
    retirement_.bindTo(*view);
    view->isHitTestable = true;
    if (const auto rect = view->renderer.get("rect")) rect->isHitTestable = true;
    if (!options.eventid.is_null()) view->setEventId(options.eventid);
    if (options.tutorialId.is_string()) view->setWidgetId("tutorialId", options.tutorialId);
    dnd_ = !options.nodnd;
    auto layer = platform::display::Group::create(view.get());
    layer->y = layerDrop;
    layer->xScale = layer->yScale = layerScale;
    layer_ = layer;
    buildContainer();
    view->_quorvel_remove = [weak = self_] {
        if (const auto self = weak.lock()) self->destroy();
    };
}

void CompCardslider2::buildContainer() {
    container_ = std::make_shared<common::DropContainer>();
    container_->view = view_;
    container_->eventid = getViewObject()->eventid;
    // These callbacks hold the slider weakly. The slider owns the container and the container owns
    // the callbacks, so a strong pointer here would keep all of them alive for good.
    container_->getContentQuad = [weak = self_] {
        const auto self = weak.lock();
        if (!self) return common::ContentQuad{};
        const platform::draw::Bounds box = self->frameBounds();
        // The quad is a centre with half sizes: a box from x 100 to 300 gives centre 200 and half
        // width 100.
        return common::ContentQuad{(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2, box.width() / 2, box.height() / 2};
    };
    container_->acceptsDropable = [](const common::DragItemPtr& item, const common::DropContainer&) {
        return common::Acceptance{item && item->getDragNDropType && item->getDragNDropType() == "card", Value()};
    };
    container_->onDragOver = [weak = self_](const common::DragOver& over) {
        if (const auto self = weak.lock()) self->onDragOver(over);
    };
    container_->onDropedItem = [weak = self_](const common::DragItemPtr& item) {
        const auto self = weak.lock();
        return self ? self->onDropedItem(item) : nullptr;
    };
    container_->dragCancelled = [weak = self_](const common::DragItemPtr& item, const Value& message) {
        if (const auto self = weak.lock()) self->dragCancelled(item, message);
    };
    container_->dragSucceeded = [weak = self_](const common::DragItemPtr& item, const common::DragItemPtr& replacement) {
        if (const auto self = weak.lock()) self->dragSucceeded(item, replacement);
    };
}

// --- the cards ---

void CompCardslider2::addCard(const std::shared_ptr<CompCardV3>& card) {
    wake();
    const auto view = card ? card->getViewObject() : nullptr;
    const auto layer = getCardLayer();
    if (!view || !layer) return;
    view->changeParent(layer);
    view->hide();
    // Unmanaged, so the first layout() puts the card straight on its pose instead of letting it
    // glide there. Until then it stays hidden.
    cards_.push_back({card, false, nullptr});
    w_ = card->getWidth();
}

// Stores the record alone. recycle() gives it a widget from maker_ once its position comes near
// the arc, so long lists don't build every widget at once.
void CompCardslider2::addCardRecord(const game::CardPtr& record) {
    if (!record) return;
    wake();
    cards_.push_back({nullptr, false, record});
}

// Counts the spare widgets too, not just those that stand for a card in the list.
std::size_t CompCardslider2::getNumberOfBuiltCards() const {
    std::size_t built = 0;
    forEachWidget([&built](CompCardV3&) { ++built; });
    return built;
}

// Spare widgets are included, so that enter() and exit() reach them as well and a reused one is in
// the same state as the others.
void CompCardslider2::forEachWidget(const std::function<void(CompCardV3&)>& action) const {
    for (const auto& entry : cards_)
        if (entry.card) action(*entry.card);
    for (const auto& [kind, widgets] : spare_)
        for (const auto& card : widgets) action(*card);
}

// Without a kind function all records share the empty kind, and any spare widget may then serve
// any record.
std::string CompCardslider2::kindOf(const game::CardPtr& record) const {
    return maker_.kind ? maker_.kind(record) : std::string();
}

void CompCardslider2::addCardAnimated(const std::shared_ptr<CompCardV3>& card) {
    wake();
    const auto view = card ? card->getViewObject() : nullptr;
    if (!view) return;
    // The place comes from where the card is on the screen now. Where no gap near the arc matches,
    // it counts as 0 and the card goes to the front of the list.
    const auto index = insertionIndexAt(view->localToContent({0, 0})).value_or(0);
    const auto layer = getCardLayer();
    if (!layer) return;
    view->changeParent(layer);
    // This one takes list position k (the first for 0), unlike a drop, which takes k + 1.
    const auto position = std::min<std::size_t>(static_cast<std::size_t>(std::max(index, 1) - 1), cards_.size());
    // Managed from the start, so layout() lets the card glide from where it is. settle_ holds
    // snapping off and keeps the frames running meanwhile.
    cards_.insert(cards_.begin() + static_cast<std::ptrdiff_t>(position), {card, true, nullptr});
    settle_ = settleMs;
    velocity_ = 0;
    if (w_ <= 0) w_ = card->getWidth();
}

// Hands the widgets over and empties the list. Entries that have only a record are dropped without
// a trace in the result, and spare widgets stay in spare_. front_ is a position in cards_, so it
// must not outlive the clearing.
std::vector<std::shared_ptr<CompCardV3>> CompCardslider2::getAllCards() {
    std::vector<std::shared_ptr<CompCardV3>> all;
    all.reserve(cards_.size());
    for (const auto& entry : cards_)
        if (entry.card) all.push_back(entry.card);
    cards_.clear();
    front_.reset();
    return all;
}

// Everything disappears from the screen at once, but the costly removal of the views is spread
// over frames by removeRetiringCards().
void CompCardslider2::destroyAllCards() {
    auto cards = getAllCards();
    for (auto& [kind, widgets] : std::exchange(spare_, {}))
        cards.insert(cards.end(), widgets.begin(), widgets.end());
    for (auto& card : cards) {
        if (const auto view = card->getViewObject()) view->hide();
        retiring_.push_back(std::move(card));
    }
    settle_ = 0;
    removeRetiringCards();
}

// Removes one batch and plans the next: 40 widgets go as 16, 16 and 8. The first batch goes at
// once, within destroyAllCards().
void CompCardslider2::removeRetiringCards() {
    const std::size_t count = std::min(retiring_.size(), cardsRemovedAFrame);
    for (std::size_t i = 0; i < count; ++i)
        if (const auto view = retiring_[i]->getViewObject()) view->removeSelf();
    retiring_.erase(retiring_.begin(), retiring_.begin() + static_cast<std::ptrdiff_t>(count));
    // A second destroyAllCards() may come while a batch is still planned. Cancelling first leaves
    // one timer at most.
    retirement_.cancelAll();
    if (!retiring_.empty()) retirement_.performWithDelay(platform::runtime::Runtime::frameMs, *this, &CompCardslider2::removeRetiringCards);
}

// False also for a card in the list that layout() has not placed yet, and for one that is not in
// the list.
bool CompCardslider2::isManagedBySlider(const std::shared_ptr<CompCardV3>& card) const {
    return std::any_of(cards_.begin(), cards_.end(), [&card](const Entry& entry) { return entry.card == card && entry.managed; });
}

// Jumps without a run, two card widths of offset for each position: with w_ at 100, card 3 gives
// -400. The next layout() finds the new front card.
void CompCardslider2::selectCard(int i) {
    wake();
    if (cards_.empty()) return;
    offset_ = -w_ * 2 * (i - 1);
    front_.reset();
}

// Only notes the target; snap() drives the list there over the coming frames. A position outside
// the list is ignored and an earlier target stays.
void CompCardslider2::snapTo(int i) {
    wake();
    if (i >= 1 && i <= static_cast<int>(cards_.size())) snapTarget_ = i;
}

void CompCardslider2::snapToEnd() {
    wake();
    if (!cards_.empty()) snapTarget_ = static_cast<int>(cards_.size());
}

// The factor raises both the run's speed and its limit to twice snapVelocity. It falls back to 1
// when the target is reached or the player touches the slider.
void CompCardslider2::snapToEndFast() {
    snapToEnd();
    snapFactor_ = 2;
}

// Before enter() the choice is only remembered; enter() registers the container by it.
void CompCardslider2::setDragAndDrop(bool on) {
    dnd_ = on;
    if (entered_) registration_.set(container_, on);
}

// Forgets a touch in progress and a pending run, so that frame() may coast and snap again.
void CompCardslider2::refreshSlider() {
    wake();
    if (cards_.empty()) return;
    touching_ = false;
    gesture_ = Gesture::none;
    snapTarget_.reset();
}

// Fades all cards together and calls onDone once, after the last of them; with an empty list it is
// called at once.
void CompCardslider2::blendCardsOut(std::function<void()> onDone) {
    blends_.cancelAll();
    if (cards_.empty()) {
        if (onDone) onDone();
        return;
    }
    // The count starts at the number of entries, and an entry without a widget is counted off
    // immediately. Skipping it would leave the count above zero and onDone would never run.
    auto remaining = std::make_shared<std::size_t>(cards_.size());
    auto done = std::make_shared<std::function<void()>>(std::move(onDone));
    for (const auto& entry : cards_) {
        platform::transition::Params fade;
        fade.time = blendOutMs;
        fade.to = {{Property::alpha, 0}};
        fade.onComplete = [remaining, done] {
            if (--*remaining == 0 && *done) (*done)();
        };
        if (const auto view = viewOf(entry.card)) blends_.to(view, std::move(fade));
        else fade.onComplete();
    }
}

// Reads the widgets' actual positions, not their poses, since gliding cards and an open gap put
// them elsewhere. The order is that of the list, as insertionIndex() needs it.
std::vector<double> CompCardslider2::cardXs() const {
    std::vector<double> xs;
    xs.reserve(cards_.size());
    for (std::size_t index = 0; index < cards_.size(); ++index) {
        const auto view = viewOf(cards_[index].card);
        // A card without a widget stands where the arc puts it.
        xs.push_back(view ? view->x : arcPose(angleOf(static_cast<int>(index) + 1, offset_), w_).x);
    }
    return xs;
}

// Without a drawn rectangle the result is a box of no size at the view's centre, and without a
// view an empty one.
platform::draw::Bounds CompCardslider2::frameBounds() const {
    const auto view = getViewObject();
    if (!view) return {};
    if (const auto rect = view->renderer.get("rect")) return rect->contentBounds();
    const Point centre = view->localToContent({0, 0});
    return {centre.x, centre.y, centre.x, centre.y};
}

Point CompCardslider2::toSliderLocal(Point content) const {
    const auto view = getViewObject();
    return view ? view->contentToLocal(content) : content;
}

std::optional<int> CompCardslider2::insertionIndexAt(Point content) const {
    return insertionIndex(offset_, cardXs(), toSliderLocal(content).x);
}

// Hidden cards and entries without a widget are passed over. Where cards overlap, the lowest
// position under the point is returned.
std::optional<int> CompCardslider2::cardUnder(Point content) const {
    const Window window = searchWindow(offset_);
    const int n = static_cast<int>(cards_.size());
    for (int i = std::max(window.first, 1); i <= std::min(window.last, n); ++i) {
        const auto view = std::dynamic_pointer_cast<pellux::widgets::Widget>(viewOf(cards_[i - 1].card));
        if (view && view->isVisible && view->isInside(content.x, content.y)) return i;
    }
    return std::nullopt;
}

double CompCardslider2::hoverWidth() const {
    const auto hovered = hovered_.lock();
    return hovered ? hovered->contentWidth() : 0;
}

void CompCardslider2::insertAt(const std::shared_ptr<CompCardV3>& card, bool managed) {
    wake();
    const auto view = viewOf(card);
    const auto layer = getCardLayer();
    if (!view || !layer) return;
    // Must be read before changeParent(), while the card's place still follows from the parent it
    // was dragged in. No match counts as 0, the front of the list.
    const int index = insertionIndexAt(view->localToContent({0, 0})).value_or(0);
    std::dynamic_pointer_cast<pellux::widgets::Widget>(view)->changeParent(layer);
    // Index k is also the number of cards before the new one: with k = 2 it becomes the third
    // card. A managed card glides to its pose, an unmanaged one jumps.
    cards_.insert(cards_.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(index, cards_.size())), {card, managed, nullptr});
}

void CompCardslider2::straighten(const std::shared_ptr<CompCardV3>& card) {
    const auto view = viewOf(card);
    if (!view) return;
    platform::transition::Params tween;
    tween.time = straightenMs;
    tween.to = {{Property::rotation, 0}};
    rotations_.to(view, std::move(tween));
}

// Sets w_ only while it is unknown, as in a slider that was empty. A dropped card still has its
// drag scale, so that is divided out: 120 wide at scale 1.2 gives 100, times emptyWidthFactor.
void CompCardslider2::takeWidthFrom(const std::shared_ptr<CompCardV3>& card, bool dropped) {
    if (w_ > 0) return;
    const auto view = viewOf(card);
    if (!view) return;
    w_ = dropped && view->xScale != 0 ? view->contentWidth() / view->xScale * emptyWidthFactor : card->getWidth();
}

// --- every frame ---

void CompCardslider2::frame() {
    const double time = timerMs();
    // The first frame after wake() has no earlier time and gets dt 0. The time slept is thus never
    // taken for one long frame that would throw the cards far along.
    const double dt = lastFrame_ ? time - *lastFrame_ : 0;
    lastFrame_ = time;
    if (cards_.empty()) return sleep();
    const double t = blendPerMs * dt;
    bool holding = false;
    // Comes before layout(), which needs this frame's gap index and offset.
    followHover(t, holding);

    const int n = static_cast<int>(cards_.size());
    const auto frontX = [this] {
        const auto view = front_ ? viewOf(cards_[*front_ - 1].card) : nullptr;
        return view ? view->x : 0.0;
    };
    if (!touching_) {
        // e is the front card's x in half design widths: with a width of 800, x = 400 gives 1.
        // When the first card is further right than that, or the last as far left, coasting
        // outwards stops.
        const double e = front_ ? frontX() / designWidth * 2 : 0;
        const bool pastFirst = front_ == 1 && e > 1 && velocity_ > 0;
        const bool pastLast = front_ == n && e <= -1 && velocity_ < 0;
        if (!pastFirst && !pastLast) offset_ += velocity_ * dt;
    }
    // With the first or last card in front, speed directed off the end of the list is braked on
    // top of the usual friction.
    if ((front_ == 1 && velocity_ > 0) || (front_ == n && velocity_ < 0)) velocity_ *= edgeBrake;
    const bool moved = layout(t);
    // settle_ is a time in ms. While it runs, snapping waits and the slider stays awake, so new
    // cards can glide into place.
    if (settle_ > 0) {
        holding = true;
        settle_ = std::max(settle_ - dt, 0.0);
    }
    // Snapping takes over only once a fling has slowed down; earlier, the clamp in snap() would
    // cut the fling short.
    if (front_ && !touching_ && !holding && std::abs(velocity_) <= snapVelocity * snapFactor_) snap();
    if (!touching_) {
        velocity_ *= friction;
        // Friction alone would only bring the speed close to zero, and the resting test below asks
        // for exactly zero.
        if (std::abs(velocity_) < restVelocity) velocity_ = 0;
    }
    // At rest the slider stops listening to frames, so that the screen's frames cost nothing;
    // whatever can move it again wakes it.
    const bool resting = !moved && !touching_ && !holding && velocity_ == 0 && gapWidth_ == 0 && !snapTarget_;
    if (resting) sleep();
}

void CompCardslider2::wake() {
    // A second listener would run frame() twice a frame, so a slider that is already awake is left
    // alone.
    if (!entered_ || frameListener_) return;
    lastFrame_.reset();
    frameListener_ = util::eachFrame(lifetime_, [this] { frame(); });
}

void CompCardslider2::sleep() {
    // The handle is emptied as it is cancelled, so that a later wake() registers anew.
    if (frameListener_) lifetime_.cancel(*std::exchange(frameListener_, std::nullopt));
}

// Finds the gap under the hovering card and pulls the list so that the gap centres on it. frame()
// calls this only with cards in the list, which xs.front() and xs.back() rely on.
void CompCardslider2::followHover(double t, bool& holding) {
    const auto hovered = hovered_.lock();
    if (!hovered) {
        // Once nothing hovers, the gap closes by a share each frame. gapIndex_ stays until the
        // width is zero, since layout() needs it to close the gap from both sides.
        gapWidth_ *= gapDecay;
        if (gapWidth_ < 1) {
            gapWidth_ = 0;
            gapIndex_.reset();
        }
        return;
    }
    const Point centre = toSliderLocal(hovered->localToContent({0, 0}));
    const auto found = insertionIndex(offset_, cardXs(), centre.x);
    if (!found) return;
    const int k = *found;
    const int n = static_cast<int>(cards_.size());
    const auto xs = cardXs();
    const double width = hovered->contentWidth();
    double d = 0;
    bool pull = false;
    if (k >= 1 && k < n) {
        // With neighbours at 100 and 200 and the hovering card at 170, d is -20; offset_ then
        // grows by 20 * t and the cards move right, towards the hovering one.
        d = (xs[k - 1] + xs[k]) / 2 - centre.x;
        pull = true;
    } else if (k == 0) {
        // At either end the list only gives way when the hovering card is closer than a gap's
        // margin. A card held further out doesn't pull the list after it.
        d = xs.front() - w_ / 2 - width / 2 - gapMargin - centre.x;
        pull = d < 0;
    } else {
        d = xs.back() + w_ / 2 + width / 2 + gapMargin - centre.x;
        pull = d > 0;
    }
    if (pull) {
        offset_ -= t * d;
        holding = true;
    }
    gapIndex_ = k;
}

// Matches widgets to the records near the arc and returns whether anything changed or is still to
// do, which keeps the slider awake. Only entries with a record take part; a caller's widget stays
// with its entry.
bool CompCardslider2::recycle() {
    const Window window = searchWindow(offset_);
    const int n = static_cast<int>(cards_.size());
    const int lo = std::max(window.first - keptBeyondArc, 1);
    const int hi = std::min(window.last + keptBeyondArc, n);
    bool changed = false;
    // Widgets of cards that went beyond the kept range wait, hidden, for a card that comes in.
    for (int i = 1; i <= n; ++i) {
        Entry& entry = cards_[static_cast<std::size_t>(i - 1)];
        if (!entry.record || !entry.card || (i >= lo && i <= hi)) continue;
        if (const auto view = entry.card->getViewObject()) view->isVisible = false;
        spare_[kindOf(entry.record)].push_back(std::exchange(entry.card, nullptr));
        // When the position comes back into range, its widget may have stood elsewhere, so it must
        // jump to its pose and not glide across the arc.
        entry.managed = false;
        changed = true;
    }
    const auto layer = getCardLayer();
    if (!layer || !maker_.build) return changed;
    std::vector<int> missing;
    for (int i = lo; i <= hi; ++i)
        if (cards_[static_cast<std::size_t>(i - 1)].record && !cards_[static_cast<std::size_t>(i - 1)].card) missing.push_back(i);
    // Cards nearest the middle come first, so that with few widgets a frame the most visible
    // places fill before the edges.
    const auto fromMiddle = [this](int i) { return std::abs(angleOf(i, offset_)); };
    std::stable_sort(missing.begin(), missing.end(), [&](int a, int b) { return fromMiddle(a) < fromMiddle(b); });
    if (missing.size() > static_cast<std::size_t>(cardsBuiltAFrame)) {
        missing.resize(cardsBuiltAFrame);
        changed = true;  // more come next frame
    }
    for (const int i : missing) {
        Entry& entry = cards_[static_cast<std::size_t>(i - 1)];
        auto& spare = spare_[kindOf(entry.record)];
        std::shared_ptr<CompCardV3> card;
        if (!spare.empty()) {
            card = std::move(spare.back());
            spare.pop_back();
            // A reused widget still shows its former card until it is given the new record.
            card->update(entry.record);
        } else if ((card = maker_.build(entry.record))) {
            if (const auto view = card->getViewObject()) {
                view->changeParent(layer);
                view->isVisible = false;
            }
            if (w_ <= 0) w_ = card->getWidth();
        }
        entry.card = card;
        changed = true;
    }
    return changed;
}

// Places every card near the arc and returns whether anything on the screen changed. The blending
// share t is used for managed cards and for the opening gap.
bool CompCardslider2::layout(double t) {
    if (const auto hovered = hovered_.lock()) gapWidth_ = toward(gapWidth_, hovered->contentWidth() + gapMargin, t);
    // Cards glide only while the list is nearly still. In motion they sit exactly on the arc, as a
    // glide would trail behind the scrolling.
    const bool still = std::abs(velocity_) < restVelocity;
    std::optional<double> previousScale;
    bool moved = recycle();
    // Only cards near the arc can show; those further away were hidden as they left it.
    const Window window = searchWindow(offset_);
    const int n = static_cast<int>(cards_.size());
    const int lo = std::max(window.first - keptBeyondArc, 1);
    const int hi = std::min(window.last + keptBeyondArc, n);
    for (int i = 1; i <= n; ++i) {
        if (i >= lo && i <= hi) continue;
        // A widget given by the caller that is far off the arc is hidden.
        const auto view = viewOf(cards_[static_cast<std::size_t>(i - 1)].card);
        if (view && view->isVisible) {
            view->isVisible = false;
            moved = true;
        }
    }
    for (int i = lo; i <= hi; ++i) {
        auto& entry = cards_[static_cast<std::size_t>(i - 1)];
        const auto view = viewOf(entry.card);
        if (!view) continue;
        const double angle = angleOf(i, offset_);
        const std::array<double, 4> before{view->x, view->y, view->xScale, view->yScale};
        const bool wasVisible = view->isVisible;
        view->isVisible = isOnArc(angle);
        moved = moved || view->isVisible != wasVisible;
        if (!view->isVisible) continue;
        double shift = 0;
        // Half the gap goes to each side: with index 2 and width 100, cards 1 and 2 move 50 left
        // and the rest 50 right. Index 0 moves all cards right.
        if (gapIndex_) shift = (*gapIndex_ == 0 || i > *gapIndex_ ? 1 : -1) * gapWidth_ / 2;
        const Pose pose = arcPose(angle, w_, shift);
        if (entry.managed && still) {
            view->x = toward(view->x, pose.x, t);
            view->y = toward(view->y, pose.y, t);
            view->xScale = toward(view->xScale, pose.scale, t);
            view->yScale = toward(view->yScale, pose.scale, t);
        } else {
            view->x = pose.x;
            view->y = pose.y;
            view->xScale = view->yScale = pose.scale;
            // Once placed, the card may glide in later frames, for instance when a gap opens.
            entry.managed = true;
        }
        // Scales rise up to the middle and then fall. For 0.7, 0.8, 0.9, 0.8, 0.7 the first three
        // go to the front in turn and the last two to the back, so card 3 ends on top and front_
        // is 3.
        if (!previousScale || view->xScale > *previousScale) {
            view->toFront();
            front_ = i;
        } else {
            view->toBack();
        }
        previousScale = view->xScale;
        // An exact comparison: the smallest glide still counts as movement and keeps the frames
        // coming.
        moved = moved || std::array<double, 4>{view->x, view->y, view->xScale, view->yScale} != before;
    }
    return moved;
}

// Needs front_ to be set, which frame() checks before the call.
void CompCardslider2::snap() {
    const auto view = viewOf(cards_[*front_ - 1].card);
    // Without a target the front card is drawn back to the middle. The pull grows with the square
    // of the distance: at a quarter of the design width s is -0.5 and the speed changes by -0.05.
    double s = -(view ? view->x : 0) / designWidth * 2;
    if (snapTarget_) {
        if (*snapTarget_ >= 1 && *snapTarget_ <= static_cast<int>(cards_.size()) && *front_ != *snapTarget_) {
            // Towards a later card the speed is negative, since the cards must move left. The
            // distance plays no part, so a long run doesn't slow down on its way.
            s = (*front_ < *snapTarget_ ? -snapVelocity : snapVelocity) * snapFactor_;
        } else if (*front_ == *snapTarget_) {
            snapTarget_.reset();
            snapFactor_ = 1;
        }
    }
    velocity_ += s * s * signOf(s) * 0.2;
    velocity_ = std::clamp(velocity_, -snapVelocity * snapFactor_, snapVelocity * snapFactor_);
}

// --- touches ---

void CompCardslider2::onTouch(const platform::display::TouchEvent& event) {
    wake();
    if (cards_.empty()) return;
    // The player's touch stops a run to a card; the rest of a touch that pulled a card out belongs
    // to the drag, and a run that its drop started (a card laid into the training slot) goes on.
    if (gesture_ != Gesture::drag) {
        snapTarget_.reset();
        snapFactor_ = 1;
    }
    switch (event.phase) {
        case TouchPhase::began:
            velocity_ = 0;
            touching_ = true;
            gesture_ = Gesture::none;
            touchStart_ = Point{event.x, event.y};
            break;
        case TouchPhase::moved:
            if (touchStart_) moved(event);
            break;
        case TouchPhase::ended:
            releaseFocus(event.id);
            touching_ = false;
            gesture_ = Gesture::none;
            // A finger that rested before lifting means to stop there, so the list doesn't coast
            // on with the speed of the earlier movement.
            if (lastSample_ && event.time - lastSample_->time > restBeforeLiftMs) velocity_ = 0;
            touchStart_.reset();
            break;
        case TouchPhase::cancelled:
            releaseFocus(event.id);
            touching_ = false;
            gesture_ = Gesture::none;
            touchStart_.reset();
            break;
    }
    // Stored after the switch, because moved() and the lift test compare the event with the sample
    // before it.
    lastSample_ = Sample{event.x, event.y, event.time};
}

// Decides the gesture and scrolls. The list follows the finger even before a gesture is decided;
// only a drag, a missing front card or a missing earlier sample stops that.
void CompCardslider2::moved(const platform::display::TouchEvent& event) {
    if (gesture_ == Gesture::none) {
        if (const auto under = cardUnder({event.x, event.y})) {
            gesture_ = decideGesture(event.x - touchStart_->x, event.y - touchStart_->y, true, dnd_);
            if (gesture_ == Gesture::scroll) {
                if (const auto view = getViewObject()) platform::display::Stage::getInstance().setFocus(view, event.id);
            } else if (gesture_ == Gesture::drag) {
                return startDrag(*under, event);
            }
        }
    }
    if (gesture_ == Gesture::drag || !front_ || !lastSample_) return;
    const auto view = viewOf(cards_[*front_ - 1].card);
    const double e = (view ? view->x : 0) / designWidth * 2;
    const int n = static_cast<int>(cards_.size());
    const double dx = event.x - lastSample_->x;
    // Past either end the offset stands still, though the speed is still tracked. Both ends use
    // the same half design width as the coasting in frame().
    if (!(*front_ == 1 && e > 1) && !(*front_ == n && e < -1)) offset_ += dx * 2;
    velocity_ = nextVelocity(velocity_, dx, event.time - lastSample_->time);
}

// Passes the card at position index to the drag manager. The entry leaves the list only once the
// drag is really active, so a refused drag loses no card.
void CompCardslider2::startDrag(int index, const platform::display::TouchEvent& event) {
    qvlib::audio::AudioEngine::getInstance().playEffect("ui_decksetup_card_take");
    releaseFocus(event.id);
    velocity_ = 0;
    const auto card = cards_[index - 1].card;
    const auto view = viewOf(card);
    const auto manager = registration_.manager();
    if (!view || !manager) return;
    const double cardY = view->localToContent({0, 0}).y;
    // The offset takes in where the finger holds the card: with its origin at y 300 and the finger
    // at 340 it is 40 - liftRise.
    manager->startDragging(container_, card->asDragItem(), true, {0, -liftRise - (cardY - event.y), liftScale, liftRotation});
    if (!manager->isDragNDropActive()) return;
    platform::display::Stage::getInstance().setFocus(manager->getViewObject(), event.id);
    // The gap starts at a full card width and doesn't grow from zero, since the card has just left
    // that space.
    gapWidth_ = w_;
    cards_.erase(cards_.begin() + index - 1);
    // Positions after the removed card have shifted, so the front card must be found anew.
    front_.reset();
}

// Gives up the focus only if the slider itself has it. After startDrag() it belongs to the drag
// manager, and the end of the touch must not take it away.
void CompCardslider2::releaseFocus(int touchId) {
    auto& stage = platform::display::Stage::getInstance();
    if (const auto view = getViewObject(); view && stage.focus(touchId) == view) stage.setFocus(nullptr, touchId);
}

// --- drops ---

void CompCardslider2::onDragOver(const common::DragOver& over) {
    wake();
    if (!over.over) {
        hovered_.reset();
        return;
    }
    const auto card = CompCardV3::fromDragItem(over.item);
    // Held weakly, so a card destroyed while it hovers simply counts as gone and the gap closes.
    hovered_ = viewOf(card);
    velocity_ = 0;
}

common::DragItemPtr CompCardslider2::onDropedItem(const common::DragItemPtr& item) {
    const auto card = CompCardV3::fromDragItem(item);
    if (!card) return nullptr;
    card->stopGlow();
    straighten(card);
    qvlib::audio::AudioEngine::getInstance().playEffect("ui_decksetup_card_remove");
    // The card has to be in the list before the event goes out, so that a listener that reads the
    // slider finds it there.
    insertAt(card, true);
    card->update();
    settle_ = settleMs;
    velocity_ = 0;
    // The slider is the event's sender; the card is named by its record.
    const auto& record = card->getCardData();
    emit("cardDropped", {{"name", "cardDropped"}, {"card", record ? *record : Value()}});
    takeWidthFrom(card, true);
    // Ends the hover, and followHover() then closes the gap around the new card.
    hovered_.reset();
    return nullptr;
}

// Puts the card back in the list where it was let go, not at its old position. A message with a
// text also opens a warning.
void CompCardslider2::dragCancelled(const common::DragItemPtr& item, const Value& message) {
    wake();
    if (const auto card = CompCardV3::fromDragItem(item)) {
        straighten(card);
        insertAt(card, true);
        settle_ = settleMs;
        card->stopGlow();
    }
    hovered_.reset();
    touching_ = false;
    const Value& text = qvlib::member(message, "text");
    if (!text.is_string()) return;
    auto& nav = common::NavControllerV3::getInstance();
    // Captures nothing of the slider, so the warning can still be closed after the slider is gone.
    const auto close = [] { common::NavControllerV3::getInstance().popOverlay(); };
    nav.pushOverlay(warningOverlay,
                    {{"warningPopup", {{"textBody", text}, {"waningImageSrc", qvlib::member(message, "img")}}}},
                    {{"okCallback", close}, {"cancelCallback", close}});
}

// The optional replacement is a card that comes back in exchange. Without one, only the dragged
// card is refreshed and the list waits a moment before it snaps, unless its last card is in front.
void CompCardslider2::dragSucceeded(const common::DragItemPtr& item, const common::DragItemPtr& replacement) {
    wake();
    touching_ = false;
    if (!(front_ && *front_ == static_cast<int>(cards_.size()))) settle_ = settleAfterDragMs;
    if (const auto card = CompCardV3::fromDragItem(item)) card->update();
    const auto back = CompCardV3::fromDragItem(replacement);
    if (!back) return;
    straighten(back);
    // The replacement may already be in the list, and a second entry would give one widget two
    // poses each frame.
    if (std::none_of(cards_.begin(), cards_.end(), [&back](const Entry& entry) { return entry.card == back; })) {
        insertAt(back, true);
        settle_ = settleMs;
    }
    hovered_.reset();
    back->update();
}

// --- lifecycle ---

void CompCardslider2::enter() {
    if (entered_) return;
    entered_ = true;
    exited_ = false;
    forEachWidget([](CompCardV3& card) { card.enter(); });
    // A slider without drag and drop takes no drops either.
    registration_.set(container_, dnd_);
    const auto view = getViewObject();
    if (view && !touchListener_)
        touchListener_ = view->addTouchListener([weak = self_](const platform::display::TouchEvent&) {
            const auto self = weak.lock();
            // Answers true only during a scroll, so taps and other gestures are not claimed by the
            // slider.
            return self && self->gesture_ == Gesture::scroll;
        });
    // The whole touch is heard from the input, also where the finger leaves the slider.
    touchObserver_ = lifetime_.hold([id = platform::input::Input::getInstance().addTouchObserver(
                                         [weak = self_](const platform::display::TouchEvent& event) {
                                             const auto self = weak.lock();
                                             if (!self) return;
                                             const auto view = self->getViewObject();
                                             // A touch counts only if it begins inside the visible
                                             // slider.
                                             if (event.phase == TouchPhase::began &&
                                                 !(view && view->isVisible && self->frameBounds().contains({event.x, event.y})))
                                                 return;
                                             // No start was recorded, so this touch began
                                             // elsewhere; its later moves are ignored even where
                                             // they cross the slider.
                                             if (event.phase != TouchPhase::began && !self->touchStart_) return;
                                             self->onTouch(event);
                                         })] { platform::input::Input::getInstance().removeTouchObserver(id); });
    offset_ = enteredOffset;
    // Each entry starts at enteredOffset and runs to the second card, or to the first if it is the
    // only one. An empty list gives 0, which is no position, so the target is cleared.
    snapTarget_ = std::min<int>(2, static_cast<int>(cards_.size()));
    if (snapTarget_ == 0) snapTarget_.reset();
    front_.reset();
    velocity_ = 0;
    touching_ = false;
    lastFrame_.reset();
    lastSample_.reset();
    gesture_ = Gesture::none;
    touchStart_.reset();
    // Comes last, with entered_ set and the motion state reset, since it starts the frames.
    wake();
}

// Undoes enter(). The list and its widgets are kept, so the slider can be entered again.
void CompCardslider2::exit() {
    if (!entered_ || exited_) return;
    exited_ = true;
    // Cleared first, so that a wake() during the steps below cannot start the frames again.
    entered_ = false;
    if (registration_.isOn()) {
        // The manager is fetched before the registration is switched off, so that it is still at
        // hand for the cleanup.
        const auto manager = registration_.manager();
        registration_.set(container_, false);
        if (manager) manager->cleanup();
    }
    rotations_.cancelAll();
    forEachWidget([](CompCardV3& card) { card.exit(); });
    if (const auto view = getViewObject(); view && touchListener_) view->removeTouchListener(*touchListener_);
    touchListener_.reset();
    if (touchObserver_) lifetime_.cancel(*std::exchange(touchObserver_, std::nullopt));
    sleep();
    blends_.cancelAll();
}

}  // namespace ui::components
