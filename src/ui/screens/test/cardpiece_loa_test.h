// A sample layout in view-definition form that the view editor can open: the result panel of a
// card-piece hunt with its replay and continue buttons. Texts are plain, not looked up.
#pragma once

#include "qvlib/value.h"

namespace ui::screens::test::cardpiece_loa_test {

constexpr const char* moduleName = "ui.screens.test.cardpiece_loa_test";

Value definition();
void registerDefinition();

}  // namespace ui::screens::test::cardpiece_loa_test
