// Rising sparks over the backdrop: three images climb and fade in turn, each cycle three tweens
// of 300 ms, the second image 300 ms and the third 600 ms after the first. Leaving the scene
// stops every timer and tween and removes the images; entering again starts anew from alpha 0.
#pragma once

#include <array>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "platform/scenes/scene_manager.h"

namespace testscenes {

inline constexpr const char* testFxPath = "testscenes.test_fx";

class TestFx : public platform::scenes::Scene {
public:
    static constexpr double stepMs = 300;
    static constexpr std::array<const char*, 3> sparks = {"assets/gfx/nosheet_backgrounds/hud_fightsparks01.png",
                                                          "assets/gfx/nosheet_backgrounds/hud_fightsparks02.png",
                                                          "assets/gfx/nosheet_backgrounds/hud_fightsparks03.png"};

    void handle(const platform::scenes::SceneEvent& event) override;

    const std::vector<platform::display::ObjectPtr>& images() const { return images_; }
    // The timers and tweens running.
    std::size_t running() const { return motion_.size(); }

private:
    void start();
    void stop();
    // Phase 0 to 2 of an image's cycle: one tween up by the first image's height; phase 3 moves
    // the image back down and starts the next cycle.
    void step(std::size_t image, int phase);

    pellux::widgets::WidgetPtr backdrop_;
    std::vector<platform::display::ObjectPtr> images_;
    double rise_ = 0;
    platform::runtime::Lifetime motion_;
};

}  // namespace testscenes
