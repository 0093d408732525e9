/*
 * Builds an editor for each shown setting that has a fitting kind and keeps it in step with the
 * settings manager. `initAssets` walks the show keys, `buildWidget` picks the editor by the
 * value's kind, and `connect` ties it in both directions: manager updates go to the editor, and
 * its "valueChanged" events come back to `valueChangedHandler`, which writes the setting. The list
 * `editors_` is shared state: its size gives the next editor's position, and `show`, `hide` and
 * `cleanup` walk it.
 */
#include "qvlib/settings/defaultsettingsview.h"

#include "platform/log.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/settings/settingsupdatewrapper.h"
#include "qvlib/widgets/widgets.h"

namespace qvlib::settings {

namespace {

constexpr const char* title = "Settings";

Value settingRecord(const Setting& setting) {
    return {{"key", setting.key},
            {"value", setting.value},
            {"defaultvalue", setting.defaultvalue.value_or(Value())},
            {"formervalue", setting.formervalue}};
}

void debugLine(const char* text, const Value& data) {
    auto& logger = logging::DebugLogger::getInstance();
    logger.logmsg(3, logger.aspect("ASPECT_SETTINGS"), 3, {text, data});
}

}  // namespace

DefaultSettingsView::DefaultSettingsView() {
    setHandler("valueChangedHandler", [this](EventDispatcher& editor, const Value& data) {
        valueChangedHandler(editor, data);
    });
}

DefaultSettingsView::~DefaultSettingsView() { cleanup(); }

std::shared_ptr<widgets::Editor> DefaultSettingsView::connect(const std::shared_ptr<widgets::Editor>& editor,
                                                              const char* line, const Setting& setting) {
    debugLine(line, settingRecord(setting));
    // The wrapper has to come before the subscription: `addUpdateListener` takes the handler the
    // editor carries at that moment and ignores a listener without one.
    wrapSettingsUpdates(editor);
    getSettingsManager().addUpdateListener(*editor, setting.key);
    subscribeTo(*editor, "valueChanged");
    return editor;
}

// The position follows from the number of editors already stored: 50 for the first, 98 for the
// second, 146 for the third. `buildWidget` must therefore store one editor before the next is
// built, or both get the same place.
std::shared_ptr<widgets::Editor> DefaultSettingsView::buildStringWidget(const Setting& setting) {
    return connect(widgets::newStringInput(_T(setting.key), setting.key, setting.value, editorLeft, nextEditorTop()),
                   "DefaultSettingsView:buildStringWidget ", setting);
}

std::shared_ptr<widgets::Editor> DefaultSettingsView::buildNumberWidget(const Setting& setting) {
    return connect(widgets::newNumberInput(_T(setting.key), setting.key, setting.value, editorLeft, nextEditorTop()),
                   "DefaultSettingsView:buildNumberWidget ", setting);
}

std::shared_ptr<widgets::Editor> DefaultSettingsView::buildBooleanWidget(const Setting& setting) {
    return connect(widgets::newBooleanInput(_T(setting.key), setting.key, setting.value, editorLeft, nextEditorTop()),
                   "DefaultSettingsView:buildBooleanWidget ", setting);
}

void DefaultSettingsView::valueChangedHandler(EventDispatcher& editor, const Value& data) {
    debugLine("DefaultSettingsView:valueChangedHandler", data);
    const Value value = data.value("value", Value());
    // An unchanged report ends here: former 5 with value 5 returns, while former 5 with an absent
    // value goes on to the branch below.
    if (value == data.value("formervalue", Value())) return;
    const std::string key = data.value("key", "");
    if (value.is_null()) {
        // A text that is no number must not wipe the stored setting: the editor shows it again.
        logging::DebugLogger::getInstance().warn({"DefaultSettingsView: no value entered for", key});
        if (auto* shown = dynamic_cast<widgets::Editor*>(&editor)) shown->setValue(getSettingsManager().getValue(key));
        return;
    }
    getSettingsManager().setValue(key, value);
}

void DefaultSettingsView::buildWidget(const Setting* setting) {
    if (!setting) return;
    std::shared_ptr<widgets::Editor> editor;
    if (setting->value.is_string()) editor = buildStringWidget(*setting);
    else if (setting->value.is_number()) editor = buildNumberWidget(*setting);
    else if (setting->value.is_boolean()) editor = buildBooleanWidget(*setting);
    // A value of another kind is skipped before anything is stored, so it leaves no gap in the
    // stack.
    if (!editor) return;
    editors_.push_back(editor);
    displaygroup->insert(editor->getViewObject());
}

void DefaultSettingsView::initAssets(const std::string&) {
    // Without this guard a repeated call would append a second editor for each key.
    if (areAssetsInitialized()) return;
    DefaultView::initAssets(title);
    for (const auto& [key, shown] : getShowKeys()) {
        platform::writeLine(platform::LogLevel::debug, "setting " + key);
        buildWidget(getSettingsManager().getSetting(key));
    }
}

void DefaultSettingsView::show() {
    DefaultView::show();
    for (const auto& editor : editors_) editor->show();
}

void DefaultSettingsView::hide() {
    DefaultView::hide();
    for (const auto& editor : editors_) editor->hide();
}

// The destructor runs this too. After an explicit call the list is already empty, so the loop has
// nothing to do then. Clearing the list also makes the next build start at the top position again.
void DefaultSettingsView::cleanup() {
    for (const auto& editor : editors_) {
        getSettingsManager().removeAllUpdateListeners(*editor);
        unsubscribeFrom(*editor);
        editor->cleanup();
    }
    DefaultView::cleanup();
    editors_.clear();
}

}  // namespace qvlib::settings
