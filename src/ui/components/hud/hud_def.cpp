/*
 * Hands out one shared, empty object, made on first use.
 */
#include "ui/components/hud/hud_def.h"

namespace ui::components::hud {

const Value& hudDef() {
    static const Value definition = Value::object();
    return definition;
}

}  // namespace ui::components::hud
