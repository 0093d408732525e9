/*
 * Builds the toolkit's larger parts on one screen and wires them to each other and to the log. The
 * parts are made once, in build(), while the callbacks run later and reach the screen through weak
 * pointers, reading popup_ and numpad_ only when they fire. An open popup also has an entry on the
 * toolkit navigation, and that entry's hide function is what shrinks it, so the "Close" button and
 * exit() both close the popup by way of the navigation.
 */
#include "ui/screens/dev/toolkit_extras.h"

#include <string>

#include "game/hudmanager.h"
#include "pellux-ui-lib/common/nav_controller.h"
#include "pellux-ui-lib/components/parts.h"
#include "pellux-ui-lib/layouts/default_layouts.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/widgets/container.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/valuetext.h"
#include "ui/layouts/layout_box.h"
#include "ui/screens/dev/dev_support.h"

namespace ui::screens::dev {

namespace {

using platform::display::Group;
using platform::display::Stage;
namespace toolkit = pellux::components;


using ui::layouts::centred;

const char* keyImage = "assets/gfx/hud/commons/button_default_fill.png";

}  // namespace

// build() is a separate step after make_shared because its callbacks are made with
// shared_from_this(), which throws until a shared_ptr owns the screen; the constructor could not
// do this work.
std::shared_ptr<ToolkitExtras> ToolkitExtras::create() {
    auto screen = std::make_shared<ToolkitExtras>();
    screen->build();
    return screen;
}

void ToolkitExtras::build() {
    // The view's origin is the design centre; its layout entries place the parts about it.
    auto content = getView();
    auto background = platform::display::newRect(content.get(), -Stage::contentWidth / 2, -Stage::contentHeight / 2,
                                                 Stage::contentWidth, Stage::contentHeight);
    background->setFillColor(0.14f, 0.16f, 0.2f);
    qvlib::display::newTextFixed(content.get(), "Toolkit extras 2", 0, -224, std::nullopt, std::nullopt,
                                              "", 16, "center");
    icon_ = toolkit::createLabeledIcon(
        {.data = {{"img", "assets/gfx/hud/icons/button_info.png"},
                  {"text", "Labelled icon"},
                  {"fontSize", 12}},
         .parent = content});
    if (icon_) {
        icon_->con->x = -90;
        icon_->con->y = -178;
        icon_->icon->x = -44;
        icon_->label->x = 14;
    }
    auto keypadButton = pellux::widgets::buildButton(toolkit::parts::options(
        {{"layout", centred(100, -176, 100, 42)}, {"img", "assets/gfx/hud/commons/hud_bigbutton03_fill.png"}, {"helpId", "toolkit_extras_keypad"}},
        content));
    if (keypadButton) {
        qvlib::display::newTextFixed(keypadButton.get(), "Keypad", 0, 0, std::nullopt, std::nullopt, "", 14, "center");
        // The keypad is built after this button, so the callback looks up numpad_ at the press
        // instead of capturing it. The weak pointer keeps the button, which stands in the screen's
        // own view, from holding the screen alive.
        keypadButton->setCallback([weak = std::weak_ptr<ToolkitExtras>(std::static_pointer_cast<ToolkitExtras>(shared_from_this()))](pellux::widgets::WidgetOptions&) {
            if (const auto screen = weak.lock(); screen && screen->numpad_) screen->numpad_->slideIn();
        });
    }
    buildTabs(content);
    buildTable(content);
    buildPopup(content);
    buildKeypad(content);
}

void ToolkitExtras::enter() { game::HudManager::getInstance().hideHud(); }

void ToolkitExtras::exit() {
    // Popping the navigation entry runs its hide function, which shrinks the popup; leaving
    // without this would keep the popup's entry on the shared navigation. The pop depends on
    // isOpen because with the popup shut the top entry could belong to something else.
    if (popup_ && popup_->isOpen) pellux::common::nav_controller::popView();
    game::HudManager::getInstance().showHud();
}

void ToolkitExtras::buildTabs(const platform::display::GroupPtr& content) {
    // The tab components' layout group is the app's to supply; the game has none, this screen does.
    auto& layouts = pellux::layouts::LayoutManager::getInstance();
    // The layout manager is shared, so the group is added only when absent: a second visit, or a
    // group already set elsewhere, leaves the table as it is.
    if (!layouts.table().contains("tabManager")) {
        // setLayout() is given a whole table, so the present one is copied and extended; passing
        // the new group alone would drop the other layouts.
        Value table = layouts.table();
        table["tabManager"] = pellux::layouts::tabManagerLayouts();
        layouts.setLayout(std::move(table));
    }
    tabs_ = toolkit::createTabLine({.data = {{"layout", centred(0, -150, 320, 60)},
                                                {"max", 3},
                                                {"iconLayout", "tabManager.subIcon"},
                                                {"labelLayout", "tabManager.subLabel"}},
                                       .parent = content});
    if (!tabs_) return;
    std::vector<toolkit::TabEntry> entries;
    // The loop makes three entries, the same number as "max" above; change both together.
    for (int tab = 1; tab <= 3; ++tab) {
        // The number is captured by value, so each tab logs its own 1, 2 or 3; a reference would
        // outlive the loop variable.
        entries.push_back({.cb = [tab] { devScreenLogger().info("toolkit extras: tab", tab); },
                           .label = {{"txt", "Tab " + std::to_string(tab)}}});
    }
    tabs_->update(entries);
    tabs_->select(1);
    tabs_->show();
}

void ToolkitExtras::buildTable(const platform::display::GroupPtr& content) {
    table_ = toolkit::createTable({.data = {{"layout", "table"}, {"fontSize", 12}}, .parent = content});
    if (!table_) return;
    if (const auto view = table_->getViewObject()) {
        // The cells stand centred on their column starts: the table moves right by half a column.
        view->x = 46;
        view->y = -36;
    }
    table_->addTitle({"Card", "Level", "Power"});
    table_->addLine({std::string("Ember fox"), std::string("3"), std::string("120")});
    // Set after the first line and reset before the third, so the "Stone golem" line alone is
    // added under this colour.
    table_->setColor({{"r", 255}, {"g", 210}, {"b", 90}, {"a", 255}});
    table_->addLine({std::string("Stone golem"), std::string("5"), std::string("340")});
    table_->resetColor();
    // Two cells under three titles: the line leaves out its "Power" value, which shows the table
    // with a short row.
    table_->addLine({std::string("River sprite"), std::string("1")});
}

void ToolkitExtras::buildKeypad(const platform::display::GroupPtr& content) {
    toolkit::NumpadOptions options;
    options.data = {{"maxValue", 5000}, {"bgLayout", centred(0, 110, 320, 330)}, {"acceptButtonText", "OK"}};
    // The options are made before the keypad they belong to, so the callback goes through the
    // screen to numpad_. While numpad_ is still empty, a change during creation logs nothing.
    options.changeCallback = [weak = std::weak_ptr<ToolkitExtras>(std::static_pointer_cast<ToolkitExtras>(shared_from_this()))] {
        if (const auto screen = weak.lock(); screen && screen->numpad_)
            devScreenLogger().info("toolkit extras: keypad value", qvlib::utils::numberText(screen->numpad_->getValue()));
    };
    toolkit::NumpadSkin skin;
    skin.data = {{"button", {{"img", keyImage}}},
                 {"auxbutton", {{"img", "assets/gfx/hud/commons/button_default_green_fill.png"}}},
                 {"numslot", {{"background", "assets/gfx/hud/commons/hud_smallbutton_fill.png"}}},
                 {"beganSound", "fxbutton_select_down"},
                 {"confirmSound", "fxbutton_select_up"}};
    // The keypad places itself from the top edge of a parent as large as the screen.
    const auto& layouts = pellux::layouts::LayoutManager::getInstance();
    // Sized from the layout manager's screen, not from the Stage's content size that the
    // background uses, since the two need not be equal. Being centred on the view's origin, it
    // spreads evenly about the design centre.
    const auto screen = pellux::widgets::createContainer(
        toolkit::parts::options({{"layout", centred(0, 0, layouts.screenWidth(), layouts.screenHeight())}}, content));
    numpad_ = toolkit::createNumpad(screen, std::move(options), std::move(skin));
}

void ToolkitExtras::buildPopup(const platform::display::GroupPtr& content) {
    const auto weak = std::weak_ptr<ToolkitExtras>(std::static_pointer_cast<ToolkitExtras>(shared_from_this()));
    auto label = pellux::widgets::buildButton(toolkit::parts::options(
        {{"layout", centred(0, 0, 126, 30)}, {"helpId", "toolkit_extras_popup"}}, content));
    // Without the small label there is nothing to open the popup from, so popup_ stays empty;
    // exit() and the callbacks test for that.
    if (!label) return;
    qvlib::display::newTextFixed(label.get(), "Scaling popup", 0, 0, std::nullopt, std::nullopt, "", 13, "center");
    // The label has to exist before the popup because it is handed over as the small content, so
    // popup_ is read at the press. The isOpen test keeps a second press from growing a popup that
    // is already open.
    label->setCallback([weak](pellux::widgets::WidgetOptions&) {
        if (const auto screen = weak.lock(); screen && screen->popup_ && !screen->popup_->isOpen) screen->popup_->grow();
    });
    toolkit::ScalingLabelPopupOptions options;
    options.data = {{"layout", "scalinglabelpopup"},
                    {"positionSmall", {{"x", 0}, {"y", 62}}},
                    {"positionBig", {{"x", 0}, {"y", -10}}},
                    {"img", "assets/gfx/hud/popupframe/promo/popup_bg.jpg"},
                    {"smallScaleX", 0.45},
                    {"smallScaleY", 0.1},
                    {"bigScale", 0.85}};
    options.parent = content;
    options.smallContent = label;
    // The content is made on request, not here. If the screen is gone by then, an empty view is
    // returned in its place.
    options.createBigContent = [weak] {
        const auto screen = weak.lock();
        return screen ? screen->buildPopupContent() : toolkit::BigContentView{};
    };
    options.exitBigContent = [] { devScreenLogger().info("toolkit extras: popup closed"); };
    popup_ = toolkit::createScalingLabelPopup(std::move(options));
}

// The open popup's content: a title, a line and a "Close" button that pops the popup's view off the
// toolkit navigation, whose hiding closes the popup.
toolkit::BigContentView ToolkitExtras::buildPopupContent() {
    const auto weak = std::weak_ptr<ToolkitExtras>(std::static_pointer_cast<ToolkitExtras>(shared_from_this()));
    auto group = Group::create();
    qvlib::display::newTextFixed(group.get(), "Scaling popup", 0, -112, std::nullopt, std::nullopt, "", 16, "center");
    qvlib::display::newTextFixed(group.get(), "It grew from the small label", 0, -40, std::nullopt, std::nullopt, "",
                                 12, "center");
    qvlib::display::newTextFixed(group.get(), "and shrinks back when closed.", 0, -22, std::nullopt, std::nullopt, "",
                                 12, "center");
    // The button is wired before the popup hands over its close function, so both lambdas share
    // this holder: setCloseCallback fills it and the press reads it. Until it is filled the
    // function is empty, and the press does nothing.
    auto close = std::make_shared<std::function<void()>>();
    auto button = pellux::widgets::buildButton(toolkit::parts::options(
        {{"layout", centred(0, 90, 100, 42)}, {"img", "assets/gfx/hud/commons/hud_bigbutton03_fill.png"},
         {"helpId", "toolkit_extras_popup_close"}},
        group));
    if (button) {
        qvlib::display::newTextFixed(button.get(), "Close", 0, 0, std::nullopt, std::nullopt, "", 14, "center");
        button->setCallback([close](pellux::widgets::WidgetOptions&) {
            if (*close) (*close)();
        });
    }
    toolkit::BigContentView view;
    view.container = group;
    // Showing the content pushes the popup onto the navigation. The entry's show function is
    // empty, as the entry is there for its hide function, which shrinks the popup whoever pops it.
    // The hide function checks the screen and popup_ again, since it may run after either is gone.
    view.show = [weak] {
        devScreenLogger().info("toolkit extras: popup open");
        pellux::common::nav_controller::pushView(
            pellux::common::nav_controller::showFn([] {}),
            [weak] {
                if (const auto screen = weak.lock(); screen && screen->popup_) screen->popup_->shrink();
            },
            "Popup", "toolkit_extras_popup");
    };
    view.setCloseCallback = [close](std::function<void()> fn) { *close = std::move(fn); };
    return view;
}

}  // namespace ui::screens::dev
