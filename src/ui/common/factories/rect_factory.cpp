/*
 * Registers `default_rect` and builds it as a container drawn by the rectangle renderer.
 */
#include "ui/common/factories/rect_factory.h"

#include "pellux-ui-lib/renderer/rectrenderer.h"
#include "pellux-ui-lib/widgets/container.h"

namespace ui::common::factories::rect_factory {

factory::Built default_rect(const Value& entry, const platform::display::GroupPtr& parent) {
    const Value preset = {{"layout", "default.center"}, {"color", {{"r", 255}, {"g", 0}, {"b", 0}, {"a", 255}}}};
    auto options = std::make_shared<pellux::widgets::WidgetOptions>(presetOptions(preset, entry, parent));
    // Set on the options beside `data`, where the entry's fields are not merged in, and before the
    // container is created from them.
    options->renderer = &pellux::renderer::rectrenderer;
    return {pellux::widgets::createContainer(options), {}};
}

void decorate(ElementRegistry& registry) { registry["default_rect"] = &default_rect; }

}  // namespace ui::common::factories::rect_factory
