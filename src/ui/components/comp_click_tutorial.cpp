/*
 * Shows a hint once a stretch without presses has passed, and takes it back on the next press.
 * `enter` starts a repeating check and a bus listener, which meet in `idleSince_`: presses move it
 * forward, and the check compares it with the wall clock to decide on `show`. Fades and pulses
 * share the list `tweens_`, which `show`, `hide` and `exit` empty before they change the look, so
 * that an older tween cannot work against the new state.
 */
#include "ui/components/comp_click_tutorial.h"

#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/widgets/uievents.h"
#include "platform/runtime/runtime.h"
#include "qvlib/display/autohd.h"
#include "qvlib/valuefields.h"
#include "ui/common/imagesheet_helper.h"
#include "ui/common/screenhelper.h"

namespace ui::components {

namespace {

using platform::transition::Property;

constexpr const char* ringImage = "assets/gfx/hud/tutorial/hud_tapfeedback01.png";
constexpr const char* handImage = "assets/gfx/hud/tutorial/hud_tapindicator01.png";

std::int64_t wallClockNow() { return platform::runtime::Runtime::getInstance().wallClockSeconds(); }

// The ring stands on the container's centre, the hand where its layout entry lies from the ring's.
void placeHand(platform::display::DisplayObject& hand) {
    // Only the difference of the two entries counts: with the ring at x 100 and the hand at x 130,
    // the hand gets x 30. A missing field counts as 0.
    const auto& layouts = pellux::layouts::LayoutManager::getInstance();
    const Value ring = layouts.getDataFor("clickTutorial.bg");
    const Value at = layouts.getDataFor("clickTutorial.hand");
    hand.x = qvlib::numberField(at, "x").value_or(0) - qvlib::numberField(ring, "x").value_or(0);
    hand.y = qvlib::numberField(at, "y").value_or(0) - qvlib::numberField(ring, "y").value_or(0);
}

}  // namespace

std::shared_ptr<CompClickTutorial> CompClickTutorial::create(const Options& options) {
    const auto view = platform::display::Group::create(options.parent.get());
    if (!options.layout.empty()) ui::common::screenhelper::placeAt(*view, options.layout);
    // The view owns the hint while the hint keeps only a weak pointer back, so the two do not keep
    // each other alive.
    const auto hint = view->own(std::shared_ptr<CompClickTutorial>(new CompClickTutorial()));
    hint->view_ = view;
    hint->timeout_ = options.timeout;
    // Ring and hand are drawn from one image group of the ring's sheet.
    if (const auto sheet = qvlib::display::AutoHD::getInstance().getSheetInfoForImage(ringImage)) {
        const auto group = common::imagesheet_helper::createImageGroup(sheet->first);
        view->insert(group);
        group->enter();
        hint->ring_ = group->addImg(ringImage);
        hint->hand_ = group->addImg(handImage);
    }
    // Without the sheet each picture is its own image (a placeholder when it is missing).
    if (!hint->ring_) hint->ring_ = qvlib::display::newImage(view.get(), ringImage);
    // Ring and hand are tested separately, so one picture missing from the group is replaced
    // without touching the other. Both must be set before `placeHand` and `restLook`, which
    // dereference them.
    if (!hint->hand_) hint->hand_ = qvlib::display::newImage(view.get(), handImage);
    placeHand(*hint->hand_);
    hint->lifetime_.bindTo(*view);
    hint->restLook();
    return hint;
}

void CompClickTutorial::restLook() {
    for (const auto& image : {ring_, hand_}) {
        image->xScale = image->yScale = restScale;
        image->alpha = 0;
    }
    if (const auto view = view_.lock()) view->isVisible = false;
    shown_ = false;
}

void CompClickTutorial::enter() {
    idleSince_ = wallClockNow();
    // Cancelling first keeps a repeated `enter` from running two check timers; the bus
    // subscription below is instead kept if it is still held.
    lifetime_.cancel(checkTimer_);
    checkTimer_ = lifetime_.repeatWithDelay(checkMs, 0, *this, &CompClickTutorial::check);
    if (lifetime_.holds(subscription_)) return;
    auto listener = pellux::widgets::UiEvents::makeListener(lifetime_.guard([this](const pellux::widgets::UiEvent& event) {
        if (event.type == "pressed") receivedClick();
    }));
    pellux::widgets::UiEvents::getInstance().addListener(listener);
    subscription_ = lifetime_.hold([listener] { pellux::widgets::UiEvents::getInstance().removeListener(listener); });
}

void CompClickTutorial::exit() {
    lifetime_.cancel(checkTimer_);
    lifetime_.cancel(subscription_);
    // Tweens go before the rest look, or a running fade or pulse would change alpha and scale
    // again afterwards.
    cancelTweens();
    restLook();
}

void CompClickTutorial::check() {
    // The comparison is strict and made on whole seconds: with a timeout of 8 and the last press
    // at 100, a check at 108 does nothing and one at 109 shows the hint. Later checks call `show`
    // again, which returns early while `shown_` is set.
    if (static_cast<double>(wallClockNow()) > static_cast<double>(idleSince_) + timeout_) show();
}

void CompClickTutorial::receivedClick() {
    idleSince_ = wallClockNow();
    hide();
}

void CompClickTutorial::cancelTweens() {
    for (const auto id : tweens_) lifetime_.cancel(id);
    tweens_.clear();
}

void CompClickTutorial::fade(const platform::display::ObjectPtr& image, double alpha, std::function<void()> onComplete) {
    platform::transition::Params params;
    params.time = fadeMs;
    params.to = {{Property::alpha, alpha}};
    params.onComplete = std::move(onComplete);
    tweens_.push_back(lifetime_.to(image, std::move(params)));
}

void CompClickTutorial::pulse(double scale) {
    platform::transition::Params params;
    params.time = pulseMs;
    params.to = {{Property::xScale, scale}, {Property::yScale, scale}};
    // Each pulse starts its opposite when it ends, 0.5 to 0.4 and back, until its tween is
    // cancelled. The exact comparison works because `scale` is always one of the two constants.
    params.onComplete = [this, scale] { pulse(scale == pulseScale ? restScale : pulseScale); };
    // Drops the ids of finished tweens, since otherwise the list would grow by one with every
    // pulse.
    std::erase_if(tweens_, [this](auto id) { return !lifetime_.holds(id); });
    tweens_.push_back(lifetime_.to(hand_, std::move(params)));
}

void CompClickTutorial::show() {
    if (shown_) return;
    const auto view = view_.lock();
    if (!view) return;
    // Without this, the old fade's completion would call `restLook` and make the hint invisible
    // again just after it was shown.
    cancelTweens();  // a hide still fading
    view->toFront();
    view->isVisible = true;
    fade(hand_, shownAlpha);
    fade(ring_, shownAlpha, [this] { pulse(pulseScale); });
    shown_ = true;
}

void CompClickTutorial::hide() {
    if (!shown_) return;
    cancelTweens();
    fade(hand_, 0);
    fade(ring_, 0, [this] { restLook(); });
    // Cleared at once, not when the fade ends, so that `show` can bring the hint back while it is
    // still fading out.
    shown_ = false;
}

double CompClickTutorial::getWidth() const {
    const auto view = view_.lock();
    return view ? view->width() : 0;
}

double CompClickTutorial::getHeight() const {
    const auto view = view_.lock();
    return view ? view->height() : 0;
}

}  // namespace ui::components
