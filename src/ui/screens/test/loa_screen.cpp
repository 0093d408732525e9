/*
 * Asks the backend for layout names, turns them into buttons and shows the layout behind a pressed
 * one. `build` makes the list, the hidden back button and the two message handlers; `enter`
 * subscribes and sends the first request. From then on the answers drive the screen: `showNames`
 * fills the list, `choose` requests a definition and `showLayout` puts it on the view. The list
 * and the back button swap visibility in `choose` and `back`.
 */
#include "ui/screens/test/loa_screen.h"

#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/server.h"
#include "ui/common/view_factory.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::screens::test {

namespace {

qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("DEVSCREEN"); }

Value buttonEntry(const std::string& text, const Value& layout) {
    return {{"type", "default_button"}, {"layout", layout},   {"zOrder", 2},         {"txt", text},
            {"pressedScale", 0.97},     {"icnalign", "left"}, {"icnspacing", 10}};
}

// The button of a one-entry definition, built by the view factory into the parent.
factory::Built buildButton(Value entry, const platform::display::GroupPtr& parent, std::function<void()> action) {
    // The factory works on a map of named entries, so the single entry is wrapped under the key
    // "button" and looked up by that key again.
    common::WidgetMap built = common::ViewFactory::getInstance().createFromData({{"button", std::move(entry)}}, parent);
    const factory::Built made = built["button"];
    // A widget that is not a `DefaultButton` is returned without the action.
    if (const auto button = made.get<widgets::DefaultButton>()) {
        button->setCallback([action = std::move(action)](widgets::WidgetOptions&) { action(); });
    }
    return made;
}

}  // namespace

std::shared_ptr<LoaScreen> LoaScreen::create() {
    auto screen = std::make_shared<LoaScreen>();
    screen->build();
    return screen;
}

void LoaScreen::build() {
    list_ = components::lists::CompScrollListV2::create(
        {.layout = {{"x", 0}, {"y", 0}, {"width", 300}, {"height", 365}, {"alignment", "center"}}, .parent = getView()});
    Value back = buttonEntry("back", {{"x", 40}, {"y", 80}, {"width", 0}, {"height", 0}, {"alignment", "topLeft"}});
    back["imgxscale"] = 0.5;
    back_ = buildButton(back, getView(), [this] { this->back(); }).getWidget();
    // Hidden until a name is chosen, as there is nothing to go back from while the list shows.
    if (back_) back_->isVisible = false;
    // Handlers are set once here, while the subscriptions follow `enter` and `exit`.
    serverListener_.setHandler("debugLoaDefinitionListReceivedHandler",
                               [this](qvlib::EventDispatcher&, const Value& message) { showNames(message); });
    serverListener_.setHandler("debugLoaLayoutReceivedHandler",
                               [this](qvlib::EventDispatcher&, const Value& message) { showLayout(message); });
}

void LoaScreen::enter() {
    // A second `enter` without an `exit` between must not subscribe or request the list twice.
    if (entered_) return;
    entered_ = true;
    auto& backend = server::ServerInterface::getInstance();
    // Subscribing comes before the request, so that an answer cannot arrive unheard.
    serverListener_.subscribeTo(backend, "debugLoaDefinitionListReceived");
    serverListener_.subscribeTo(backend, "debugLoaLayoutReceived");
    backend.retrieveLoaDefinitionList();
    logger().info("Sending");
    if (list_) list_->enter();
}

void LoaScreen::exit() {
    if (!entered_) return;
    entered_ = false;
    serverListener_.unsubscribeFrom(server::ServerInterface::getInstance());
    if (list_) list_->exit();
}

void LoaScreen::showNames(const Value& message) {
    if (!list_) return;
    const Value& names = qvlib::member(message, "list");
    if (!names.is_array()) {
        logger().warn("The layout list holds no names");
        return;
    }
    for (const Value& name : names) {
        // Entries that are not strings are skipped; the rest of the list still gets its buttons.
        if (!name.is_string()) continue;
        Value entry = buttonEntry(name.get<std::string>(), {{"x", 0.5}, {"y", 0}, {"width", 0}, {"height", 0}, {"alignment", "center"}});
        entry["imgxscale"] = 2;
        auto item = std::make_shared<components::lists::CompScrollListV2::Item>();
        // The name is copied into the callback, because `name` refers into a message that may be
        // gone when the button is pressed.
        item->widget = buildButton(entry, getView(), [this, chosen = name.get<std::string>()] { choose(chosen); }).getWidget();
        if (item->widget) list_->addItem(item);
    }
}

void LoaScreen::choose(const std::string& name) {
    logger().info("pressed:", name);
    // The swap happens before the answer arrives, so the back button is there even if the backend
    // sends an error instead of a layout.
    if (const auto view = list_ ? list_->getViewObject() : nullptr) view->isVisible = false;
    if (back_) back_->isVisible = true;
    server::ServerInterface::getInstance().retrieveLoaDefinition(name);
}

void LoaScreen::back() {
    if (back_) back_->isVisible = false;
    if (const auto view = list_ ? list_->getViewObject() : nullptr) view->isVisible = true;
    if (const auto shown = shown_.lock()) {
        if (const auto view = shown->getViewObject()) view->removeSelf();
    }
    shown_.reset();
}

void LoaScreen::showLayout(const Value& message) {
    const Value& params = qvlib::member(message, "loa");
    if (!params.is_object()) {
        logger().warn("No layout to show:", qvlib::member(message, "error"));
        return;
    }
    logger().info("Layout received:", params.value("id", Value()));
    // Takes away the layout still on view, so that a second answer replaces the first and does not
    // stack on it.
    if (const auto shown = shown_.lock()) {
        if (const auto view = shown->getViewObject()) view->removeSelf();
    }
    const auto made = components::LoaDefaultComp::create({.parent = getView(), .params = params});
    if (made) made->enter();
    // Held weakly: `back` and `showLayout` must lock it and cope with a component that no longer
    // exists. A failed creation leaves it empty.
    shown_ = made;
}

}  // namespace ui::screens::test
