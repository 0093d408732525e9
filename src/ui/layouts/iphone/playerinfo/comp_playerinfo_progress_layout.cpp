#include <string>

#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::playerinfo {

// Three rows of a caption and its number 75 to the right.
Value progressLayout() {
    static const char* const rows[] = {"quest", "battles", "album"};
    Value group = Value::object();
    for (int row = 0; row < 3; ++row) {
        const double y = 1 + 16 * row;
        group[std::string(rows[row]) + "TxtLbl"] = box(-20, y, 100, 20, "center");
        group[std::string(rows[row]) + "NumberLbl"] = box(55, y, 50, 20, "center");
    }
    return group;
}

}  // namespace ui::layouts::iphone::playerinfo
