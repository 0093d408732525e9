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
            {"layout", {{"x", x}, {"y", y}, {"width", width}, {"height", 20}, {"alignment", "center"}}}};
}

}  // namespace

// The rows stand at the top of the 320 x 480 design surface (their tops 3 and 20 below its top
// edge), placed from the screen's centre; the captions at the left edge, the values right of them.
Value definition() {
    constexpr double commandRow = 3 + 10 - 240;
    constexpr double parameterRow = 20 + 10 - 240;
    return {{"cmd_label", label("Command:", "defaultBoldLeft", -110, commandRow, 100)},
            {"param_label", label("Parameters:", "defaultBoldLeft", -110, parameterRow, 100)},
            {"cmd_value", label("", "defaultLeft", 40, commandRow, 240)},
            {"param_value", label("", "defaultLeft", 40, parameterRow, 240)}};
}

void registerDefinition() { common::DefinitionRegistry::getInstance().add(moduleName, &definition); }

}  // namespace ui::screens::debug::def_editor
