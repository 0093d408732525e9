// Images of known size for tests: "size/WxH" loads as a W x H rectangle.
#pragma once

#include <string>

#include "pellux-ui-lib/common/assets.h"
#include "platform/display/shapes.h"

namespace pellux::common::testing {

inline void installSizedImages() {
    Assets::getInstance().addImageLoader(
        [](const std::string& name) -> platform::display::ObjectPtr {
            const std::string size = name.substr(5);
            const auto cross = size.find('x');
            return platform::display::newRect(nullptr, 0, 0, std::stod(size.substr(0, cross)),
                                              std::stod(size.substr(cross + 1)));
        },
        "size/");
}

}  // namespace pellux::common::testing
