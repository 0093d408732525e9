/*
 * Describes the cheat keypad as a nested value that the view factory turns into widgets. The
 * element names are the contract with the screen, which finds its buttons and labels by them, so a
 * renamed key here has to be renamed there too.
 */
#include "ui/screens/test/testscreens/cheat/cheatmenu_def.h"

#include <string>

#include "ui/common/view_factory.h"
#include "ui/layouts/layout_box.h"

namespace ui::screens::test::testscreens::cheat::cheatmenu_def {

namespace {

using ui::layouts::centred;

// A key a little smaller than the button picture, so that keys 50 points apart keep a gap.
Value keypadButton(const std::string& text, double x, double y) {
    return {{"type", "quad_button"}, {"txt", text}, {"layout", centred(x, y)}, {"xScale", 0.8}, {"yScale", 0.8}};
}

}  // namespace

Value definition() {
    constexpr double columns[] = {-50, 0, 50};
    constexpr double rows[] = {-10, 40, 90, 140};
    Value keys = Value::object();
    for (int digit = 1; digit <= 9; ++digit) {
        // Digits fill the pad row by row: 5 gives column (5 - 1) % 3 = 1 and row (5 - 1) / 3 = 1,
        // so it sits at (0, 40). Digit 9 ends the third row at (50, 90), which leaves the fourth
        // for "<-", 0 and "clear".
        keys["btn_" + std::to_string(digit)] =
            keypadButton(std::to_string(digit), columns[(digit - 1) % 3], rows[(digit - 1) / 3]);
    }
    keys["back_btn"] = keypadButton("<-", columns[0], rows[3]);
    keys["btn_0"] = keypadButton("0", columns[1], rows[3]);
    keys["clear_btn"] = keypadButton("clear", columns[2], rows[3]);
    keys["sync_btn"] = keypadButton("sync", 125, rows[3]);
    keys["code_text_box"] = {
        {"type", "default_label"},
        {"txt", "Enter Code!"},
        {"layout", centred(0, -110, 300, 50)},
        {"children",
         {{"submit_btn", {{"type", "default_button"}, {"txt", "submit code"}, {"layout", centred(0, 50, 140, 40)}}}}}};
    keys["reply_text_box"] = {{"type", "default_label"}, {"txt", ""}, {"layout", centred(0, -160, 300, 50)}};
    return {{"bg",
             {{"type", "background_image"},
              {"img", "assets/gfx/nosheet_backgrounds/fullscreen_background.jpg"},
              {"zOrder", 1},
              {"children", keys}}}};
}

// Hands over the function itself, not its result, so no definition is built here.
void registerDefinition() { common::DefinitionRegistry::getInstance().add(moduleName, &definition); }

}  // namespace ui::screens::test::testscreens::cheat::cheatmenu_def
