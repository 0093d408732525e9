/*
 * Reacts to two scene events: creation puts a click catcher into a centred group, and entering
 * locks the HUD. Other events are ignored, so nothing here unlocks the HUD again.
 */
#include "testscenes/animtest.h"

#include "game/hudmanager.h"
#include "testscenes/bench.h"

namespace testscenes {

using platform::scenes::SceneEventName;

void AnimTest::handle(const platform::scenes::SceneEvent& event) {
    switch (event.name) {
        case SceneEventName::createScene:
            catcher_ = ui::components::CompClickCatcher::create({.parent = bench::content(view())});
            if (catcher_) catcher_->enter();
            break;
        case SceneEventName::enterScene:
            game::HudManager::getInstance().lockHud();
            break;
        default:
            break;
    }
}

}  // namespace testscenes
