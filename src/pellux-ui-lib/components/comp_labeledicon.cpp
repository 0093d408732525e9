/*
 * Builds a container holding an icon and a label from one set of options, handing each part just
 * the fields picked for it, and later splits an update between label and icon. The default colour
 * is settled once at creation and kept in the stored options. Label updates start from that
 * default, so a colour given in one update does not carry over to the next.
 */
#include "pellux-ui-lib/components/comp_labeledicon.h"

#include "pellux-ui-lib/components/parts.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/widgets/container.h"
#include "pellux-ui-lib/widgets/label.h"
#include "platform/display/text.h"
#include "qvlib/valuefields.h"

namespace pellux::components {

namespace {

using qvlib::member;

// Null or missing fields are left out of the result instead of being copied as null.
Value pick(const Value& from, std::initializer_list<const char*> names) {
    Value result = Value::object();
    for (const char* name : names)
        if (const Value& value = member(from, name); !value.is_null()) result[name] = value;
    return result;
}

// Turns the 0 to 1 channels into 0 to 255, rounding by adding a half: 0.5 gives 127.5 + 0.5 = 128.
// Without a label or its text the colour is opaque white.
Value colorOf(const widgets::WidgetPtr& label) {
    const auto text = label ? label->renderer.get("txt") : nullptr;
    if (!text) return {{"r", 255}, {"g", 255}, {"b", 255}, {"a", 255}};
    const auto channel = [](float c) { return static_cast<int>(c * 255 + 0.5f); };
    return {{"r", channel(text->fill.r)}, {"g", channel(text->fill.g)}, {"b", channel(text->fill.b)},
            {"a", channel(text->fill.a)}};
}

}  // namespace

std::shared_ptr<LabeledIcon> createLabeledIcon(LabeledIconOptions options) {
    auto component = std::make_shared<LabeledIcon>();
    const Value& data = options.data;
    const std::string L = qvlib::stringField(data, "layout").empty() ? "labeledicon" : qvlib::stringField(data, "layout");
    const Value group = layouts::LayoutManager::getInstance().getLayout(L);
    Value conData = pick(data, {"iterationIndex"});
    conData["layout"] = group.is_object() && group.contains("container") ? L + ".container" : L;
    if (const Value& renderer = member(data, "conRenderer"); renderer.is_string()) conData["renderer"] = renderer;
    component->con = widgets::createContainer(parts::options(std::move(conData), options.parent));
    if (!component->con) return nullptr;

    Value iconData = pick(data, {"img", "imgxscale", "imgyscale"});
    iconData["layout"] = L + ".icon";
    component->icon = widgets::createContainer(parts::options(std::move(iconData), component->con));
    Value labelData = pick(data, {"style", "txtColor", "fontSize", "font", "criticalSpaceLevel"});
    labelData["layout"] = L + ".label";
    // Null alone falls back to "0"; an empty text stays empty.
    labelData["txt"] = member(data, "text").is_null() ? Value("0") : data["text"];
    if (const Value& renderer = member(data, "labelRenderer"); renderer.is_string()) labelData["renderer"] = renderer;
    component->label = widgets::createLabel(parts::options(std::move(labelData), component->con));
    // The label must exist by now, because its rendered text supplies the default when no colour
    // was given.
    if (member(options.data, "txtColor").is_null()) options.data["txtColor"] = colorOf(component->label);
    component->options_ = std::move(options);
    return component->con->own(std::move(component));
}

void LabeledIcon::update(const Value& params) {
    if (!params.is_object()) return;
    if (label) {
        widgets::WidgetOptions call;
        if (const Value& txt = member(params, "txt"); !txt.is_null()) call.data["txt"] = txt;
        // Sent even when the params hold just an icon, so such an update also puts the label back
        // to its default colour.
        call.data["txtColor"] = options_.data["txtColor"];
        // Runs from the weakest name to the strongest, each one found overwriting the last: with
        // `ltColor` and `gtColor` both given, `gtColor` is used.
        for (const char* name : {"ltColor", "gtColor", "txtColor"})
            if (const Value& color = member(params, name); !color.is_null()) call.data["txtColor"] = color;
        label->update(call);
    }
    if (const Value& image = member(params, "icon"); icon && !image.is_null()) {
        widgets::WidgetOptions call;
        call.data = {{"img", image}};
        // Both scales go with each new image. A scale left out comes from the creation options,
        // not from the previous update.
        for (const char* scale : {"imgxscale", "imgyscale"})
            call.data[scale] = qvlib::numberOr(member(params, scale), qvlib::numberOr(member(options_.data, scale), 1));
        icon->update(call);
    }
}

}  // namespace pellux::components
