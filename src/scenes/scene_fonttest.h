// The font test scene: the font test component with the fonts of the scene parameter `fonts`
// (a list of font names), rebuilt on every entry; opened by its module path "scenes.scene_fonttest"
// with --open in the debug build.
#pragma once

#include <memory>

#include "pellux-ui-lib/components/comp_fonttest.h"
#include "platform/scenes/scene_manager.h"

namespace scenes {

inline constexpr const char* sceneFonttestPath = "scenes.scene_fonttest";

class SceneFonttest : public platform::scenes::Scene {
public:
    void handle(const platform::scenes::SceneEvent& event) override;
    const std::shared_ptr<pellux::components::CompFonttest>& fonttest() const { return fonttest_; }

private:
    std::shared_ptr<pellux::components::CompFonttest> fonttest_;
};

// Registers the scene in the debug build kind.
void registerScene();

}  // namespace scenes
