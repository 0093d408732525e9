/*
 * Keeps the typed number as text and redraws the digit slots from it. Key presses, setValue() and
 * a new maximum all end in redisplay(), the one place that applies the rules on zeros, maximum and
 * length, so code that changes the text must call it afterwards. Settings are read from the stored
 * options when needed, which lets update() change the maximum and some callbacks on a living
 * keypad. The container owns the keypad, and key callbacks and slides run through a lifetime bound
 * to that container.
 */
#include "pellux-ui-lib/components/comp_numpad.h"

#include <cstdlib>

#include "pellux-ui-lib/components/parts.h"
#include "pellux-ui-lib/widgets/container.h"
#include "pellux-ui-lib/widgets/label.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/text.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/utils/valuetext.h"
#include "qvlib/valuefields.h"

namespace pellux::components {

namespace {

using platform::transition::Property;
using qvlib::member;

// A value that is neither null nor boolean counts as set, so 0 and "" switch a flag on; false,
// null and a missing field leave it off.
bool flag(const Value& data, const char* name) {
    const Value& value = member(data, name);
    return value.is_boolean() ? value.get<bool>() : !value.is_null();
}

// A field of another type, such as a number, also gives the fallback.
std::string text(const Value& data, const char* name, const std::string& fallback) {
    const Value& value = member(data, name);
    return value.is_string() ? value.get<std::string>() : fallback;
}

// Copies the field of `from` into `to` under `as` when it is given.
void copyField(Value& to, const char* as, const Value& from, const char* name) {
    if (const Value& value = member(from, name); !value.is_null()) to[as] = value;
}

widgets::WidgetPtr makeLabel(const platform::display::GroupPtr& parent, const std::string& layout, const Value& style,
                             const std::string& txt, const char* rendererPath = nullptr) {
    Value data = {{"layout", layout}, {"txt", txt}};
    if (style.is_string()) data["style"] = style;
    if (rendererPath) data["renderer"] = rendererPath;
    return widgets::createLabel(parts::options(std::move(data), parent));
}

}  // namespace

std::string Numpad::layout() const { return text(options_.data, "layout", "numpad"); }

int Numpad::maxChars() const { return static_cast<int>(qvlib::numberOr(member(options_.data, "maxChars"), 7)); }

std::shared_ptr<Numpad> createNumpad(const platform::display::GroupPtr& parent, NumpadOptions options,
                                     NumpadSkin skin) {
    auto numpad = std::make_shared<Numpad>();
    numpad->options_ = std::move(options);
    numpad->build(parent, skin);
    // build() has no result of its own: an empty view means that the container could not be made.
    const auto view = numpad->view_.lock();
    if (!view) return nullptr;
    return view->own(std::move(numpad));
}

// Parts are built from the outside in, since each needs its parent. Where the background, the key
// container or the slot container is missing, the outer container takes its place, so the keys and
// slots still get a parent.
void Numpad::build(const platform::display::GroupPtr& parent, const NumpadSkin& skin) {
    const std::string L = layout();
    const Value& look = skin.data;
    auto container = widgets::createContainer(
        parts::options({{"layout", text(options_.data, "containerLayout", L + ".container")}, {"ret", true}}, parent));
    if (!container) return;
    view_ = container;
    // Bound before the keys are made, because their callbacks are guarded by this lifetime.
    lifetime_.bindTo(*container);
    container->hide();
    // Taken before a slide can move the container. Both slides reckon from this value and not from
    // the current position, so repeated slides do not drift.
    restY_ = container->y;

    platform::display::GroupPtr background;
    if (skin.numpadBackground) {
        container->insert(skin.numpadBackground);
        // A skin background that is not a group gives null here, and the container then holds the
        // keys itself.
        background = std::dynamic_pointer_cast<platform::display::Group>(skin.numpadBackground);
    } else {
        const Value& bgLayout = member(options_.data, "bgLayout");
        widgets::createContainer(parts::options({{"layout", bgLayout.is_null() ? Value(L + ".blackbg") : bgLayout},
                                                 {"renderer", "pellux-ui-lib.renderer.rectrenderer"},
                                                 {"color", {{"r", 0}, {"g", 0}, {"b", 0}, {"a", 224}}}},
                                                container));
        Value data = {{"layout", L + ".background"}, {"ret", true}};
        copyField(data, "img", look, "backgroundAsset");
        background = widgets::createContainer(parts::options(std::move(data), container));
        if (background && !member(look, "backgroundAsset2").is_null())
            widgets::createContainer(
                parts::options({{"layout", L + ".background2"}, {"img", look["backgroundAsset2"]}}, background));
    }
    if (!background) background = container;

    auto keys = widgets::createContainer(parts::options({{"layout", L + ".buttoncontainer"}}, background));
    if (!keys) keys = container;
    // The same flag makes press() leave the value alone, so without slots the keys just report to
    // `buttonCallback`.
    if (!flag(options_.data, "noNumSlots")) {
        auto field = widgets::createContainer(parts::options({{"layout", L + ".numfield"}}, background));
        auto slots = widgets::createContainer(parts::options({{"layout", L + ".numslotcontainer"}}, field));
        const Value& slotLook = member(look, "numslot");
        for (int slot = 1; slot <= maxChars(); ++slot) {
            Value data = {{"layout", L + ".numslot" + std::to_string(slot)}};
            copyField(data, "img", slotLook, "background");
            auto box = widgets::createContainer(parts::options(std::move(data), slots ? slots : container));
            // A label that could not be built is stored as null all the same, which keeps index i
            // standing for slot i + 1; readers of the list check for null.
            slotLabels_.push_back(
                makeLabel(box ? box : container, L + ".numslotlabel", member(slotLook, "labelstyle"), ""));
        }
    }
    // Digit k lands at index k of the list and "000", when present, at index 10. A key that failed
    // to build keeps its index as null.
    for (int key = 0; key <= 9; ++key) keys_.push_back(makeKey(keys, key, skin));
    if (!flag(options_.data, "noKiloButton")) keys_.push_back(makeKey(keys, "000", skin));
    // The callback is looked up at the press and not captured here, so one replaced through
    // update() takes effect.
    accept_ = makeAuxKey(keys, ".acceptbutton", skin, "accepticn", "acceptIcnOffsetX", "acceptIcnOffsetY",
                         "acceptButtonText", [this] {
                             if (options_.acceptCallback) options_.acceptCallback();
                         });
    // Whether the special key exists is decided here once; update() neither adds it nor changes
    // its callback.
    if (options_.specialCallback)
        special_ = makeAuxKey(keys, ".specialbutton", skin, "specialicn", "specialIcnOffsetX", "specialIcnOffsetY",
                              "specialButtonText", [this] {
                                  if (options_.specialCallback) options_.specialCallback();
                              });
}

// The type of `key` chooses the place and caption: digits come as numbers, "000" as a string.
widgets::ButtonPtr Numpad::makeKey(const platform::display::GroupPtr& parent, const Value& key,
                                   const NumpadSkin& skin) {
    const Value& look = member(skin.data, "button");
    const std::string place = key.is_string() ? "10" : std::to_string(key.get<int>());
    Value data = {{"layout", "numpad.button" + place}};
    copyField(data, "renderer", look, "renderer");
    copyField(data, "img", look, "img");
    copyField(data, "beganSound", skin.data, "beganSound");
    copyField(data, "endedSound", skin.data, "endedSound");
    auto button = widgets::buildButton(parts::options(std::move(data), parent));
    if (!button) return nullptr;
    const std::string caption = key.is_string() ? key.get<std::string>() : std::to_string(key.get<int>());
    if (const auto label = makeLabel(button, layout() + ".buttonlabel", member(look, "labelstyle"), caption,
                                     "pellux-ui-lib.renderer.shadowedlabelrenderer"))
        label->alpha = qvlib::numberOr(member(look, "alpha"), 1);
    // The key is captured by value, as the reference may point to a temporary that ends with the
    // call.
    button->setCallback(lifetime_.guard([this, key](widgets::WidgetOptions&) { press(key); }));
    return button;
}

widgets::ButtonPtr Numpad::makeAuxKey(const platform::display::GroupPtr& parent, const char* part,
                                      const NumpadSkin& skin, const char* icon, const char* offsetX,
                                      const char* offsetY, const char* caption, std::function<void()> callback) {
    const Value& look = member(skin.data, "auxbutton");
    Value data = {{"layout", layout() + part}, {"eventid", "numpad.accept"}};
    copyField(data, "renderer", look, "renderer");
    copyField(data, "img", look, "img");
    // Copied second so that `primaryActionImg` wins over `img`; when it is null, copyField()
    // leaves the first image in place.
    copyField(data, "img", look, "primaryActionImg");
    copyField(data, "endedSound", skin.data, "confirmSound");
    copyField(data, "icn", skin.data, icon);
    copyField(data, "icnOffsetX", skin.data, offsetX);
    copyField(data, "icnOffsetY", skin.data, offsetY);
    auto button = widgets::buildButton(parts::options(std::move(data), parent));
    if (!button) return nullptr;
    // The horizontal scale belongs to the accept icon alone. Making a std::string compares the
    // characters, where == on two char pointers would compare addresses.
    if (const auto iconImage = button->renderer.get("icn"); iconImage && std::string(icon) == "accepticn")
        iconImage->xScale = qvlib::numberOr(member(skin.data, "acceptscalex"), 1);
    // The caption takes the label style of the digit keys, not one from `auxbutton`.
    if (const Value& label = member(options_.data, caption); label.is_string())
        makeLabel(button, layout() + ".buttonlabel", member(member(skin.data, "button"), "labelstyle"),
                  label.get<std::string>(), "pellux-ui-lib.renderer.shadowedlabelrenderer");
    button->setCallback(lifetime_.guard([callback = std::move(callback)](widgets::WidgetOptions&) { callback(); }));
    return button;
}

// Appends the key's text, so "12" and the key 3 give "123". `buttonCallback` runs last and
// therefore sees the value after the limits were applied, and after `changeCallback`.
void Numpad::press(const Value& key) {
    if (!flag(options_.data, "noNumSlots")) {
        value_ += qvlib::utils::valueText(key);
        redisplay();
    }
    if (options_.buttonCallback) options_.buttonCallback(key);
}

// The steps depend on their order: zeros, maximum, length, slots, callback. With an enforced
// maximum of 500, "50" and the key 1 make "501", which becomes "500" before the slots are drawn.
void Numpad::redisplay() {
    // Typing 0 or "000" into an empty value leaves it empty, and getValue() still gives 0. In "50"
    // the zero is not first, so it stays.
    if (value_.starts_with('0')) value_.clear();
    const Value& maximum = member(options_.data, "maxValue");
    // A value equal to the maximum passes, and a maximum that is not a number means no limit.
    if (!value_.empty() && maximum.is_number() && std::strtod(value_.c_str(), nullptr) > maximum.get<double>()) {
        qvlib::audio::AudioEngine::getInstance().playEffect("ui_error");
        if (options_.maxValueCallback) options_.maxValueCallback();
        if (flag(options_.data, "enforceMaxValue")) value_ = qvlib::utils::numberText(maximum.get<double>());
    }
    // Cutting keeps the front, so the newest digits are dropped: at 7 characters, "123456" and
    // "000" make "123456000", cut to "1234560".
    if (static_cast<int>(value_.size()) > maxChars()) value_.resize(static_cast<std::size_t>(maxChars()));
    for (std::size_t slot = 0; slot < slotLabels_.size(); ++slot) {
        if (!slotLabels_[slot]) continue;
        // Counts from the end: "123" puts 3, 2 and 1 in the first three slots and empties the
        // rest. Testing the size first keeps the unsigned subtraction from wrapping.
        const std::string digit = slot < value_.size() ? std::string(1, value_[value_.size() - 1 - slot]) : "";
        widgets::WidgetOptions call;
        call.data = {{"txt", digit}};
        slotLabels_[slot]->update(call);
    }
    // Called even when the text came out unchanged. A setValue() inside this callback enters
    // redisplay() again.
    if (options_.changeCallback) options_.changeCallback();
}

// Reads what the labels really show, not the stored value; a slot without a label or text gives
// "".
std::vector<std::string> Numpad::slotTexts() const {
    std::vector<std::string> texts;
    for (const auto& label : slotLabels_) {
        const auto txt = label ? std::dynamic_pointer_cast<platform::display::Text>(label->renderer.get("txt")) : nullptr;
        texts.push_back(txt ? txt->text() : "");
    }
    return texts;
}

double Numpad::getValue() const { return value_.empty() ? 0 : std::strtod(value_.c_str(), nullptr); }

// A number set by code passes the same rules as a typed one, including the error sound and
// `maxValueCallback` above the maximum.
void Numpad::setValue(double value) {
    value_ = qvlib::utils::numberText(value);
    redisplay();
}

// Works on a copy of the data, from which the maximum is removed so that the container's update
// does not receive it. A null maximum is stored too and lifts the limit.
void Numpad::update(const NumpadOptions& params) {
    Value rest = params.data;
    if (rest.is_object() && rest.contains("maxValue")) {
        options_.data["maxValue"] = rest["maxValue"];
        rest.erase("maxValue");
    }
    if (const auto view = view_.lock(); view && rest.is_object() && !rest.empty()) {
        widgets::WidgetOptions call;
        call.data = rest;
        view->update(call);
    }
    // Asks `params`, since `rest` has lost the field by now. The callbacks are replaced
    // afterwards, so this redisplay still calls the former ones.
    if (params.data.is_object() && params.data.contains("maxValue")) redisplay();
    if (params.acceptCallback) options_.acceptCallback = params.acceptCallback;
    if (params.changeCallback) options_.changeCallback = params.changeCallback;
    if (params.maxValueCallback) options_.maxValueCallback = params.maxValueCallback;
}

void Numpad::show() {
    if (const auto view = view_.lock()) {
        view->show();
        view->toFront();
    }
}

void Numpad::hide() {
    if (const auto view = view_.lock()) view->hide();
}

// Starts from the lowered position wherever the container was: with a rest position of 100 it
// jumps to 400 and moves back to 100.
void Numpad::slideIn() {
    const auto view = view_.lock();
    if (!view) return;
    show();
    view->y = restY_ + slideDistance;
    platform::transition::Params params;
    params.time = qvlib::numberOr(member(options_.data, "transitionTime"), 200);
    params.to = {{Property::y, restY_}};
    lifetime_.to(view, std::move(params));
}

// Starts from the current position, so it can follow an unfinished slide in. When the container is
// already gone, `onDone` is not called.
void Numpad::slideOut(std::function<void()> onDone) {
    const auto view = view_.lock();
    if (!view) return;
    platform::transition::Params params;
    params.time = qvlib::numberOr(member(options_.data, "transitionTime"), 200);
    params.to = {{Property::y, restY_ + slideDistance}};
    params.onComplete = [this, onDone = std::move(onDone)] {
        // Hiding comes first, so that an `onDone` which shows the keypad again is not undone.
        hide();
        if (onDone) onDone();
    };
    lifetime_.to(view, std::move(params));
}

}  // namespace pellux::components
