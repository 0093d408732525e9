/*
 * Runs a chain of fades in which each finished step starts the next: showSlide fades in a picture,
 * onPictureShown the text, onTextShown sets the timer, and endSlide fades the text out before it
 * goes back to showSlide. The start call drives that chain, while enter separately starts the
 * spinning and listens for taps. A current slide of 0 means no show is running, and the chain's
 * callbacks stop when they see it. The advancing and finished flags decide whether a tap may cut a
 * slide short.
 */
#include "ui/components/comp_loading_diashow.h"

#include "pellux-ui-lib/widgets/ui.h"
#include "platform/singleton.h"
#include "qvlib/display/autohd.h"
#include "ui/renderer/textfieldlabelrenderer.h"
#include "util/gfxutil.h"

namespace ui::components {

namespace {

using pellux::widgets::Ui;
using pellux::widgets::WidgetOptions;
using platform::transition::Property;

struct SharedFade {
    double ms = CompLoadingDiashow::startFadeTime;
};
using FadeSlot = platform::Singleton<SharedFade>;

// The value is read when a fade starts, so a change here leaves fades already running at their old
// length.
SharedFade& sharedFade() {
    return FadeSlot::get([] { return new SharedFade(); });
}

pellux::widgets::WidgetPtr centred(std::weak_ptr<platform::display::Group> parent) {
    auto options = std::make_shared<WidgetOptions>();
    options->data = {{"layout", "default.center"}};
    options->parent = std::move(parent);
    return Ui::createContainer(options);
}

// Corner 1 to 4 of the full screen, 80 points beyond its left or right edge.
platform::display::Point corner(int number) {
    // Positions count from the screen's centre, hence the halves. On a screen of 1000 by 600, x is
    // 500 + 80 = 580 and y is 300, so corner 1 is (580, 300) and corner 3 is (-580, -300). Numbers
    // outside 1 to 3 give corner 4.
    const double x = util::gfxutil::getRealScreenWidth() / 2 + CompLoadingDiashow::cornerOverhang;
    const double y = util::gfxutil::getRealScreenHeight() / 2;
    switch (number) {
        case 1: return {x, y};
        case 2: return {x, -y};
        case 3: return {-x, -y};
        default: return {-x, y};
    }
}

}  // namespace

double CompLoadingDiashow::fadeTime() { return sharedFade().ms; }

std::shared_ptr<CompLoadingDiashow> CompLoadingDiashow::create(const Options& options) {
    const auto view = centred(options.parent);
    if (!view) return nullptr;
    auto show = std::make_shared<CompLoadingDiashow>();
    show->view_ = view;
    show->options_ = options;
    for (auto& holder : show->holders_) {
        const auto group = centred(view);
        if (!group) continue;
        group->isVisible = false;
        holder.group = group;
        for (auto& decoration : holder.decorations) {
            decoration = centred(group);
            if (const auto made = decoration.lock()) qvlib::display::newImage(made.get(), options.spellCycle);
        }
    }
    // The label hangs on the view and not on a holder, so that it fades on its own and serves both
    // holders.
    auto textOptions = std::make_shared<WidgetOptions>();
    textOptions->data = {{"layout", "diaShow.text"}, {"style", options.textStyle}, {"txt", ""}};
    textOptions->parent = view;
    textOptions->renderer = &renderer::textfieldlabelrenderer;
    if (const auto text = Ui::createLabel(textOptions)) {
        text->isVisible = false;
        show->text_ = text;
    }
    show->lifetime_.bindTo(*view);
    return view->own(std::move(show));
}

platform::display::GroupPtr CompLoadingDiashow::holder(int number) const {
    if (number < 1 || number > 2) return nullptr;
    return holders_[number - 1].group.lock();
}

void CompLoadingDiashow::start() { showSlide(1); }

void CompLoadingDiashow::enableTapping() {
    tapping_ = true;
    // The callback waits for two things, the end of the last slide and this call. If the show
    // ended first it runs here, otherwise endSlide runs it.
    if (finished_ && options_.cb) options_.cb();
}

void CompLoadingDiashow::enter() {
    for (const auto& holder : holders_)
        for (const auto& decoration : holder.decorations) spin(decoration);
    const auto view = getViewObject();
    // Without the check for an existing listener a second enter would register another one, and
    // exit could remove only the last.
    if (view && !listener_)
        listener_ = view->addTouchListener([this](const platform::display::TouchEvent& event) { return onTouch(event); });
}

void CompLoadingDiashow::exit() {
    if (const auto view = getViewObject(); view && listener_) view->removeTouchListener(*listener_);
    listener_.reset();
    lifetime_.cancelAll();
    // With 0 here onPictureShown and onTextShown return early and onTouch skips nothing until a
    // new start.
    currentSlide_ = 0;
}

void CompLoadingDiashow::destroy() {
    exit();
    // Clearing the options also lets go of the callback and whatever it captured.
    options_ = {};
    holders_ = {};
    tapping_ = false;
    advancing_ = false;
    finished_ = false;
    currentHolder_ = 1;
}

void CompLoadingDiashow::spin(const std::weak_ptr<pellux::widgets::Widget>& decoration) {
    const auto object = decoration.lock();
    if (!object) return;
    object->rotation = 0;
    platform::transition::Params params;
    params.time = spinTime;
    params.to = {{Property::rotation, 360}};
    params.onComplete = [this, decoration] { spin(decoration); };
    lifetime_.to(object, std::move(params));
}

void CompLoadingDiashow::fade(const platform::display::ObjectPtr& object, double alpha, std::function<void()> then) {
    if (!object) return;
    platform::transition::Params params;
    params.time = fadeTime();
    params.to = {{Property::alpha, alpha}};
    params.onComplete = [weak = std::weak_ptr<platform::display::DisplayObject>(object), alpha, then = std::move(then)] {
        // The exact comparison with 0 works because alpha is the requested target, not a value
        // computed on the way. Hiding comes before `then`, so that a follow-up step may show the
        // object again.
        if (const auto done = weak.lock(); done && alpha == 0) done->isVisible = false;
        if (then) then();
    };
    lifetime_.to(object, std::move(params));
}

void CompLoadingDiashow::showSlide(std::size_t index) {
    // Also covers an empty show: start asks for slide 1, and 1 > 0 returns here.
    if (index < 1 || index > options_.diaShow.size()) return;
    // The holders swap so that the old picture can fade out in one while the new one fades in in
    // the other. From the initial 1, slide 1 goes into holder 2, slide 2 into holder 1 and slide 3
    // into holder 2 again.
    currentHolder_ = currentHolder_ == 1 ? 2 : 1;
    currentSlide_ = index;
    const Slide& slide = options_.diaShow[index - 1];
    Holder& holder = holders_[currentHolder_ - 1];
    const auto group = holder.group.lock();
    if (!group) return;
    // This is the picture from two slides ago. It is removed only now because it was still needed
    // for its own fade-out.
    if (const auto old = holder.picture.lock()) old->removeSelf();
    if (const auto picture = qvlib::display::newImage(group.get(), slide.img)) {
        picture->xScale = picture->yScale = pictureScale;
        holder.picture = picture;
    }
    for (std::size_t j = 0; j < holder.decorations.size(); ++j) {
        const auto decoration = holder.decorations[j].lock();
        if (!decoration) continue;
        // The picture was just inserted on top of the older decorations, so they must be brought
        // forward again.
        decoration->toFront();
        const auto place = corner(slide.spellPos[j]);
        decoration->x = place.x;
        decoration->y = place.y;
        decoration->xScale = decoration->yScale = slide.scalePos[j];
    }
    if (const auto text = textLabel()) text->toFront();
    group->alpha = 0;
    group->isVisible = true;
    fade(group, 1, [this] { onPictureShown(); });
}

void CompLoadingDiashow::onPictureShown() {
    const auto text = textLabel();
    if (!text || currentSlide_ == 0) return;
    WidgetOptions call;
    call.data = {{"txt", options_.diaShow[currentSlide_ - 1].text}};
    text->update(call);
    text->alpha = 0;
    text->isVisible = true;
    fade(text, 1, [this] { onTextShown(); });
}

void CompLoadingDiashow::onTextShown() {
    // endSlide set this flag to hold taps back during the change of slides; otherwise a tap could
    // start a second change on top of the first.
    advancing_ = false;
    lifetime_.cancel(slideTimer_);
    if (currentSlide_ == 0) return;
    slideTimer_ = lifetime_.performWithDelay(options_.diaShow[currentSlide_ - 1].time, *this,
                                             &CompLoadingDiashow::endSlide, false);
}

void CompLoadingDiashow::endSlide(bool skipped) {
    if (skipped) sharedFade().ms = skipFadeTime;
    advancing_ = true;
    // With three slides, the end of slide 2 leads to slide 3. The end of slide 3 leads to slide 1
    // with `loop`, and otherwise to the finished state below.
    const bool last = currentSlide_ >= options_.diaShow.size();
    if (!last || options_.loop) {
        const std::size_t next = last ? 1 : currentSlide_ + 1;
        fade(textLabel(), 0, [this, next] {
            // Must come before showSlide, which swaps currentHolder_; after it, this line would
            // fade out the new picture.
            fade(holder(currentHolder_), 0);
            showSlide(next);
        });
        return;
    }
    finished_ = true;
    advancing_ = false;
    if (tapping_ && options_.cb) {
        fade(textLabel(), 0);
        options_.cb();
    }
}

bool CompLoadingDiashow::onTouch(const platform::display::TouchEvent& event) {
    if (event.phase == platform::display::TouchPhase::ended && tapping_ && !advancing_ && !finished_ &&
        currentSlide_ > 0) {
        // The timer has to go first, or it would end the slide a second time after the tap.
        lifetime_.cancel(slideTimer_);
        endSlide(true);
    }
    // True even when nothing is skipped, so the slideshow swallows the touch.
    return true;
}

}  // namespace ui::components
