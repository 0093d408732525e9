/*
 * Registers `default_label`, whose factory merges its preset with the entry, picks the text field
 * renderer and creates the label.
 */
#include "ui/common/factories/label_factory.h"

#include "pellux-ui-lib/renderer/textfieldlabelrenderer2.h"
#include "pellux-ui-lib/widgets/label.h"

namespace ui::common::factories::label_factory {

namespace {

// "default_label": a text label that fits its text unless told otherwise.
factory::Built defaultLabel(const Value& entry, const platform::display::GroupPtr& parent) {
    auto options = std::make_shared<pellux::widgets::WidgetOptions>(
        presetOptions({{"fitText", true}, {"txt", ""}}, entry, parent));
    // The merge fills only `data` and `parent`, so the renderer is set here, before the label is
    // created.
    options->renderer = &pellux::renderer::textfieldlabelrenderer2;
    return {pellux::widgets::createLabel(options), {}};
}

}  // namespace

void decorate(ElementRegistry& registry) { registry["default_label"] = &defaultLabel; }

}  // namespace ui::common::factories::label_factory
