// The group `default`: the screen's centre and anchor points and full-screen entries.
#pragma once

#include "qvlib/value.h"

namespace ui::layouts::iphone {

Value defaultLayout();

}  // namespace ui::layouts::iphone
