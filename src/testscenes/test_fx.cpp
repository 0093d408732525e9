/*
 * Keeps each spark moving by chaining tweens: start() loads the images and launches their first
 * step, and step() calls itself with the next phase from onComplete until stop() cancels all that
 * motion_ holds. A filled images_ also marks the scene as running, so start() does nothing until
 * stop() has emptied it.
 */
#include "testscenes/test_fx.h"

#include "qvlib/display/autohd.h"
#include "testscenes/bench.h"

namespace testscenes {

using platform::scenes::SceneEventName;
using platform::transition::Property;

void TestFx::handle(const platform::scenes::SceneEvent& event) {
    switch (event.name) {
        case SceneEventName::createScene:
            backdrop_ = bench::backdrop(bench::content(view()), "default.center");
            break;
        case SceneEventName::enterScene:
            start();
            break;
        case SceneEventName::exitScene:
            stop();
            break;
        default:
            break;
    }
}

void TestFx::start() {
    if (!backdrop_ || !images_.empty()) return;
    for (const char* path : sparks) {
        auto image = qvlib::display::AutoHD::getInstance().newImage(backdrop_.get(), path);
        if (!image) continue;
        image->alpha = 0;
        images_.push_back(std::move(image));
    }
    if (images_.empty()) return;
    rise_ = images_.front()->contentHeight();
    for (std::size_t index = 0; index < images_.size(); ++index) {
        if (index == 0)
            step(0, 0);
        else
            motion_.performWithDelay(stepMs * static_cast<double>(index), *this, &TestFx::step, index, 0);
    }
}

void TestFx::step(std::size_t image, int phase) {
    if (image >= images_.size()) return;
    const auto& object = images_[image];
    if (phase == 3) {
        // With rise_ 100 and y 500 the three tweens end at 400, 300 and 200; adding 300 restores
        // 500, and the cycle goes on as phase 0.
        object->y += 3 * rise_;
        phase = 0;
    }
    platform::transition::Params params;
    params.time = stepMs;
    params.to = {{Property::y, object->y - rise_}};
    // Phase 0 fades in, phase 1 leaves alpha alone and phase 2 fades out, so the jump back down is
    // not seen.
    if (phase != 1) params.to.emplace_back(Property::alpha, phase == 0 ? 1.0 : 0.0);
    params.onComplete = [this, image, phase] { step(image, phase + 1); };
    motion_.to(object, std::move(params));
}

void TestFx::stop() {
    motion_.cancelAll();
    for (const auto& image : images_) image->removeSelf();
    images_.clear();
}

}  // namespace testscenes
