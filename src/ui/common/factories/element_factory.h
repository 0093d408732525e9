// What the element factories share: the factory function of an element type, the registry that
// maps type names to them, and the steps several types take.
//
// Every type but "default_card" builds from its preset laid under the entry (factory/preset.h):
// the entry's fields, `type`, `zOrder`, `children` and the ids among them, reach the widget,
// which picks what it reads.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "factory/component_registry.h"
#include "pellux-ui-lib/widgets/widget.h"

namespace ui::common::factories {

// (entry, parent) → the element's widget.
using ElementFactory = std::function<factory::Built(const Value& entry, const platform::display::GroupPtr& parent)>;
using ElementRegistry = std::map<std::string, ElementFactory>;

// The options of a build: the preset with the entry's fields over it, inside parent.
pellux::widgets::WidgetOptions presetOptions(const Value& preset, const Value& entry,
                                             const platform::display::GroupPtr& parent);
// Builds the registered component with the preset options.
factory::Built buildComponent(const char* path, const Value& preset, const Value& entry,
                              const platform::display::GroupPtr& parent);
// Scales the view by the options' `xScale` and `yScale`, 1 standing for an absent one.
void scaleByOptions(const factory::Built& made, const Value& options);

}  // namespace ui::common::factories
