// The toolkit's drag-and-drop layer of the scene's own name, empty: nothing registers on it.
#pragma once

#include "platform/scenes/scene_manager.h"

namespace testscenes {

inline constexpr const char* componentestPath = "testscenes.componentest";

class ComponentTest : public platform::scenes::Scene {
public:
    void handle(const platform::scenes::SceneEvent& event) override;
};

}  // namespace testscenes
