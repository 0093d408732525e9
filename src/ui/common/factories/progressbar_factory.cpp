#include "ui/common/factories/progressbar_factory.h"

namespace ui::common::factories::progressbar_factory {

namespace {

// "progressbar": the template bar from the entry, scaled as the entry says.
factory::Built progressbar(const Value& entry, const platform::display::GroupPtr& parent) {
    const factory::Built made = buildComponent("ui.components.comp_progress_bar_v2", Value::object(), entry, parent);
    scaleByOptions(made, entry);
    return made;
}

}  // namespace

void decorate(ElementRegistry& registry) { registry["progressbar"] = &progressbar; }

}  // namespace ui::common::factories::progressbar_factory
