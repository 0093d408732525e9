/*
 * Builds the option values for the popup labels in one place, so that a label gets the same style
 * when made and when updated, and passes them on to the widget.
 */
#include "ui/components/small/label_parts.h"

#include "factory/uifactory2.h"
#include "pellux-ui-lib/common/fonts.h"
#include "pellux-ui-lib/common/styles.h"

namespace ui::components::small {

namespace {

// Carries no layout: `fittedLabel` adds it at creation, while `setLabel` sends none, so a new box
// needs a new label.
Value labelData(const std::string& txt, const Value& txtColor, double fontSize) {
    return {{"txt", txt},
            {"txtColor", txtColor},
            {"fontSize", fontSize},
            {"font", pellux::common::Fonts::getInstance().getBoldFont()},
            {"fitText", true},
            {"shadowColor", pellux::common::Styles::getInstance().colors().value("black", Value())},
            {"shadowOffset", {{"x", 1.5}, {"y", 1.5}}}};
}

}  // namespace

pellux::widgets::WidgetPtr fittedLabel(const pellux::widgets::WidgetPtr& parent, const Value& layout,
                                       const std::string& txt, const Value& txtColor, double fontSize) {
    pellux::widgets::WidgetOptions options;
    options.parent = parent;
    options.data = labelData(txt, txtColor, fontSize);
    options.data["layout"] = layout;
    return factory::uifactory2::createLabel(options);
}

void setLabel(const pellux::widgets::WidgetPtr& label, const std::string& txt, const Value& txtColor, double fontSize) {
    if (!label) return;
    pellux::widgets::WidgetOptions call;
    call.data = labelData(txt, txtColor, fontSize);
    label->update(call);
}

void showImage(const pellux::widgets::WidgetPtr& image, const std::string& path) {
    // `CompHeader` passes a locked weak pointer, which is null once the image is gone.
    if (!image) return;
    pellux::widgets::WidgetOptions call;
    call.data = {{"img", path}};
    image->update(call);
}

}  // namespace ui::components::small
