/*
 * Plays a fixed table of looks on two copies of one picture. start shows the group and applies
 * entry 0 at once; step then schedules itself through the lifetime until the last entry. Only a
 * run with a callback ends in rest, which cancels all pending steps, other runs' included, before
 * the callback is called.
 */
#include "ui/effects/fx_lightning.h"
#include "util/util.h"

#include <array>
#include <optional>

namespace ui::effects {

namespace {

constexpr const char* boltImg = "assets/gfx/hud/quest/fx_lightning/lightining.png";

// A bolt's vertical scale and alpha; out is the rest look.
struct Level {
    double scale;
    double alpha;
};
constexpr Level out{0.01, 0};
constexpr Level at(double both) { return {both, both}; }

// One moment of the flicker, applied to both pictures together.
struct Step {
    std::optional<Level> bolt;    // nothing: unchanged
    std::optional<Level> mirror;
};
// The mirror trails the bolt by one step: the bolt peaks at index 2 (160 ms), the mirror at index
// 3 (240 ms). The array size follows lastStep; an entry left out would be empty and change
// nothing.
constexpr std::array<Step, FxLightning::lastStep + 1> steps{{
    {at(0.25), out},
    {at(0.5), std::nullopt},
    {at(1), at(0.5)},
    {at(0.5), at(1)},
    {at(0.25), at(0.5)},
    {out, at(0.25)},
    {std::nullopt, out},
}};

// Leaves xScale alone, so the mirror's -1 survives every step and rest.
void show(platform::display::DisplayObject& image, const std::optional<Level>& level) {
    if (!level) return;
    image.yScale = level->scale;
    image.alpha = level->alpha;
}

}  // namespace

std::shared_ptr<FxLightning> FxLightning::create(const Options& options) {
    const auto view = imageGroupFor("fx_lightning", boltImg);
    if (!view) return nullptr;
    auto lightning = std::make_shared<FxLightning>();
    lightning->view_ = view;
    lightning->bolt_ = view->addImg(boltImg);
    lightning->mirror_ = view->addImg(boltImg);
    if (!lightning->bolt_ || !lightning->mirror_) return nullptr;
    lightning->mirror_->xScale = -1;
    // Inserted only after both pictures exist, so a failed create leaves nothing in the parent.
    if (options.parent) options.parent->insert(view);
    lightning->lifetime_.bindTo(*view);
    const auto handle = view->own(std::move(lightning));
    util::destroyOnRemoval(*view, handle);
    handle->rest();
    return handle;
}

void FxLightning::start(Callback callback) {
    const auto view = view_.lock();
    if (!view) return;
    view->isVisible = true;
    // No reset is needed first, because entry 0 sets a look for both pictures.
    step(0, callback);
}

void FxLightning::step(int index, const Callback& callback) {
    show(*bolt_, steps[index].bolt);
    show(*mirror_, steps[index].mirror);
    if (index < lastStep) {
        lifetime_.performWithDelay(stepMs, *this, &FxLightning::step, index + 1, callback);
        return;
    }
    if (!callback) return;
    const auto keep = view_.lock();  // the callback may remove the bolt
    // Copied before rest, since callback may refer to storage inside the timer being cancelled.
    const Callback done = callback;  // the rest cancels the timer that holds it
    rest();
    done();
}

void FxLightning::rest() {
    lifetime_.cancelAll();
    if (const auto view = view_.lock()) view->isVisible = false;
    for (const auto& image : {bolt_, mirror_}) show(*image, out);
}

}  // namespace ui::effects
