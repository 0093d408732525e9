// The framework's generic settings editor: one labelled editor per shown setting, chosen by the
// kind of its value (text, number, truth value), stacked below the title. A change the player
// makes is written to the settings manager at once; a change made elsewhere shows up in the
// editor. The editors are built on the first `initAssets` after creation or `cleanup`.
#pragma once

#include <memory>
#include <vector>

#include "qvlib/display/defaultview.h"
#include "qvlib/settings/settingsmanager.h"
#include "qvlib/settings/settingsview.h"
#include "qvlib/widgets/editor.h"

namespace qvlib::settings {

class DefaultSettingsView : public display::DefaultView, public SettingsView {
public:
    static constexpr double editorLeft = 12;
    static constexpr double firstEditorTop = 50;
    static constexpr double editorSpacing = 48;

    DefaultSettingsView();
    ~DefaultSettingsView() override;

    std::shared_ptr<widgets::Editor> buildStringWidget(const Setting& setting);
    std::shared_ptr<widgets::Editor> buildNumberWidget(const Setting& setting);
    std::shared_ptr<widgets::Editor> buildBooleanWidget(const Setting& setting);
    // Writes the setting when the reported value differs from the former one; an absent value
    // (a number field left without a number) is not written.
    void valueChangedHandler(EventDispatcher& editor, const Value& data);
    // Nothing for an absent setting or one whose value is no text, number or truth value.
    void buildWidget(const Setting* setting);

    // Builds the view titled "Settings" and an editor per show key.
    void initAssets(const std::string& title) override;
    void show() override;
    void hide() override;
    // Takes every editor off the update lists and the screen; the view may be shown again.
    void cleanup() override;

    const std::vector<std::shared_ptr<widgets::Editor>>& editors() const { return editors_; }

private:
    // Where the next editor's label goes.
    double nextEditorTop() const { return firstEditorTop + editorSpacing * static_cast<double>(editors_.size()); }
    // Makes the editor follow its setting and reports its changes to the view.
    std::shared_ptr<widgets::Editor> connect(const std::shared_ptr<widgets::Editor>& editor, const char* line,
                                             const Setting& setting);

    std::vector<std::shared_ptr<widgets::Editor>> editors_;
};

}  // namespace qvlib::settings
