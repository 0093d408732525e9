/*
 * Shows buttons drawn by four renderers side by side, some of them put into a lasting state such
 * as selected, pulsing or locked. The small helpers describe a button as a data value, and
 * addButton turns that value into a widget, inserts it in the content group and captions it. build
 * then sets the state on the returned button, which may be null.
 */
#include "ui/screens/dev/renderers_screen.h"

#include <string>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/display/autohd.h"
#include "ui/renderer/alphabuttonrenderer.h"
#include "ui/renderer/imagesheetbuttonrenderer.h"
#include "ui/renderer/labeledbuttonrenderer.h"
#include "ui/renderer/slicedbuttonrenderer.h"
#include "ui/screens/dev/dev_support.h"

namespace ui::screens::dev {

namespace {

using platform::display::Stage;
using pellux::widgets::ButtonPtr;

// For "left" this asks for the image "slicedbutton/slicedbutton_left".
std::string sliced(const std::string& name) { return commonsImage("slicedbutton/slicedbutton_" + name); }

// An entry placed by the screen's centre (the buttons have no parent when they are placed).
Value at(double x, double y) { return {{"x", x}, {"y", y}, {"alignment", "center"}}; }

// One whole image per state: the active and highlight pictures are overlays on the idle one, so
// the tab keeps the size of its image whatever the label.
Value sheetTab(double x, double y, const char* label) {
    return {{"layout", at(x, y)},
            {"img", commonsImage("hud_headeridle01")},
            {"centerImgOverlayActive", commonsImage("hud_headeractive01")},
            {"centerImgOverlayHighlight", commonsImage("hud_headerhighlight01")},
            {"txt", label},
            {"fontSize", 14},
            {"txtyoffset", 2},
            {"maxWidth", 80},
            {"scale", 0.98}};
}

// Three pieces, left, centre and right, each with its own active overlay. With autoScaleForText
// the width follows the label, which the longer caption in build puts to use.
Value slicedTab(double x, double y, const char* label) {
    return {{"layout", at(x, y)},
            {"img", sliced("center")},
            {"leftImg", sliced("left")},
            {"rightImg", sliced("right")},
            {"centerImgOverlayActive", sliced("active_center")},
            {"leftImgOverlayActive", sliced("active_left")},
            {"rightImgOverlayActive", sliced("active_right")},
            {"autoScaleForText", true},
            {"txt", label},
            {"fontSize", 14}};
}

}  // namespace

std::shared_ptr<RenderersScreen> RenderersScreen::create() {
    auto screen = std::make_shared<RenderersScreen>();
    screen->build();
    return screen;
}

ButtonPtr RenderersScreen::addButton(const pellux::renderer::Renderer& renderer, Value data, const char* caption) {
    // Both are read before data is moved into the options below; afterwards it no longer holds the
    // layout. The data must carry "layout" with numeric "x" and "y".
    const double x = data["layout"]["x"];
    const double y = data["layout"]["y"];
    auto options = std::make_shared<pellux::widgets::WidgetOptions>();
    options->data = std::move(data);
    // Only the address is stored, so the renderer must outlive the button; a temporary must not be
    // passed.
    options->renderer = &renderer;
    auto button = pellux::widgets::Buttons::getInstance().createBtn(options);
    // No button means no caption and no entry in buttons_, and the callers test the result before
    // setting a state.
    if (!button) return nullptr;
    content_->insert(button);
    // The layout counts from the centre but the caption from the top left, hence the added halves.
    // On a 320 by 480 area a button at -100, -150 gets its caption at 60, 116, which is 26 below
    // its centre.
    addCaption(*content_, caption, Stage::contentWidth / 2 + x, Stage::contentHeight / 2 + y + 26, 9);
    buttons_.push_back(button);
    return button;
}

void RenderersScreen::build() {
    // The buttons are placed in content coordinates; the view's origin is the design centre.
    content_ = platform::display::Group::create(getView().get());
    content_->x = -Stage::contentWidth / 2;
    content_->y = -Stage::contentHeight / 2;
    // Added first, so that the captions and buttons inserted later are drawn over it.
    auto background = platform::display::newRect(content_.get(), 0, 0, Stage::contentWidth, Stage::contentHeight);
    background->setFillColor(0.14f, 0.16f, 0.2f);
    addCaption(*content_, "Renderers", Stage::contentWidth / 2, 14, 16);

    addCaption(*content_, "image-sheet tabs", Stage::contentWidth / 2, 60, 11);
    // The state is set only after addButton has inserted the finished button.
    if (const auto selected = addButton(renderer::imagesheetbuttonrenderer, sheetTab(-100, -150, "Cards"), "selected"))
        selected->highLightOn();
    if (const auto pulsing = addButton(renderer::imagesheetbuttonrenderer, sheetTab(0, -150, "Collection"), "pulsing"))
        pulsing->pulsingOn();
    if (const auto locked = addButton(renderer::imagesheetbuttonrenderer, sheetTab(100, -150, "Sets"), "locked"))
        locked->lock();

    addCaption(*content_, "sliced tabs", Stage::contentWidth / 2, 160, 11);
    if (const auto selected = addButton(renderer::slicedbuttonrenderer, slicedTab(-95, -50, "Arena"), "selected"))
        selected->highLightOn();
    // Left in its plain state, so that only the stretching to the long label shows.
    addButton(renderer::slicedbuttonrenderer, slicedTab(65, -50, "A longer tab"), "stretched");

    addCaption(*content_, "labeled and alpha", Stage::contentWidth / 2, 260, 11);
    addButton(renderer::labeledbuttonrenderer,
              {{"layout", at(-80, 50)}, {"img", commonsImage("button_default_fill")}, {"txt", "Labeled"}}, "labeled");
    if (const auto alpha = addButton(renderer::alphabuttonrenderer,
                                     {{"layout", at(80, 50)}, {"img", commonsImage("button_default_green_fill")},
                                      {"icn", "assets/gfx/hud/icons/coin_icon.png"}, {"txt", "Alpha"}},
                                     "alpha, pulsing"))
        alpha->pulsingOn();
}

}  // namespace ui::screens::dev
