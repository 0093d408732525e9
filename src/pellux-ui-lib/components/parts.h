// What the toolkit's components share to build their parts: an options record for a part of a
// data record inside a parent.
#pragma once

#include <memory>

#include "pellux-ui-lib/widgets/widget.h"

namespace pellux::components::parts {

inline widgets::OptionsPtr options(Value data, const platform::display::GroupPtr& parent) {
    auto result = std::make_shared<widgets::WidgetOptions>();
    result->data = std::move(data);
    result->parent = parent;
    return result;
}

// The same for a parent held weakly, as the options hold it (a widget's parent, or none).
inline widgets::OptionsPtr partOptions(std::weak_ptr<platform::display::Group> parent, Value data) {
    auto result = std::make_shared<widgets::WidgetOptions>();
    result->data = std::move(data);
    result->parent = std::move(parent);
    return result;
}

}  // namespace pellux::components::parts
