#include "ui/effects/fx_cardglow.h"
#include "util/util.h"

namespace ui::effects {

namespace glow_frame {

namespace {

using platform::transition::Property;

// The pictures of a colour are its stem followed by the two-digit number of the piece.
std::string stemOf(Colour colour) {
    switch (colour) {
        case Colour::red: return "assets/gfx/hud/popupframe/red_glow_frame/glowred_nineframe";
        case Colour::blue: return "assets/gfx/hud/popupframe/blue_glow_frame/glowblue_nineframe";
        case Colour::gold: return "assets/gfx/hud/popupframe/yellow_glow_frame/glowgold_nineframe";
    }
    return {};
}

std::string piece(const std::string& stem, int number) { return stem + "0" + std::to_string(number) + ".png"; }

platform::runtime::Lifetime::Id fadeTo(platform::runtime::Lifetime& lifetime, const platform::display::ObjectPtr& frame,
                                       double alpha, std::function<void()> onComplete) {
    platform::transition::Params params;
    params.time = stepMs;
    params.to = {{Property::alpha, alpha}};
    params.onComplete = std::move(onComplete);
    return lifetime.to(frame, std::move(params));
}

}  // namespace

Options coloured(Options options, Colour colour) {
    const std::string stem = stemOf(colour);
    options.corner = {{"topLeft", piece(stem, 1)},
                      {"topRight", piece(stem, 3)},
                      {"bottomLeft", piece(stem, 6)},
                      {"bottomRight", piece(stem, 8)}};
    options.border = {{"horiTop", piece(stem, 2)},
                      {"vertiLeft", piece(stem, 4)},
                      {"vertiRight", piece(stem, 5)},
                      {"horiBottom", piece(stem, 7)}};
    return options;
}

std::shared_ptr<pellux::components::SlicedBox> build(const Options& options) {
    pellux::widgets::WidgetOptions frame;
    frame.parent = options.parent;
    frame.data = {{"width", options.width}, {"height", options.height}, {"corner", options.corner}, {"border", options.border}};
    const auto view = pellux::components::create(frame);
    if (!view) return nullptr;
    view->isVisible = false;
    view->alpha = 0;
    return view;
}

void flashOnce(platform::runtime::Lifetime& lifetime, platform::runtime::Lifetime::Id& running,
               const std::shared_ptr<platform::display::DisplayObject>& frame, std::function<void()> done) {
    frame->isVisible = true;
    running = fadeTo(lifetime, frame, 1, [&lifetime, &running, weak = std::weak_ptr(frame), done = std::move(done)] {
        const auto shown = weak.lock();
        if (!shown) return;
        running = fadeTo(lifetime, shown, 0, [&running, weak, done] {
            running = 0;
            if (const auto faded = weak.lock()) faded->isVisible = false;
            if (done) done();
        });
    });
}

}  // namespace glow_frame

std::shared_ptr<FxCardGlow> FxCardGlow::createRed(Options options) {
    return create(glow_frame::coloured(std::move(options), glow_frame::Colour::red));
}

std::shared_ptr<FxCardGlow> FxCardGlow::createBlue(Options options) {
    return create(glow_frame::coloured(std::move(options), glow_frame::Colour::blue));
}

std::shared_ptr<FxCardGlow> FxCardGlow::createGold(Options options) {
    return create(glow_frame::coloured(std::move(options), glow_frame::Colour::gold));
}

std::shared_ptr<FxCardGlow> FxCardGlow::create(const Options& options) {
    const auto view = glow_frame::build(options);
    if (!view) return nullptr;
    auto glow = std::make_shared<FxCardGlow>();
    glow->view_ = view;
    glow->lifetime_.bindTo(*view);
    const auto handle = view->own(std::move(glow));
    util::destroyOnRemoval(*view, handle);
    return handle;
}

void FxCardGlow::startGlowPulse() {
    const auto view = view_.lock();
    if (!view) return;
    pulsing_ = true;
    view->isVisible = true;
    step();
}

void FxCardGlow::stopGlowPulse() {
    pulsing_ = false;
    step();
}

// Runs at each start and at the end of each tween; a running tween's end runs it again.
void FxCardGlow::step() {
    const auto view = view_.lock();
    if (!view || view->_quorvel_object_removed() || tweening()) return;
    if (!pulsing_ && view->alpha == 0) {
        view->isVisible = false;
        return;
    }
    const double target = !pulsing_ ? 0 : view->alpha <= 0.75 ? 1 : dimAlpha;
    platform::transition::Params params;
    params.time = stepMs;
    params.to = {{platform::transition::Property::alpha, target}};
    params.onComplete = [this] {
        tween_ = 0;
        step();
    };
    tween_ = lifetime_.to(view, std::move(params));
}

void FxCardGlow::pulseOnce(std::function<void()> callback) {
    const auto view = view_.lock();
    if (!view || tweening()) return;
    glow_frame::flashOnce(lifetime_, tween_, view, std::move(callback));
}

void FxCardGlow::enter() {
    if (const auto view = view_.lock()) view->alpha = 0;
    pulsing_ = false;
}

void FxCardGlow::exit() {
    if (const auto view = view_.lock()) view->isVisible = false;
    lifetime_.cancelAll();
    tween_ = 0;
}

}  // namespace ui::effects
