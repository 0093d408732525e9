/*
 * Keeps one banner in a singleton slot and switches it with the request queue's connection events.
 * getInstance() creates the hidden group, hands the component to it and catches up with an outage
 * already under way. A lost connection leads through showInFront() to show(), which draws the
 * contents the first time and later just makes them visible. Hiding leaves the group attached and
 * built for the next outage.
 */
#include "ui/components/comp_no_connection.h"
#include "platform/singleton.h"

#include <memory>

#include "game/hudmanager.h"
#include "pellux-ui-lib/renderer/rectrenderer.h"
#include "pellux-ui-lib/renderer/textfieldlabelrenderer2.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "qvlib/display/autohd.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"
#include "server/http.h"
#include "util/gfxutil.h"

namespace ui::components {

namespace {
// The slot keeps the banner through its view, which owns it.
struct Banner {
    std::shared_ptr<CompNoConnection> component;
};
using BannerSlot = platform::Singleton<Banner>;

using pellux::widgets::Ui;
using pellux::widgets::WidgetOptions;

// The English sentence is itself the key given to the localization lookup, so rewording it changes
// which entry is found.
constexpr const char* message = "No connection available at the moment. Check your internet connection.";
constexpr const char* iconPath = "assets/gfx/hud/icons/no_connection.png";

pellux::widgets::OptionsPtr options(const platform::display::GroupPtr& parent, Value data) {
    auto result = std::make_shared<WidgetOptions>();
    result->data = std::move(data);
    result->parent = parent;
    return result;
}

// The dark band across the visible width with the icon at its left and the fitted message.
void build(const platform::display::GroupPtr& view) {
    // The band is centred on the view's origin and 80 high, so the view moves down by half of
    // that: with a layout y of 0 it sits at 40 and the band covers 0 to 80.
    const Value placed = pellux::layouts::LayoutManager::getInstance().getDataFor("default.topCenter");
    view->x = qvlib::numberField(placed, "x").value_or(0);
    view->y = qvlib::numberField(placed, "y").value_or(0) + 40;
    auto bandOptions = options(view, {{"layout", {{"x", 0}, {"y", 0}, {"width", util::gfxutil::getRealScreenWidth()},
                                                  {"height", 80}, {"alignment", "center"}}},
                                      {"color", {{"r", 0}, {"g", 0}, {"b", 0}, {"a", 192}}}});
    bandOptions->renderer = &pellux::renderer::rectrenderer;
    const auto band = Ui::createContainer(bandOptions);
    // Centred on its point, the message stands right of the icon within the band.
    auto labelOptions = options(view, {{"layout", {{"x", 40}, {"y", 0}, {"width", 220}, {"height", 60},
                                                   {"alignment", "center"}}},
                                       {"style", "defaultCenterBold"},
                                       {"fitText", true},
                                       {"txtAlignHorizontal", "center"},
                                       {"txtAlignVertical", "center"},
                                       {"txt", qvlib::loca::LocaManager::getInstance().getText(message)}});
    labelOptions->renderer = &pellux::renderer::textfieldlabelrenderer2;
    Ui::createLabel(labelOptions);
    // The message hangs on the view, not on the band, so it remains even when the band could not
    // be made. The icon needs the band as its parent.
    if (!band) return;
    // The label is 220 wide around x 40 and thus spans -70 to 150; the icon's centre at -110 lies
    // to the left of it.
    const auto iconHolder =
        Ui::createContainer(options(band, {{"layout", {{"x", -110}, {"y", 0}, {"alignment", "center"}}}}));
    if (!iconHolder) return;
    if (const auto icon = qvlib::display::newImage(iconHolder.get(), iconPath)) icon->xScale = icon->yScale = 0.75;
}

}  // namespace

CompNoConnection& CompNoConnection::getInstance() {
    if (const auto* banner = BannerSlot::find()) return *banner->component;
    // The slot exists before its component is set, so nothing run until that assignment, the
    // constructor included, may call getInstance(): it would find the slot and dereference an
    // empty pointer.
    auto& banner = BannerSlot::get([] { return new Banner(); });
    const auto view = platform::display::Group::create();
    view->isVisible = false;
    // The constructor is private, so std::make_shared cannot reach it and plain new is used.
    banner.component = view->own(std::shared_ptr<CompNoConnection>(new CompNoConnection()));
    banner.component->group_ = view;
    // A banner made during an outage shows at once.
    if (server::Http::getInstance().isOffline()) banner.component->showInFront();
    return *banner.component;
}

void CompNoConnection::resetForTests() { BannerSlot::reset(); }

// Handlers are registered under the event's name plus "Handler", so "connectionLost" reaches
// "connectionLostHandler". They are in place before the subscriptions start. The captured pointer
// relies on the listener being a member of the banner.
CompNoConnection::CompNoConnection() {
    queueListener_.setHandler("connectionLostHandler", [this](qvlib::EventDispatcher&, const Value&) { showInFront(); });
    queueListener_.setHandler("connectionRestoredHandler", [this](qvlib::EventDispatcher&, const Value&) { hide(); });
    auto& queue = server::Http::getInstance();
    for (const char* event : {"connectionLost", "connectionRestored"}) queueListener_.subscribeTo(queue, event);
}

// Drawing waits for the first call and happens once, guarded by built_. This does not attach the
// view to a parent; showInFront() does.
void CompNoConnection::show() {
    const auto view = getViewObject();
    if (!view) return;
    if (!built_) build(view);
    built_ = true;
    view->isVisible = true;
}

void CompNoConnection::showInFront() {
    const auto view = getViewObject();
    if (!view) return;
    // Joining the HUD happens just while the view has no parent, so a later outage does not add it
    // again. Raising it is repeated, since other objects may have been put above it meanwhile.
    if (!view->parent()) game::HudManager::getInstance().addToTopGroup(view);
    toFront();
    show();
}

}  // namespace ui::components
