/*
 * Wraps a frame built by glow_frame and plays one flash on it at a time. The id in tween_ is the
 * only sign of a running flash: fire refuses while the lifetime holds it, and exit cancels the
 * tween and clears it.
 */
#include "ui/effects/fx_minideckglow.h"
#include "util/util.h"

namespace ui::effects {

std::shared_ptr<FxMiniDeckGlow> FxMiniDeckGlow::createRed(Options options) {
    return create(glow_frame::coloured(std::move(options), glow_frame::Colour::red));
}

std::shared_ptr<FxMiniDeckGlow> FxMiniDeckGlow::create(const Options& options) {
    const auto view = glow_frame::build(options);
    if (!view) return nullptr;
    auto glow = std::make_shared<FxMiniDeckGlow>();
    glow->view_ = view;
    glow->lifetime_.bindTo(*view);
    const auto handle = view->own(std::move(glow));
    util::destroyOnRemoval(*view, handle);
    return handle;
}

void FxMiniDeckGlow::fire() {
    const auto view = view_.lock();
    if (!view || isFlashing()) return;
    glow_frame::flashOnce(lifetime_, tween_, view, {});
}

void FxMiniDeckGlow::enter() {
    if (const auto view = view_.lock()) view->alpha = 0;
}

void FxMiniDeckGlow::exit() {
    if (const auto view = view_.lock()) view->isVisible = false;
    lifetime_.cancelAll();
    // With the id cleared, isFlashing no longer refers to the cancelled tween.
    tween_ = 0;
}

}  // namespace ui::effects
