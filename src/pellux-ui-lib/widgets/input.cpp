#include "pellux-ui-lib/widgets/input.h"

#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/renderer/rendering.h"
#include "platform/display/shapes.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "qvlib/display/colors.h"

namespace pellux::widgets {

using renderer::numberField;

const InputRenderer inputRenderer;

namespace {

struct AllowedCharacters {
    std::string characters = defaultAllowedCharacters;
};

std::string& allowed() { return platform::Singleton<AllowedCharacters>::get().characters; }

constexpr double defaultNativeSize = 11;

WidgetOptions inputRecord(const std::string& state, const std::string& text) {
    WidgetOptions record;
    record.data = {{"state", state}, {"txt", text}};
    return record;
}

}  // namespace

const std::string& allowedCharacters() { return allowed(); }

void InputRenderer::init(Widget& widget, WidgetOptions& options) const {
    widget.layoutData = layouts::LayoutManager::getInstance().getDataFor(options.data.value("layout", Value()));
    widget.renderer = {};
    const Widget* self = &widget;
    widget.widthFunction = [self] {
        const auto entry = numberField(self->layoutData, "width");
        return entry ? entry : self->renderer.w;
    };
    widget.heightFunction = [self] {
        const auto entry = numberField(self->layoutData, "height");
        return entry ? entry : self->renderer.h;
    };
}

void InputRenderer::update(Widget& widget, const WidgetOptions& call) const {
    auto* input = dynamic_cast<Input*>(&widget);
    if (!input) return;
    if (const Value& chars = qvlib::member(call.data, "allowedUsernameChars"); chars.is_string())
        allowed() = chars.get<std::string>();
    if (!input->android_platform_) input->removeField();
    widget.renderer.removePart("rect");

    const WidgetOptions& creation = *widget.initOptions;
    const bool multiLine = call.has("isMultiLine") || creation.has("isMultiLine");
    const bool background = creation.data.value("hasBackground", Value(true)) != Value(false);
    const int opacity = background ? 255 : 0;
    const double width = numberField(widget.layoutData, "width").value_or(0);
    const double height = numberField(widget.layoutData, "height").value_or(0);
    const double x = numberField(widget.layoutData, "x").value_or(0);
    const double y = numberField(widget.layoutData, "y").value_or(0);
    const double left = x - width / 2;
    const double top = y - height / 2;

    const bool withImage = call.has("img") && call.data["img"].is_string();
    if (withImage && (input->android_platform_ || input->simulator_)) {
        widget.renderer.removePart("img");
        auto image = common::Assets::getInstance().getImage(call.data["img"].get<std::string>());
        widget.insert(image);
        image->x = input->android_platform_ ? x : left;
        image->y = input->android_platform_ ? y : top;
        widget.renderer.parts["img"] = image;
        widget.renderer.w = width;
        widget.renderer.h = height;
    } else if (input->simulator_ && !withImage) {
        auto rect = platform::display::newRect(&widget, left, top, width, height);
        qvlib::display::setFillColor(*rect, 0, 0, 0, opacity);
        widget.renderer.parts["rect"] = rect;
    }

    if (input->android_platform_)
        input->buildAndroid(call, left, top, width, height, opacity, multiLine);
    else
        input->buildNative(call, left, top, width, height, multiLine);
}

void Input::update(const WidgetOptions& call) { inputRenderer.update(*this, call); }

void Input::buildAndroid(const WidgetOptions& call, double left, double top, double width, double height, int opacity,
                         bool multiLine) {
    removeField();  // a shown Android input goes before the next is made
    android_ = qvlib::widgets::NativeAndroidInput::create();
    android_->setInputFilter(allowed());
    android_->showInput(renderer::textOf(call), call.number("fontSize", defaultNativeSize), left + 2 - width / 2,
                        top - height / 2, width - 4, height, opacity, 255, 255, 255, multiLine);
    androidListener_ = std::make_shared<qvlib::EventListener>();
    const auto callback = call.cb;
    std::weak_ptr<qvlib::widgets::NativeAndroidInput> weak = android_;
    const auto finished = [callback, weak](qvlib::EventDispatcher&, const Value&) {
        const auto android = weak.lock();
        if (!callback || !android) return;
        WidgetOptions record = inputRecord("ended", android->getText());
        callback(record);
    };
    androidListener_->setHandler("userFinishedHandler", finished);
    androidListener_->setHandler("clipboardResultHandler", finished);
    android_->addEventListener("userFinished", *androidListener_);
    android_->addEventListener("clipboardResult", *androidListener_);
}

void Input::buildNative(const WidgetOptions& call, double left, double top, double width, double height,
                        bool multiLine) {
    field_ = platform::native::TextFields::getInstance().create(left, top, width, height, multiLine);
    const auto callback = call.cb;
    platform::native::TextField* field = field_.get();
    field_->listener = [callback, field](const platform::native::TextInputEvent& event) {
        if (!callback) return;
        WidgetOptions record = inputRecord(event.phase, field->text);
        callback(record);
    };
    field_->hasBackground = initOptions->data.value("hasBackground", Value(true)) != Value(false);
    field_->allowedCharacters = allowed();
    const Value& color = call.has("txtColor") ? call.data["txtColor"] : common::Styles::getInstance().colors()["black"];
    field_->textColor = {static_cast<int>(numberField(color, "r").value_or(0)),
                         static_cast<int>(numberField(color, "g").value_or(0)),
                         static_cast<int>(numberField(color, "b").value_or(0))};
    auto& assets = common::Assets::getInstance();
    if (call.has("fontSize")) field_->fontSize = assets.getNativeFontSize(numberField(call.data, "fontSize"));
    if (call.has("font")) {
        field_->font = renderer::stringField(call.data, "font");
        field_->fontSize = assets.getNativeFontSize(call.number("fontSize", defaultNativeSize));
    }
    if (renderer::carriesText(call)) field_->text = renderer::textOf(call);
}

void Input::setFocus(bool focus) {
    if (android_) {
        if (focus)
            android_->showKeyboard();
        else
            android_->hideKeyboard();
        return;
    }
    if (!field_) return;
    platform::native::TextFields::getInstance().setFocus(focus ? field_.get() : nullptr);
}

std::optional<std::string> Input::getText() const {
    if (android_) return android_->getText();
    if (field_) return field_->text;
    return std::nullopt;
}

void Input::setText(const std::string& text) {
    if (field_) field_->text = text;
}

void Input::removeField() {
    if (android_) {
        android_->removeAllEventListeners(*androidListener_);
        android_->hideKeyboard();
        android_->destroyInput();
        android_.reset();
        androidListener_.reset();
    }
    if (field_) {
        field_->removeSelf();
        field_.reset();
    }
}

void Input::exit() {
    if (!field_ && !android_) return;
    setFocus(false);
    removeField();
    renderer.removePart("rect");
    renderer.removePart("img");
}

InputPtr createInput(OptionsPtr options) {
    if (!options) options = std::make_shared<WidgetOptions>();
    InputPtr input(new Input());
    const auto& system = platform::runtime::Runtime::getInstance().system();
    input->android_platform_ = system.platformName == "Android";
    input->simulator_ = system.environment == "simulator";
    Widgets::getInstance().build(input, std::move(options), inputRenderer);
    // The native field lives outside the display; it goes with the widget.
    Input* self = input.get();
    input->addRemovalHook([self] { self->exit(); });
    return input;
}

}  // namespace pellux::widgets
