#include "game/states/editor.h"

#include "ui/common/nav_controllerv3.h"

namespace game::states {

std::shared_ptr<Editor> Editor::create() { return std::make_shared<Editor>(); }

std::string Editor::getName() const { return "EDITOR"; }

void Editor::enter(StateMachine&) { ui::common::NavControllerV3::getInstance().pushScreen(screen); }

}  // namespace game::states
