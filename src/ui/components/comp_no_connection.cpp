#include "ui/components/comp_no_connection.h"
#include "platform/singleton.h"

#include <memory>

#include "game/hudmanager.h"
#include "server/http.h"

namespace ui::components {

namespace {
// The slot keeps the banner through its view, which owns it.
struct Banner {
    std::shared_ptr<CompNoConnection> component;
};
using Slot = platform::Singleton<Banner>;
}  // namespace

CompNoConnection& CompNoConnection::getInstance() {
    if (const auto* banner = Slot::find()) return *banner->component;
    auto& banner = Slot::get([] { return new Banner(); });
    const auto view = platform::display::Group::create();
    view->isVisible = false;
    banner.component = view->own(std::shared_ptr<CompNoConnection>(new CompNoConnection()));
    banner.component->group_ = view;
    // A banner made during an outage shows at once.
    if (server::Http::getInstance().isOffline()) banner.component->showInFront();
    return *banner.component;
}

void CompNoConnection::resetForTests() { Slot::reset(); }

CompNoConnection::CompNoConnection() {
    queueListener_.setHandler("connectionLostHandler", [this](qvlib::EventDispatcher&, const Value&) { showInFront(); });
    queueListener_.setHandler("connectionRestoredHandler", [this](qvlib::EventDispatcher&, const Value&) { hide(); });
    auto& queue = server::Http::getInstance();
    for (const char* event : {"connectionLost", "connectionRestored"}) queueListener_.subscribeTo(queue, event);
}

void CompNoConnection::showInFront() {
    const auto view = getViewObject();
    if (!view) return;
    if (!view->parent()) game::HudManager::getInstance().addToTopGroup(view);
    toFront();
    show();
}

}  // namespace ui::components
