/*
 * Puts the `default_image` and `background_image` element types into the given registry.
 */
#pragma once

#include "ui/common/factories/element_factory.h"

namespace ui::common::factories::image_factory {

void decorate(ElementRegistry& registry);

}  // namespace ui::common::factories::image_factory
