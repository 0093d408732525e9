#include "pellux-ui-lib/widgets/labelshadower.h"

#include "pellux-ui-lib/widgets/label.h"

namespace pellux::widgets {

namespace {

constexpr double defaultOffset = 0.5;

double offset(const WidgetOptions& call, const WidgetOptions& creation, const char* field) {
    return call.number(field, creation.number(field, defaultOffset));
}

}  // namespace

ShadowedLabelPtr CreateShadowedLabel(const OptionsPtr& options) {
    auto label = std::make_shared<ShadowedLabel>();
    label->front = createLabel(options);
    options->data["txtColor"] = options->data.value("shadowColor", Value());
    label->shadow = createLabel(options);
    label->front->insert(label->shadow);
    label->shadow->x = options->number("xOffset", defaultOffset);
    label->shadow->y = options->number("yOffset", defaultOffset);
    label->shadow->toBack();
    return label;
}

void ShadowedLabel::update(const WidgetOptions& call) {
    front->update(call);
    WidgetOptions shadowCall = call;
    if (call.has("shadowColor")) shadowCall.data["txtColor"] = call.data["shadowColor"];
    else shadowCall.data.erase("txtColor");
    shadow->update(shadowCall);
    front->toFront();
    const WidgetOptions& creation = *front->initOptions;
    shadow->x = offset(call, creation, "xOffset");
    shadow->y = offset(call, creation, "yOffset");
}

}  // namespace pellux::widgets
