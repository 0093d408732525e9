/*
 * Shows the game's common widgets in fixed states, so that their looks can be compared without
 * playing. create() makes the screen and runs build(), which sets up one content group and hands
 * it to a helper for each kind of widget. Layout entries give offsets from the screen's centre,
 * while captions and the banner use content coordinates, which is why half the content size is
 * added to theirs. The created widgets are kept in members. exit() stops the spinner, which is
 * started while the screen is built.
 */
#include "ui/screens/dev/widgets_screen.h"

#include <string>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/display/autohd.h"
#include "ui/renderer/iconbuttonrenderer.h"
#include "ui/screens/dev/dev_support.h"

namespace ui::screens::dev {

namespace {

using platform::display::Stage;

// An entry of the size of the button's frame, placed by the screen's centre.
Value widgetAt(double x, double y) {
    return {{"x", x}, {"y", y}, {"width", 120}, {"height", 80}, {"alignment", "center"}};
}


}  // namespace

std::shared_ptr<WidgetsScreen> WidgetsScreen::create() {
    auto screen = std::make_shared<WidgetsScreen>();
    screen->build();
    return screen;
}

void WidgetsScreen::build() {
    // The widgets are placed in content coordinates; the view's origin is the design centre.
    auto content = platform::display::Group::create(getView().get());
    // Moves the group's origin to the top left corner of the design, so that the background can
    // start at 0, 0 and captions can be placed from there.
    content->x = -Stage::contentWidth / 2;
    content->y = -Stage::contentHeight / 2;
    auto background = platform::display::newRect(content.get(), 0, 0, Stage::contentWidth, Stage::contentHeight);
    background->setFillColor(0.14f, 0.16f, 0.2f);
    auto title = qvlib::display::newTextFixed(content.get(), "Widgets", 0, 0, std::nullopt, std::nullopt, "", 16,
                                              "center");
    title->x = Stage::contentWidth / 2;
    title->y = 14;
    buildButtons(*content);
    buildBars(*content);
    buildSpinner(*content);
    buildNineSlice(*content);
    // Takes the shared pointer and not a reference, because the banner is given the group as its
    // parent.
    buildBanner(content);
}

// Adds two bars with a caption under each. The captions are added even when a bar could not be
// created, unlike the spinner's.
void WidgetsScreen::buildBars(platform::display::Group& content) {
    widgets::WidgetOptions options;
    options.data = {{"layout", {{"x", 0}, {"y", -45}, {"alignment", "center"}}},
                    {"img", "assets/gfx/hud/progressbar/hud_progressbarviolet02.png"},
                    {"textVisible", true}};
    bar_ = components::CompProgressBar::create(options);
    if (bar_) {
        content.insert(bar_->getViewObject());
        bar_->setCurrentValue(65);
    }
    addCaption(content, "three-slice bar", Stage::contentWidth / 2, Stage::contentHeight / 2 - 25, 11);

    // Assigning the whole data value drops the first bar's keys, so neither its image nor its text
    // setting carries over to the template bar.
    options.data = {{"layout", {{"x", 0}, {"y", 5}, {"width", 200}, {"height", 8}, {"alignment", "center"}}},
                    {"current", 0},
                    {"barColor", {{"r", 90}, {"g", 200}, {"b", 120}, {"a", 255}}}};
    barV2_ = components::CompProgressBarV2::create(options);
    if (barV2_) {
        content.insert(barV2_->getViewObject());
        // The bar is created at 0 and moved to 70 by an update, which exercises the update path as
        // well as creation.
        barV2_->update({{"current", 70}});
    }
    addCaption(content, "template bar", Stage::contentWidth / 2, Stage::contentHeight / 2 + 22, 11);
}

// The banner as the content update shows it: open, with the bar below the text.
void WidgetsScreen::buildBanner(const platform::display::GroupPtr& content) {
    // The banner receives its parent on creation, so it is not inserted into the group here as the
    // other widgets are.
    banner_ = components::CompServerWait::create({.parent = content});
    if (!banner_) return;
    banner_->getViewObject()->x = Stage::contentWidth / 2;
    banner_->getViewObject()->y = Stage::contentHeight / 2 + 185;
    banner_->scheduleTimer(0, "Please wait ...");
    banner_->activateProgress();
    // The maximum is set before the progress, so that 25 is measured against 40 and the bar stands
    // at 62.5 percent.
    banner_->setMaxProgress(40);
    banner_->setProgress(25);
}

void WidgetsScreen::buildNineSlice(platform::display::Group& content) {
    const std::string frame = "assets/gfx/hud/popupframe/mediumframe/ironframe_0";
    // Turns a piece's number into its image path: piece(5) gives the frame prefix followed by
    // "5.png". The capture by reference is fine for a lambda used within this function.
    const auto piece = [&frame](int number) { return frame + std::to_string(number) + ".png"; };
    widgets::WidgetOptions options;
    // Centred at x 75 with a width of 130, the box spans 10 to 140 and so stays clear of the
    // spinner's entry, which spans -140 to -20.
    options.data = {{"layout", {{"x", 75}, {"y", 85}, {"width", 130}, {"height", 44}, {"alignment", "center"}}},
                    {"background", piece(5)},
                    {"corner", {{"topLeft", piece(1)}, {"topRight", piece(3)}, {"bottomLeft", piece(7)},
                                {"bottomRight", piece(9)}}},
                    {"border", {{"topCenter", piece(2)}, {"bottomCenter", piece(8)}, {"centerLeft", piece(4)},
                                {"centerRight", piece(6)}}},
                    {"thorn", {{"topCenter", "assets/gfx/hud/topbar/extendmenu_arrow_up.png"}}}};
    box_ = components::CompNinesliceInfo::create(options);
    if (box_) content.insert(box_->getViewObject());
}

void WidgetsScreen::buildSpinner(platform::display::Group& content) {
    spinner_ = components::CompLoading::create({.layout = widgetAt(-80, 85)});
    if (!spinner_) return;
    content.insert(spinner_->getViewObject());
    // Content coordinates for a point 45 below the spinner's centre, 5 units under its 80 unit
    // high entry.
    addCaption(content, "loading", Stage::contentWidth / 2 - 80, Stage::contentHeight / 2 + 130, 11);
    // Starts the spinner once it is in the display tree; exit() is the counterpart.
    spinner_->enter();
}

void WidgetsScreen::exit() {
    if (spinner_) spinner_->exit();
}

// Four buttons, two by two: normal, pressed (held at the press scale), locked and highlighted.
// They have no frame, which would cover the fill, icon and label in the placeholder art.
void WidgetsScreen::buildButtons(platform::display::Group& content) {
    const char* looks[] = {"normal", "pressed", "locked", "highlighted"};
    for (int index = 0; index < 4; ++index) {
        // The remainder picks the column and the integer division the row: index 0 lands at -75,
        // -180, index 1 at 75, -180, index 2 at -75, -100 and index 3 at 75, -100.
        const double x = index % 2 ? 75 : -75;
        const double y = -180 + (index / 2) * 80;
        widgets::WidgetOptions options;
        options.data = {{"layout", widgetAt(x, y)},
                        {"fillImg", commonsImage("button_default_fill")},
                        {"lockImg", commonsImage("button_default_fill_inactive")},
                        {"activeIcn", "assets/gfx/hud/icons/coin_icon.png"},
                        {"inactiveIcn", "assets/gfx/hud/icons/back_inactive.png"},
                        {"glowImg", "assets/gfx/hud/highlight/glow_01.png"},
                        {"icnxscale", 0.4},
                        {"icnyscale", 0.4},
                        {"txt", "Attack!"}};
        auto button = widgets::DefaultButton::create(options);
        // A button that could not be created is skipped without a placeholder, so positions in
        // buttons_ match the looks only when all were created.
        if (!button) continue;
        content.insert(button->getViewObject());
        addCaption(content, looks[index], Stage::contentWidth / 2 + x, Stage::contentHeight / 2 + y + 46, 11);
        buttons_.push_back(button);
        const auto target = button->button();
        // Imitates a held button without a touch by scaling its transition group and its text
        // group directly. Both need the same scale, or the label would not match the rest. The
        // explicit ObjectPtr conversion gives the list's two entries one type.
        if (index == 1) {
            for (const platform::display::ObjectPtr& part : {renderer::getTransitionGrp(*target),
                                                             platform::display::ObjectPtr(renderer::getTextGrp(*target))})
                part->xScale = part->yScale = renderer::IconButtonRenderer::defaultPressedScale;
        }
        if (index == 2) button->lock();
        if (index == 3) button->highLightOn();
    }
}

}  // namespace ui::screens::dev
