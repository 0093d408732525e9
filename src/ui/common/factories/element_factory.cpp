/*
 * Merges a preset with an entry and builds the registered component from the result; scaling is a
 * separate step that a caller applies to the finished widget.
 */
#include "ui/common/factories/element_factory.h"

#include "factory/preset.h"
#include "qvlib/valuefields.h"

namespace ui::common::factories {

pellux::widgets::WidgetOptions presetOptions(const Value& preset, const Value& entry,
                                             const platform::display::GroupPtr& parent) {
    pellux::widgets::WidgetOptions options;
    options.data = factory::withPreset(preset, entry);
    options.parent = parent;
    return options;
}

factory::Built buildComponent(const char* path, const Value& preset, const Value& entry,
                              const platform::display::GroupPtr& parent) {
    return factory::ComponentRegistry::getInstance().build(path, presetOptions(preset, entry, parent));
}

void scaleByOptions(const factory::Built& made, const Value& options) {
    const auto view = made.getView();
    const auto xScale = qvlib::numberField(options, "xScale");
    const auto yScale = qvlib::numberField(options, "yScale");
    // With neither scale given, the view keeps the one it was built with. An `xScale` of 2 alone
    // gives 2 by 1: the other axis is set to 1, not kept.
    if (!view || (!xScale && !yScale)) return;
    view->xScale = xScale.value_or(1);
    view->yScale = yScale.value_or(1);
}

}  // namespace ui::common::factories
