// An empty scene for looking at animations: an inactive click catcher (touches pass through);
// entering locks both HUD bars.
#pragma once

#include <memory>

#include "platform/scenes/scene_manager.h"
#include "ui/components/comp_clickcatcher.h"

namespace testscenes {

inline constexpr const char* animtestPath = "testscenes.animtest";

class AnimTest : public platform::scenes::Scene {
public:
    void handle(const platform::scenes::SceneEvent& event) override;
    const std::shared_ptr<ui::components::CompClickCatcher>& catcher() const { return catcher_; }

private:
    std::shared_ptr<ui::components::CompClickCatcher> catcher_;
};

}  // namespace testscenes
