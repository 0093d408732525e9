// The effects' tests: the skin's pictures and layouts, the audio engine, and the virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "support/audio.h"
#include "support/fixture.h"
#include "ui/layouts/layouts.h"

namespace ui::effects {

class EffectTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        support::installSkinImageIndex();
        ui::layouts::loadLayouts();
        support::startAudioEngine();
    }
    static double now() { return platform::runtime::Runtime::getInstance().getTimer(); }
    // Moves the clock on to the next frame and answers that time: tweens started then end on a
    // frame exactly when their duration is a whole number of frames.
    static double startOnFrame() {
        const double frame = platform::runtime::Runtime::frameMs;
        platform::runtime::Runtime::getInstance().advance(std::ceil(now() / frame - 1e-9) * frame - now());
        return now();
    }
    // Moves the clock on to `ms` after `from`.
    static void advanceTo(double from, double ms) { platform::runtime::Runtime::getInstance().advance(from + ms - now()); }
};

}  // namespace ui::effects
