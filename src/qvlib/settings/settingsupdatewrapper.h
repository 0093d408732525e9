// Turns an editor into a settings update listener: every update of a key it listens to is
// shown with the editor's `setValue`.
#pragma once

#include <memory>

#include "qvlib/widgets/editor.h"

namespace qvlib::settings {

// Gives the editor its settingsUpdateHandler and hands the editor back.
std::shared_ptr<widgets::Editor> wrapSettingsUpdates(const std::shared_ptr<widgets::Editor>& editor);

}  // namespace qvlib::settings
