#include "ui/layouts/iphone/component_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

// The text field stands elsewhere on Windows Phone than on every other platform.
Value nameInputLayout() {
    return {
        {"mainContainer", box(0, 0, 0, 0, "center")},
        {"inputfieldWindows", box(0, -138, 160, 20, "center")},
        {"inputfieldIos", box(83, -133, 160, 20, "center")},
        {"textLabel", at(0, -55, "center")},
        {"newNameLabel", at(0, 10, "center")},
        {"sendButton", at(0, 50, "center")},
        // The cancel button takes "levelUp.cancelBtnBg", which holds the same values.
        {"cancelButton", box(12, -12, 0, 0, "topRight")},
    };
}

}  // namespace ui::layouts::iphone
