#include "ui/screens/debug/def_editor.h"

#include <string>

#include "ui/common/view_factory.h"

namespace ui::screens::debug::def_editor {

namespace {

Value label(const char* text, const char* style, double x, double y, double width) {
    return {{"type", "default_label"},
            {"txt", text},
            {"style", style},
            {"fitText", false},
            {"layout", {{"x", x}, {"y", y}, {"width", width}, {"height", 20}, {"alignment", "topCenter"}}}};
}

}  // namespace

// The captions stand at the left edge, the values right of them.
Value definition() {
    return {{"cmd_label", label("Command:", "defaultBoldLeft", -110, 3, 100)},
            {"param_label", label("Parameters:", "defaultBoldLeft", -110, 20, 100)},
            {"cmd_value", label("", "defaultLeft", 40, 3, 240)},
            {"param_value", label("", "defaultLeft", 40, 20, 240)}};
}

void registerDefinition() { common::DefinitionRegistry::getInstance().add(moduleName, &definition); }

}  // namespace ui::screens::debug::def_editor
