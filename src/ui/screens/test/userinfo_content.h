// The container the debug user page and the backend chooser build on: layout "userinfo.content"
// with the full-screen background at 1.25 times its size.
#pragma once

#include "pellux-ui-lib/widgets/widget.h"

namespace ui::screens::test {

pellux::widgets::WidgetPtr createUserInfoContent(const platform::display::GroupPtr& view);

}  // namespace ui::screens::test
