/*
 * Adapts the common alert module to a text prompt through three overrides. `newBackground` draws
 * the picture, `addTextField` puts a focused native field on the alert, and `completeListenerData`
 * reads that field back into the listener's data. The field hangs on the `Alert` itself, so the
 * single instance keeps no text of its own.
 */
#include "qvlib/display/inputoverlay.h"

#include <algorithm>

#include "platform/display/stage.h"
#include "platform/singleton.h"
#include "qvlib/assetmanager.h"
#include "qvlib/display/autohd.h"
#include "qvlib/utils/util.h"
#include "qvlib/valuefields.h"

namespace qvlib::display {

namespace {

using platform::display::Stage;
using platform::native::TextFields;

constexpr const char* inputBackground = "common/menu_textfield.png";
constexpr double inputBackgroundScale = 2;
constexpr double inputBackgroundY = 100;
// What a missing background leaves, before its scale.
constexpr double inputFallbackWidth = 160;
constexpr double inputFallbackHeight = 130;

// Changes the letters a to z alone; other bytes, such as those of a UTF-8 umlaut, pass unchanged.
std::string upperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return text;
}

}  // namespace

InputOverlay& InputOverlay::getInstance() {
    return platform::Singleton<InputOverlay>::get([] { return new InputOverlay(); });
}

InputOverlay::InputOverlay()
    : AlertModule({.name = "inputoverlay",
                   .dimmingAlpha = 230 / 255.0,
                   .buttonTextSize = 15,
                   .buttonScale = 2,
                   .buttonSpacing = 230,
                   .buttonBaseY = 240,
                   .openedYOffset = -100,
                   .rotatesDecorations = false},
                  defaultAlertTheme({255, 255, 255}, -50)) {}

std::pair<platform::display::ObjectPtr, double> InputOverlay::newBackground(platform::display::Group& content) {
    const std::string path = textOr(theme(), "background", inputBackground);
    // The image layer draws the skin's pictures; any other path is a plain file of the resources.
    auto image = AutoHD::getInstance().imageExists(path)
                     ? AutoHD::getInstance().newImage(&content, path)
                     : AssetManager::getInstance().newImageOrPlaceholder(&content, "/" + path, inputFallbackWidth,
                                                                         inputFallbackHeight, "inputoverlay");
    image->setReferencePoint(platform::display::ReferencePoint::Center);
    // Applies to the placeholder as well: 160 by 130 is shown as 320 by 260.
    image->xScale = image->yScale = inputBackgroundScale;
    image->x = Stage::contentWidth / 2;
    image->y = inputBackgroundY;
    return {image, Stage::contentWidth / 2};
}

void InputOverlay::addTextField(Alert& alert) {
    const bool android = utils::Util::isAndroid();
    auto& fields = TextFields::getInstance();
    // Half of `fieldWidth` to the left of the centre, so the field is centred; the two constants
    // must change together.
    const double left = Stage::contentWidth / 2 - fieldLeftOfCentre;
    const double top = android ? 105 : 115;
    const double height = android ? 43 : 25;
    auto field = fields.create(left, top, fieldWidth, height);
    // The font follows the height: 43 gives 25.8 on Android, 25 gives 15 elsewhere.
    field->fontSize = height * 0.6;
    // Submitting only gives up the focus; it presses no button, and the text waits in the field
    // until `completeListenerData` reads it.
    field->listener = [](const platform::native::TextInputEvent& event) {
        if (event.phase == "submitted") TextFields::getInstance().setFocus(nullptr);
    };
    fields.setFocus(field.get());
    alert.inputfield = field;
}

// `text` is set even without a field, then as an empty string.
void InputOverlay::completeListenerData(Alert& alert, Value& data) {
    data["text"] = upperCase(alert.inputfield ? alert.inputfield->text : "");
}

}  // namespace qvlib::display
