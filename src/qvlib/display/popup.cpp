/*
 * Sets up the standard alert on the shared alert module: its measures, its default theme and its
 * background picture. One instance, reached through `getInstance`, serves all callers. A theme can
 * replace the picture's path, which `newBackground` reads again for each picture it makes.
 */
#include "qvlib/display/popup.h"

#include "platform/singleton.h"
#include "qvlib/assetmanager.h"
#include "qvlib/valuefields.h"

namespace qvlib::display {

namespace {

// What a missing background leaves: room for the title, the message box and the buttons.
constexpr double popupFallbackWidth = 540;
constexpr double popupFallbackHeight = 400;
constexpr double backgroundScale = 1.2;
constexpr const char* defaultBackground = "common/menu_textfield.png";

// Puts the path over whatever `defaultAlertTheme` gives for `background`; the other entries stay.
Value withBackground(Value theme) {
    theme["background"] = defaultBackground;
    return theme;
}

}  // namespace

Popup& Popup::getInstance() {
    return platform::Singleton<Popup>::get([] { return new Popup(); });
}

Popup::Popup()
    : AlertModule({.name = "popup",
                   .dimmingAlpha = 70 / 255.0,
                   .buttonTextSize = 30,
                   .buttonScale = 1,
                   .buttonSpacing = 190,
                   .buttonBaseY = 310,
                   .openedYOffset = 0,
                   .rotatesDecorations = true},
                  withBackground(defaultAlertTheme({0, 0, 0}, 0))) {}

std::pair<platform::display::ObjectPtr, double> Popup::newBackground(platform::display::Group& content) {
    const std::string path = textOr(theme(), "background", defaultBackground);
    auto image =
        AssetManager::getInstance().newImageOrPlaceholder(&content, path, popupFallbackWidth, popupFallbackHeight, "popup");
    image->setReferencePoint(platform::display::ReferencePoint::TopLeft);
    image->x = image->y = 0;
    // Taken while the left edge is at 0 and before the scale, so half the width is the x of the
    // middle: 270 for the placeholder. Scaling around the centre then leaves that x valid.
    const double centre = image->width() / 2;
    image->setReferencePoint(platform::display::ReferencePoint::Center);
    image->xScale = image->yScale = backgroundScale;
    return {image, centre};
}

}  // namespace qvlib::display
