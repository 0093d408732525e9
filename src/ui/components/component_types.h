// Registers the components that the factories below this layer build by name (the standard
// widget factory, the element factories, the view factory): start-up calls it once, and so do
// tests that build through those factories.
#pragma once

namespace ui::components {

void registerComponentTypes();

}  // namespace ui::components
