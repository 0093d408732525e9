// A fixture for the card effects: the card-widget fixture (stage, layouts, image index, audio,
// card manager) with taps routed through the input's hit testing and a probe that records the
// taps reaching the screen below the effects.
#pragma once

#include <memory>
#include <string>

#include "platform/display/shapes.h"
#include "platform/input/input.h"
#include "qvlib/valuefields.h"
#include "ui/components/anim_document.h"
#include "ui/components/card_widget_fixture.h"
#include "ui/components/comp_anim_player.h"
#include "util/util.h"

namespace effect_tests {

// The played length of a shipped animation document, in ms.
inline double animationLength(const std::string& file) {
    const auto document = ui::components::anim_document::load(*util::getAnimationSrc("assets/animations/" + file));
    return qvlib::numberOr(qvlib::member(*document, "duration"), 0) * ui::components::CompAnimPlayer::defaultSpeed;
}

class EffectTest : public card_widget_tests::CardWidgetTest {
protected:
    void SetUp() override {
        CardWidgetTest::SetUp();
        platform::input::Input::resetForTests();
        // The whole screen, below everything the test adds.
        below_ = platform::display::newRect(&platform::display::Stage::getInstance().root(), -200, -200, 800, 900);
        below_->isHitTestable = true;
        below_->addTouchListener([this](const platform::display::TouchEvent& event) {
            if (event.phase == platform::display::TouchPhase::ended) ++tapsBelow_;
            return true;
        });
    }
    // A tap at a point of the screen, its middle unless told.
    static void tap(double x = 160, double y = 240) {
        auto& input = platform::input::Input::getInstance();
        input.touch(1, platform::display::TouchPhase::began, x, y);
        input.touch(1, platform::display::TouchPhase::ended, x, y);
    }
    int tapsBelow() const { return tapsBelow_; }

private:
    platform::display::ObjectPtr below_;
    int tapsBelow_ = 0;
};

}  // namespace effect_tests
