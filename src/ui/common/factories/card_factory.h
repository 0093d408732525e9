/*
 * Puts the `default_card` element type into the registry it is given.
 */
#pragma once

#include "ui/common/factories/element_factory.h"

namespace ui::common::factories::card_factory {

void decorate(ElementRegistry& registry);

}  // namespace ui::common::factories::card_factory
