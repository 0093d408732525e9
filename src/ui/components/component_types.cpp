#include "ui/components/component_types.h"

#include "factory/component_registry.h"
#include "ui/components/comp_nineslice_info.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components {

void registerComponentTypes() {
    auto& registry = factory::ComponentRegistry::getInstance();
    registry.add("ui.widgets.defaultbutton", [](const pellux::widgets::WidgetOptions& options) {
        return factory::built(ui::widgets::DefaultButton::create(options));
    });
    registry.add("ui.components.comp_nineslice_info", [](const pellux::widgets::WidgetOptions& options) {
        return factory::built(CompNinesliceInfo::create(options));
    });
}

}  // namespace ui::components
