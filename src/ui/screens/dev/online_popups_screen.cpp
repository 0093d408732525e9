/*
 * Builds one of three test scenes and runs it between enter and exit. The part chosen in create
 * decides which members build fills, so enter and exit test each pointer and drive only what
 * exists. The arrow scene keeps itself moving: slide starts a transition whose completion calls
 * slide again with the opposite target, and exit breaks that loop through the lifetime.
 */
#include "ui/screens/dev/online_popups_screen.h"

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace ui::screens::dev {

namespace {

using platform::display::Group;
using platform::display::Stage;

constexpr double slideMs = 1500;
constexpr double slideX = 110;

// The square spans -25 to 25 about the group's origin, so the group's x and y are the box's
// centre, and moving the group carries the caption along.
platform::display::GroupPtr box(const platform::display::GroupPtr& parent, double x, double y, const char* caption) {
    auto group = Group::create(parent.get());
    group->x = x;
    group->y = y;
    auto rect = platform::display::newRect(group.get(), -25, -25, 50, 50);
    rect->setFillColor(0.3f, 0.3f, 0.35f);
    qvlib::display::newTextFixed(group.get(), caption, 0, 28, std::nullopt, std::nullopt, "", 10, "center");
    return group;
}

}  // namespace

std::shared_ptr<OnlinePopupsScreen> OnlinePopupsScreen::create(const Value& params) {
    auto screen = std::make_shared<OnlinePopupsScreen>();
    const std::string part = qvlib::stringField(params, "part");
    // An empty part becomes "cloud" here; an unknown word goes through to build, whose last branch
    // shows the cloud dialog for it too.
    screen->build(part.empty() ? "cloud" : part);
    return screen;
}

// The view's origin is the centre of the design area.
void OnlinePopupsScreen::build(const std::string& part) {
    const auto& view = getView();
    auto background = platform::display::newRect(view.get(), -Stage::contentWidth / 2, -Stage::contentHeight / 2,
                                                 Stage::contentWidth, Stage::contentHeight);
    background->setFillColor(0.06f, 0.06f, 0.1f);
    if (part == "rings") {
        rings_ = effects::FxLoadingShop::create({.parent = view});
    } else if (part == "arrow") {
        buildArrow();
    } else {
        components::popups::CompCloudPopup::Params params;
        params.headlineLblTxt = "Cloud save";
        params.textBodyLblTxt = "A saved game was found in the device cloud. Load it or start a new game?";
        params.yesBtnTxt = "Load";
        params.yesBtnCallback = [] { qvlib::logging::log().msg("online_popups_screen: load"); };
        params.noBtnTxt = "New game";
        params.noBtnCallback = [] { qvlib::logging::log().msg("online_popups_screen: new game"); };
        params.closeButton = true;
        cloud_ = components::popups::CompCloudPopup::create({.parent = view, .params = params});
    }
}

void OnlinePopupsScreen::buildArrow() {
    const auto& view = getView();
    const auto from = box(view, 0, 150, "from");
    // Kept as a member because slide moves it later. It starts at -110, so the first slide to 110
    // covers 220 units.
    target_ = box(view, -slideX, -120, "to");
    arrow_ = effects::FxTutorialArrow::create({from, target_, std::nullopt});
}

void OnlinePopupsScreen::slide(double toX) {
    platform::transition::Params params;
    params.time = slideMs;
    params.to = {{platform::transition::Property::x, toX}};
    // The callback holds a bare this, so it is wrapped by the screen's own lifetime_. Each leg
    // negates the target: 110, then -110, then 110 again.
    params.onComplete = lifetime_.guard([this, toX] { slide(-toX); });
    lifetime_.to(target_, std::move(params));
}

void OnlinePopupsScreen::enter() {
    if (cloud_) cloud_->enter();
    if (rings_) rings_->start();
    if (arrow_) {
        arrow_->pulse();
        // Nothing puts target_ back to its start, so on a later entry the first leg runs from
        // wherever the box stands, still in 1500 ms.
        slide(slideX);
    }
}

void OnlinePopupsScreen::exit() {
    if (cloud_) cloud_->exit();
    if (rings_) rings_->exit();
    if (arrow_) arrow_->stopPulsing();
    // Without this the slide's completion would go on starting new legs after the screen was left.
    lifetime_.cancelAll();
}

}  // namespace ui::screens::dev
