/*
 * Shows a combo box above a strip of pages that is dragged sideways, each logging where it comes
 * to rest. Both are built once, in build(), inside a content group shifted so that positions count
 * from the top left corner. The combo box gets ready-made bands as its items; the pages are bands
 * on one wide strip, with a way point for each. The log callbacks hold their widgets weakly, and
 * exit() passes the screen's exit on to the page view.
 */
#include "ui/screens/dev/toolkit_extras_screen.h"

#include <string>

#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/logger.h"
#include "ui/screens/dev/dev_support.h"

namespace ui::screens::dev {

namespace {

using pellux::widgets::Ui;
using platform::display::Group;
using platform::display::Stage;

constexpr const char* drumArt = "assets/gfx/hud/drum/";


// A coloured band with a centred text, `height` high.
platform::display::GroupPtr labelledBand(const std::string& text, double width, double height, float r, float g,
                                         float b, double fontSize) {
    auto band = Group::create();
    auto rect = platform::display::newRect(band.get(), -width / 2, -height / 2, width, height);
    rect->setFillColor(r, g, b);
    qvlib::display::newTextFixed(band.get(), text, 0, 0, std::nullopt, std::nullopt, "", fontSize, "center");
    return band;
}

}  // namespace

std::shared_ptr<ToolkitExtrasScreen> ToolkitExtrasScreen::create() {
    auto screen = std::make_shared<ToolkitExtrasScreen>();
    screen->build();
    return screen;
}

void ToolkitExtrasScreen::build() {
    // The widgets are placed in content coordinates; the view's origin is the design centre.
    auto content = Group::create(getView().get());
    // Moves the group's zero point from the design centre to the top left corner, so that half the
    // content width is the horizontal middle for everything placed below.
    content->x = -Stage::contentWidth / 2;
    content->y = -Stage::contentHeight / 2;
    auto background = platform::display::newRect(content.get(), 0, 0, Stage::contentWidth, Stage::contentHeight);
    background->setFillColor(0.14f, 0.16f, 0.2f);
    auto title = qvlib::display::newTextFixed(content.get(), "Toolkit extras", 0, 0, std::nullopt, std::nullopt, "",
                                              16, "center");
    title->x = Stage::contentWidth / 2;
    title->y = 14;
    buildPages(*content);
    buildComboBox(*content);
}

void ToolkitExtrasScreen::buildComboBox(platform::display::Group& content) {
    auto options = std::make_shared<pellux::widgets::ComboBoxOptions>();
    const std::string art = drumArt;
    options->data = {{"imgBackground", art + "drum_background.png"},
                     {"imgMask", art + "drum_mask.png"},
                     {"imgBackSlot", art + "drum_backslot.png"},
                     {"imgGradientA", art + "drum_highlight.png"},
                     {"imgGradientB", art + "drum_selection.png"}};
    for (int item = 0; item < itemCount; ++item) {
        // Even items get 0.45 and odd ones 0.3, so neighbours stand apart; item 0 has the colour
        // (0.45, 0.55, 0.7).
        const float shade = item % 2 ? 0.3f : 0.45f;
        options->elems.push_back(
            labelledBand("Item " + std::to_string(item), 170, 30, shade, shade + 0.1f, 0.7f, 14));
    }
    comboBox_ = Ui::createComboBox(options);
    if (!comboBox_) return;
    content.insert(comboBox_);
    comboBox_->x = Stage::contentWidth / 2;
    comboBox_->y = comboBoxY;
    // The box is given this callback itself, so a strong pointer in it could keep the box alive
    // through its own callback.
    std::weak_ptr<pellux::widgets::ComboBox> weak = comboBox_;
    comboBox_->show([](int) {}, [weak] {
        if (const auto box = weak.lock()) devScreenLogger().info("toolkit extras screen: combo box at", box->model->selected());
    });
}

void ToolkitExtrasScreen::buildPages(platform::display::Group& content) {
    // Fills the space from pagesTop down to the bottom edge, and is also handed to the page view's
    // init().
    auto area = platform::display::newRect(&content, 0, pagesTop, Stage::contentWidth, Stage::contentHeight - pagesTop);
    area->setFillColor(0.08f, 0.08f, 0.1f);
    pages_ = Ui::createHoriView();
    pages_->init({.swipeSound = "swipe"}, area);
    auto strip = Group::create();
    std::vector<platform::display::ObjectPtr> pageElems;
    // One row per page: if pageCount grows without a new row here, the added pages get zeros and
    // come out black.
    const float colours[pageCount][3] = {{0.75f, 0.35f, 0.2f}, {0.25f, 0.6f, 0.3f}, {0.55f, 0.3f, 0.7f}};
    for (int page = 0; page < pageCount; ++page) {
        auto card = labelledBand("Page " + std::to_string(page + 1), 200, 140, colours[page][0], colours[page][1],
                                 colours[page][2], 18);
        strip->insert(card);
        // Pages stand one content width W apart: page 0 is centred at W/2 and page 1 at 3W/2. The
        // way point for page 1 is -W, and a strip moved by that has page 1 at W/2, the middle of
        // the screen. Spacing and way points must therefore use the same width.
        card->x = page * Stage::contentWidth + Stage::contentWidth / 2;
        card->y = pagesTop + (Stage::contentHeight - pagesTop) / 2;
        pageElems.push_back(card);
        pages_->addWayPoint(-page * Stage::contentWidth);
    }
    pages_->addGrp(strip, pageCount * Stage::contentWidth, 0, 0, pageElems);
    content.insert(pages_->getGrp());
    std::weak_ptr<pellux::widgets::HoriView> weak = pages_;
    pages_->addDragEndedCallback([weak] {
        if (const auto view = weak.lock()) devScreenLogger().info("toolkit extras screen: page", view->getActualWayPointId());
    });
}

void ToolkitExtrasScreen::exit() {
    if (pages_) pages_->exit();
}

}  // namespace ui::screens::dev
