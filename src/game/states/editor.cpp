#include "game/states/editor.h"

namespace game::states {

std::shared_ptr<Editor> Editor::create() { return std::make_shared<Editor>(); }

std::string Editor::getName() const { return "EDITOR"; }

}  // namespace game::states
