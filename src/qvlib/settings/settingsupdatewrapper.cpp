#include "qvlib/settings/settingsupdatewrapper.h"

namespace qvlib::settings {

std::shared_ptr<widgets::Editor> wrapSettingsUpdates(const std::shared_ptr<widgets::Editor>& editor) {
    // The editor owns the handler, so the handler must not own the editor.
    std::weak_ptr<widgets::Editor> weak = editor;
    editor->setSettingsUpdateHandler([weak](SettingsManager&, const Value& update) {
        if (const auto target = weak.lock()) target->setValue(update.value("value", Value()));
    });
    return editor;
}

}  // namespace qvlib::settings
