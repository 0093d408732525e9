#pragma once

#include "ui/common/factories/element_factory.h"

namespace ui::common::factories::rect_factory {

void decorate(ElementRegistry& registry);
// "default_rect": a rectangle container over the whole screen unless laid out, opaque red unless
// the entry gives a `color`.
factory::Built default_rect(const Value& entry, const platform::display::GroupPtr& parent);

}  // namespace ui::common::factories::rect_factory
