// The layout registry: builds the program's layout table from its layout groups and the three
// top-level scalars, and hands it to the layout manager.
#pragma once

#include <span>

#include "qvlib/value.h"

namespace ui::layouts::iphone {

struct LayoutGroup {
    const char* name;
    const char* module;  // the layout module below ui/layouts/iphone that supplies the group
    Value (*build)();
};

// The registry's groups in their order.
std::span<const LayoutGroup> layoutGroups();
// Builds the table (every layout module is evaluated now) and installs it with `setLayout`.
Value buildLayoutTable();
void installLayoutTable();

}  // namespace ui::layouts::iphone
