/*
 * Builds a board, a row of tabs and a popup from named layout entries, with a renderer chosen for
 * each widget. build() makes a content group whose origin is the design area's top left and passes
 * it to the three building methods. The board, the tabs and the popup are created without a parent
 * and then inserted into that group, while the card slots, the ok button and the bird get the
 * board or popup as their parent. Afterwards activateTab() switches the tabs, and flyOn() keeps
 * the bird moving by starting itself again after each flight.
 */
#include "ui/screens/dev/layouts_screen.h"

#include <string>

#include "game/hudmanager.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/renderer/animatedcontainerrenderer.h"
#include "pellux-ui-lib/renderer/imagebuttonrenderer.h"
#include "pellux-ui-lib/renderer/rectrenderer.h"
#include "pellux-ui-lib/renderer/tabrenderer.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/display/autohd.h"
#include "ui/animations/bird.h"
#include "ui/screens/dev/dev_support.h"

namespace ui::screens::dev {

namespace {

using pellux::widgets::OptionsPtr;
using pellux::widgets::Ui;
using pellux::widgets::WidgetOptions;
using platform::display::Stage;


// Fills in the data and parent alone; the callers add the renderer and any callback before they
// create the widget.
OptionsPtr options(Value data, const platform::display::GroupPtr& parent = nullptr) {
    auto result = std::make_shared<WidgetOptions>();
    result->data = std::move(data);
    result->parent = parent;
    return result;
}

Value colour(int r, int g, int b, int a = 255) { return {{"r", r}, {"g", g}, {"b", b}, {"a", a}}; }

pellux::widgets::WidgetPtr rectAt(const std::string& layoutId, Value fill, const platform::display::GroupPtr& parent,
                                  Value extra = Value::object()) {
    Value data = {{"layout", layoutId}, {"color", std::move(fill)}};
    // Entries of extra are added to the layout and colour and would replace them under the same
    // key. The popup passes its border this way; the default empty object changes nothing.
    data.update(extra);
    auto creation = options(std::move(data), parent);
    creation->renderer = &pellux::renderer::rectrenderer;
    return Ui::createContainer(creation);
}

}  // namespace

std::shared_ptr<LayoutsScreen> LayoutsScreen::create() {
    auto screen = std::make_shared<LayoutsScreen>();
    screen->build();
    return screen;
}

void LayoutsScreen::enter() { game::HudManager::getInstance().hideHud(); }

void LayoutsScreen::exit() { game::HudManager::getInstance().showHud(); }

void LayoutsScreen::build() {
    // Bound before the parts are built, since the tabs' callbacks and the bird's flight both go
    // through this lifetime.
    lifetime_.bindTo(*this);
    // Widgets without a parent are placed in content coordinates; the view's origin is the
    // design centre.
    auto content = platform::display::Group::create(getView().get());
    content->x = -Stage::contentWidth / 2;
    content->y = -Stage::contentHeight / 2;
    buildBoard(content);
    buildTabs(content);
    buildPopup(content);

    const auto& layouts = pellux::layouts::LayoutManager::getInstance();
    auto title = qvlib::display::newTextFixed(
        content.get(),
        "Layouts on " + std::to_string(static_cast<int>(layouts.screenWidth())) + " x " +
            std::to_string(static_cast<int>(layouts.screenHeight())),
        0, 0, std::nullopt, std::nullopt, "", 14, "center");
    title->x = Stage::contentWidth / 2;
    // Measured from the screen's top edge and not from the design area's, so the title stays 20
    // units below the real edge when the two differ.
    title->y = layouts.screenTop() + 20;
}

void LayoutsScreen::buildBoard(const platform::display::GroupPtr& content) {
    board_ = rectAt("fight.screen", colour(24, 40, 32), nullptr);
    // The slots need the board as their parent, so without it none are created.
    if (!board_) return;
    content->insert(board_);
    for (int slot = 1; slot <= 5; ++slot) {
        const std::string number = std::to_string(slot);
        rectAt("fight.Player1cardSlot" + number, colour(60, 110, 200), board_);
        rectAt("fight.Player2cardSlot" + number, colour(200, 70, 60), board_);
    }
}

void LayoutsScreen::buildTabs(const platform::display::GroupPtr& content) {
    for (const char* id : {"shop.cardPackButton", "shop.potionButton", "shop.gemButton"}) {
        auto creation = options({{"layout", id},
                                 {"inActiveImg", commonsImage("button_default_fill_inactive")},
                                 {"activeImg", commonsImage("button_default_green_fill")}});
        creation->renderer = &pellux::renderer::tabrenderer;
        // The index is the place the tab will take in tabs_. A tab that cannot be created is not
        // added, so the next one takes over the same index and the callbacks stay in step with the
        // list.
        const std::size_t index = tabs_.size();
        creation->cb = lifetime_.guard([this, index](WidgetOptions&) { activateTab(index); });
        auto tab = Ui::createBtn(creation);
        if (!tab) continue;
        content->insert(tab);
        tabs_.push_back(tab);
    }
    activateTab(0);
}

// Updates the whole row, so that the tab active before hears of the change as well: the chosen one
// gets "active" as true, the others get options without that entry. An index past the end selects
// no tab, and an empty row is left alone.
void LayoutsScreen::activateTab(std::size_t index) {
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        WidgetOptions state;
        if (i == index) state.data = {{"active", true}};
        tabs_[i]->update(state);
    }
}

void LayoutsScreen::buildPopup(const platform::display::GroupPtr& content) {
    // The fill has an alpha of 0, so the frame shows as a border 3 wide with nothing painted
    // inside.
    popup_ = rectAt("defaultPopup.container", colour(0, 0, 0, 0), nullptr,
                    {{"borderColor", colour(230, 190, 60)}, {"borderWidth", 3}});
    if (!popup_) return;
    content->insert(popup_);

    auto ok = options({{"layout", "defaultPopup.okBtn"},
                       {"inActiveImg", commonsImage("button_default_fill")},
                       {"activeImg", commonsImage("button_default_danger_fill")},
                       {"icn", "assets/gfx/hud/icons/button_info.png"}},
                      popup_);
    ok->renderer = &pellux::renderer::imagebuttonrenderer;
    okButton_ = Ui::createBtn(ok);

    auto bird = options({{"layout", "defaultPopup.icon"}, {"anim", ui::animations::bird::modulePath}}, popup_);
    bird->renderer = &pellux::renderer::animatedcontainerrenderer;
    bird_ = Ui::createContainer(bird);
    if (!bird_) return;
    bird_->switchAnimation("fly");
    // Read once, before the first flight, because x changes from then on and both turning points
    // are measured from this place.
    birdHome_ = bird_->x;
    flyOn();
}

// With a home of 50 the bird flies to 150, then to -50, then to 150 again. The first flight covers
// 100 units and the later ones 200 in the same time, so it starts at half speed. bird_ must be
// set, which buildPopup() checks before the first call.
void LayoutsScreen::flyOn() {
    platform::transition::Params flight;
    flight.time = flightTime;
    flight.to = {{platform::transition::Property::x, birdHome_ + flightSide_ * flightReach}};
    flight.onComplete = [this] { flyOn(); };
    bird_->xScale = flightSide_;  // facing where it flies
    // Turned after the target and the facing have been taken from it, so the call made on
    // completion heads for the other side.
    flightSide_ = -flightSide_;
    lifetime_.to(bird_, std::move(flight));
}

}  // namespace ui::screens::dev
