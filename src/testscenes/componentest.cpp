/*
 * Passes the scene's events on to the toolkit's drag-and-drop layer, which is looked up by the
 * scene's path on every event, so the scene keeps no pointer to it.
 */
#include "testscenes/componentest.h"

#include "pellux-ui-lib/common/dragndrop.h"

namespace testscenes {

using platform::scenes::SceneEventName;

void ComponentTest::handle(const platform::scenes::SceneEvent& event) {
    auto& layer = pellux::common::dragndrop::getInstance(componentestPath);
    switch (event.name) {
        case SceneEventName::createScene:
            // Without a layer object the scene simply stays empty.
            if (layer.layer()) {
                view()->insert(layer.layer());
                layer.layer()->toFront();
            }
            break;
        case SceneEventName::enterScene:
            layer.enter();
            break;
        case SceneEventName::exitScene:
            layer.exit();
            break;
        case SceneEventName::destroyScene:
            layer.destroy();
            break;
        default:
            break;
    }
}

}  // namespace testscenes
