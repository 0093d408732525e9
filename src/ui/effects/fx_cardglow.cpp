#include "ui/effects/fx_cardglow.h"

namespace ui::effects {

namespace {

using platform::transition::Property;

std::string piece(const std::string& stem, int number) { return stem + "0" + std::to_string(number) + ".png"; }

}  // namespace

std::shared_ptr<FxCardGlow> FxCardGlow::createRed(const Options& options) {
    return create(options, "assets/gfx/hud/popupframe/red_glow_frame/glowred_nineframe");
}

std::shared_ptr<FxCardGlow> FxCardGlow::createBlue(const Options& options) {
    return create(options, "assets/gfx/hud/popupframe/blue_glow_frame/glowblue_nineframe");
}

std::shared_ptr<FxCardGlow> FxCardGlow::createGold(const Options& options) {
    return create(options, "assets/gfx/hud/popupframe/yellow_glow_frame/glowgold_nineframe");
}

std::shared_ptr<FxCardGlow> FxCardGlow::create(const Options& options, const std::string& stem) {
    pellux::widgets::WidgetOptions frame;
    frame.parent = options.parent;
    frame.data = {{"width", options.width},
                  {"height", options.height},
                  {"corner",
                   {{"topLeft", piece(stem, 1)},
                    {"topRight", piece(stem, 3)},
                    {"bottomLeft", piece(stem, 6)},
                    {"bottomRight", piece(stem, 8)}}},
                  {"border",
                   {{"horiTop", piece(stem, 2)},
                    {"vertiLeft", piece(stem, 4)},
                    {"vertiRight", piece(stem, 5)},
                    {"horiBottom", piece(stem, 7)}}}};
    const auto view = pellux::components::create(frame);
    if (!view) return nullptr;
    view->isVisible = false;
    view->alpha = 0;
    auto glow = std::make_shared<FxCardGlow>();
    glow->view_ = view;
    glow->lifetime_.bindTo(*view);
    return view->own(std::move(glow));
}

void FxCardGlow::startGlowPulse() {
    const auto view = view_.lock();
    if (!view) return;
    pulsing_ = true;
    view->isVisible = true;
    if (!lifetime_.holds(tween_)) step();
}

void FxCardGlow::stopGlowPulse() {
    pulsing_ = false;
    if (!lifetime_.holds(tween_)) fadeOut();
}

void FxCardGlow::step() {
    if (!pulsing_) {
        fadeOut();
        return;
    }
    platform::transition::Params params;
    params.time = stepMs;
    params.to = {{Property::alpha, brightNext_ ? 1.0 : dimAlpha}};
    params.onComplete = [this] { step(); };
    brightNext_ = !brightNext_;
    tween_ = lifetime_.to(view_.lock(), std::move(params));
}

void FxCardGlow::fadeOut() {
    platform::transition::Params params;
    params.time = stepMs;
    params.to = {{Property::alpha, 0.0}};
    // A pulse started again during the fade takes over at its end.
    params.onComplete = [this] { pulsing_ ? step() : hide(); };
    tween_ = lifetime_.to(view_.lock(), std::move(params));
}

void FxCardGlow::hide() {
    if (const auto view = view_.lock()) view->isVisible = false;
}

void FxCardGlow::enter() {
    if (const auto view = view_.lock()) view->alpha = 0;
    pulsing_ = false;
}

void FxCardGlow::exit() {
    hide();
    lifetime_.cancel(tween_);
    tween_ = 0;
}

}  // namespace ui::effects
