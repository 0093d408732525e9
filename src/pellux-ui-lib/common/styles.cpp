/*
 * Builds the default palette and text styles and fills the gaps in a widget's options from them.
 * The constructor makes the colours first and the styles out of them; updateOptions() then looks
 * up a named and a fallback style and copies over only fields not yet given, while setStyles()
 * replaces the style table and merges into the palette.
 */
#include "pellux-ui-lib/common/styles.h"

#include "pellux-ui-lib/common/fonts.h"
#include "platform/singleton.h"

namespace pellux::common {

namespace {

using StylesSlot = platform::Singleton<Styles>;

Value builtinColors() {
    Value colors = {
        {"white", color(255, 255, 255)},   {"black", color(0, 0, 0)},
        {"blue", color(0, 0, 255)},        {"blueDark", color(0, 0, 139)},
        {"red", color(255, 0, 0)},         {"redDark", color(139, 0, 0)},
        {"yellow", color(255, 255, 0)},    {"pink", color(255, 192, 203)},
        {"magenta", color(255, 0, 255)},   {"transparent", color(0, 0, 0, 1)},
        {"grayTransparent", color(0, 0, 0, 148)},
        {"bodyNumberBoosted", color(80, 220, 80)}, {"bodyNumber", color(230, 230, 230)},
    };
    const Value customs[] = {
        color(200, 200, 200), color(0, 0, 0, 120),   color(250, 230, 180), color(255, 210, 90),
        color(170, 170, 170), color(220, 220, 220),  color(60, 60, 60),    color(255, 0, 0, 120),
        color(0, 0, 255, 120), color(0, 0, 0, 25),   color(120, 180, 60),  color(255, 255, 255, 1),
        color(90, 140, 200),  color(0, 0, 0, 50),    color(240, 160, 40),  color(180, 60, 40),
        color(110, 80, 50),   color(40, 120, 40),    color(200, 170, 60),  color(150, 150, 220),
        color(240, 240, 200),
    };
    // The names count from 1, so the first entry is "custom1" and the last "custom21". The limit
    // must match the length of the array, and inserting an entry in the middle would rename all
    // that follow.
    for (int i = 0; i < 21; ++i) colors["custom" + std::to_string(i + 1)] = customs[i];
    return colors;
}

Value builtinStyles(const Value& colors) {
    const std::string standard = Fonts::getInstance().getStdFont();
    // These styles carry only a size and a colour. Font and alignment come from the fallback
    // style: options naming "button_label" get size 9 and white from it, then the standard font
    // and "left" from "default".
    const auto sized = [&](double fontSize, const char* colorName) {
        return Value{{"fontSize", fontSize}, {"txtColor", colors[colorName]}};
    };
    Value styles = {
        {"default", {{"font", standard}, {"fontSize", 12}, {"txtAlign", "left"}, {"txtColor", colors["white"]}}},
        {"input", {{"font", standard}, {"fontSize", 12}, {"txtAlign", "left"}, {"txtColor", colors["black"]}}},
        {"headline_big", sized(25, "custom4")},
        {"headline_big_numbers", sized(40, "custom4")},
        {"body_label", sized(12, "custom5")},
        {"body_value", sized(12, "custom3")},
        {"body_text", sized(12, "custom6")},
        {"body_numbers", sized(12, "bodyNumber")},
        {"button_label", sized(9, "white")},
        {"compass", sized(40, "white")},
    };
    for (const char* name : {"headline_small", "headline_small_numbers"}) styles[name] = sized(13, "custom3");
    for (const char* name : {"narrative", "mailedit"}) styles[name] = sized(9, "custom7");
    for (const char* name : {"headline_small2", "headline_small_numbers2"}) styles[name] = sized(13, "black");
    for (const char* name : {"body_label2", "body_value2", "body_text2", "body_numbers2"})
        styles[name] = sized(12, "black");
    return styles;
}

// Zero and the empty string count as given; only an absent field, null or false is open to be
// filled.
bool isGiven(const Value& options, const std::string& field) {
    const auto it = options.find(field);
    return it != options.end() && !it->is_null() && !(it->is_boolean() && !it->get<bool>());
}

void fillFrom(Value& options, const Value& style) {
    for (const auto& [field, value] : style.items())
        if (!isGiven(options, field)) options[field] = value;
}

}  // namespace

Value color(int r, int g, int b, int a) { return {{"r", r}, {"g", g}, {"b", b}, {"a", a}}; }

Styles& Styles::getInstance() {
    return StylesSlot::get([] { return new Styles(); });
}

void Styles::resetForTests() { StylesSlot::reset(); }

// Relies on colors_ being declared before styles_ in the class: members are built in that order,
// and the styles read the finished palette.
Styles::Styles() : colors_(builtinColors()), styles_(builtinStyles(colors_)) {}

void Styles::updateOptions(Value& options, const std::optional<std::string>& fallback) const {
    // Options that are not an object, such as null, are replaced by an empty one and so receive
    // the styles' fields.
    if (!options.is_object()) options = Value::object();
    const Value* named = nullptr;
    if (const auto it = options.find("style"); it != options.end() && it->is_string()) {
        const auto style = styles_.find(it->get<std::string>());
        if (style != styles_.end() && style->is_object()) named = &*style;
    }
    const Value* fallbackStyle = nullptr;
    if (fallback) {
        const auto style = styles_.find(*fallback);
        if (style != styles_.end() && style->is_object()) fallbackStyle = &*style;
    }
    // An unknown fallback name ends here too. After setStyles() the table may lack "default"; then
    // only the named style, if found, is used.
    if (!fallbackStyle) {
        const auto style = styles_.find("default");
        if (style != styles_.end() && style->is_object()) fallbackStyle = &*style;
    }
    // The order sets the precedence: what the named style fills in counts as given when the
    // fallback's turn comes.
    if (named) fillFrom(options, *named);
    if (fallbackStyle && fallbackStyle != named) fillFrom(options, *fallbackStyle);
}

void Styles::setStyles(Value styleTable, const Value& colorTable) {
    if (colorTable.is_object()) {
        for (const auto& [name, value] : colorTable.items()) {
            // Merges component by component: {"r": 10} for a known colour changes its red and
            // leaves the rest. A new name starts empty and has just the components it was given.
            Value& target = colors_[name];
            if (!target.is_object()) target = Value::object();
            if (value.is_object())
                for (const auto& [component, number] : value.items()) target[component] = number;
        }
    }
    // Anything but an object leaves an empty table, after which updateOptions() adds no fields.
    styles_ = styleTable.is_object() ? std::move(styleTable) : Value::object();
}

}  // namespace pellux::common
