#include "ui/components/comp_no_connection.h"

#include <memory>

#include "game/hudmanager.h"
#include "server/http.h"

namespace ui::components {

namespace {
std::shared_ptr<CompNoConnection>& slot() {
    static std::shared_ptr<CompNoConnection> instance;
    return instance;
}
}  // namespace

CompNoConnection& CompNoConnection::getInstance() {
    if (!slot()) {
        const auto view = platform::display::Group::create();
        view->isVisible = false;
        slot() = view->own(std::shared_ptr<CompNoConnection>(new CompNoConnection()));
        slot()->group_ = view;
        // A banner made during an outage shows at once.
        if (server::Http::getInstance().isOffline()) slot()->showInFront();
    }
    return *slot();
}

void CompNoConnection::resetForTests() { slot().reset(); }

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
