/*
 * Puts `default_slice`, `large_slice` and `promo_slice` into the given registry.
 */
#pragma once

#include "ui/common/factories/element_factory.h"

namespace ui::common::factories::slice_factory {

void decorate(ElementRegistry& registry);

}  // namespace ui::common::factories::slice_factory
