/*
 * Describes a card place's view as data; SetcardComp::create finds the button in the built view by
 * the key "card".
 */
#include "ui/screens/sets/setcard_def.h"

namespace ui::screens::sets {

const Value& setcardDef() {
    static const Value definition = {
        {"card",
         {{"type", "image_button"},
          {"layout", {{"x", 0}, {"y", 0}, {"width", 45}, {"height", 64}, {"alignment", "center"}}},
          {"width", 45},
          {"height", 64},
          {"beganSound", "ui_button_card"}}}};
    return definition;
}

}  // namespace ui::screens::sets
