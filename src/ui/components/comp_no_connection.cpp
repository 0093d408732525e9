#include "ui/components/comp_no_connection.h"

#include <memory>

#include "game/hudmanager.h"
#include "server/http.h"

namespace ui::components {

namespace {
std::unique_ptr<CompNoConnection>& slot() {
    static std::unique_ptr<CompNoConnection> instance;
    return instance;
}
}  // namespace

CompNoConnection& CompNoConnection::getInstance() {
    if (!slot()) slot().reset(new CompNoConnection());
    return *slot();
}

void CompNoConnection::resetForTests() { slot().reset(); }

CompNoConnection::CompNoConnection() : group_(platform::display::Group::create()) {
    group_->isVisible = false;
    queueListener_.setHandler("connectionLostHandler", [this](qvlib::EventDispatcher&, const Value&) { showInFront(); });
    queueListener_.setHandler("connectionRestoredHandler", [this](qvlib::EventDispatcher&, const Value&) { hide(); });
    auto& queue = server::Http::getInstance();
    for (const char* event : {"connectionLost", "connectionRestored"}) queueListener_.subscribeTo(queue, event);
    // A banner made during an outage shows at once.
    if (queue.isOffline()) showInFront();
}

void CompNoConnection::showInFront() {
    if (!group_->parent()) game::HudManager::getInstance().addToTopGroup(group_);
    toFront();
    show();
}

}  // namespace ui::components
