/*
 * Connects the name input's events to the player's record and to the navigation controller. The
 * handlers are set once in the constructor, while enter() and exit() add and remove the
 * subscriptions. The input is held weakly, so both methods do nothing when it no longer exists.
 */
#include "ui/screens/overlays/changename.h"

#include "game/usermanager.h"
#include "qvlib/valuefields.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"
#include "util/gfxutil.h"

namespace ui::screens::overlays::changename {

namespace {

constexpr double inputHeight = 160;

// A name that is not a string counts as empty, so the input then starts empty and every accepted
// name differs from it.
std::string currentName() {
    const Value name = game::UserManager::getInstance().getUserName();
    return name.is_string() ? name.get<std::string>() : "";
}

void closeOverlay() { common::NavControllerV3::getInstance().popOverlay(); }

}  // namespace

ChangeNameOverlay::ChangeNameOverlay() {
    input_ = components::CompNameInput::create({.layout = "changeName.popup",
                                                .parent = getView(),
                                                .width = util::gfxutil::getRealScreenWidth() * 0.8,
                                                .height = inputHeight,
                                                .y = 0,
                                                .oldName = currentName()});
    listener_.setHandler("playerNameChangedHandler",
                         [this](qvlib::EventDispatcher&, const Value& event) { onNameChanged(event); });
    listener_.setHandler("playerNameChangeCancelledHandler", [](qvlib::EventDispatcher&, const Value&) { closeOverlay(); });
}

void ChangeNameOverlay::enter() {
    const auto shown = input();
    if (!shown) return;
    // Subscribing comes before the input's enter(), so no event it sends while entering is missed.
    listener_.subscribeTo(*shown, "playerNameChanged");
    listener_.subscribeTo(*shown, "playerNameChangeCancelled");
    shown->enter();
}

void ChangeNameOverlay::exit() {
    const auto shown = input();
    if (!shown) return;
    shown->exit();
    listener_.unsubscribeFrom(*shown);
}

void ChangeNameOverlay::onNameChanged(const Value& event) {
    const std::string name = qvlib::stringField(event, "data");
    // An empty or blank name leaves the overlay open.
    if (name.empty() || name == " ") return;
    // With "Ann" stored, "Ann" only closes the overlay, while "Bob" renames the player first and
    // then closes it.
    if (name != currentName()) game::UserManager::getInstance().changeUserName(name);
    closeOverlay();
}

void registerOverlay() {
    common::ScreenRegistry::getInstance().add(overlayPath, [](const Value&, const common::ScreenCallbacks&) {
        return std::make_shared<ChangeNameOverlay>();
    });
}

}  // namespace ui::screens::overlays::changename
