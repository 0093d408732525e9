/*
 * Validates each incoming layout message, stores its entry, and only then queues the overlay, so a
 * lookup made once the overlay opens already finds the entry. The stored map is the one state
 * shared between the event handler and later lookups.
 */
#include "game/loamanager.h"

#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/server.h"
#include "ui/common/nav_controllerv3.h"

namespace game {

namespace {
using LoaManagerSlot = platform::Singleton<LoaManager>;

// The id as the key it is kept under: a text as it is, a number as written.
std::string keyOf(const Value& id) { return id.is_string() ? id.get<std::string>() : id.dump(); }
}  // namespace

LoaManager& LoaManager::getInstance() {
    return LoaManagerSlot::get([] { return new LoaManager(); });
}

void LoaManager::resetForTests() { LoaManagerSlot::reset(); }

LoaManager::LoaManager() {
    setHandler("loaReceivedHandler",
               [this](qvlib::EventDispatcher&, const Value& message) { onLayoutReceived(message); });
    // The handler is set before the subscription, so the event has somewhere to go as soon as it
    // can arrive.
    subscribeTo(server::ServerInterface::getInstance(), "loaReceived");
}

LoaManager::~LoaManager() = default;

void LoaManager::onLayoutReceived(const Value& message) {
    const Value& entry = qvlib::member(message, "loaEntry");
    const Value& id = qvlib::member(entry, "id");
    if ((!id.is_string() && !id.is_number()) || !qvlib::member(entry, "layout").is_object()) {
        qvlib::logging::getLogger("GAME").warn("Server layout without an id or a layout; ignored");
        return;
    }
    // A later entry with the same id replaces the earlier one. The number 7 and the text "7" both
    // land under the key "7".
    layouts_[keyOf(id)] = entry;
    Value params = {{"loaEntry", entry}};
    if (const Value& back = qvlib::member(message, "backButtonActionId"); !back.is_null()) {
        params["backButtonActionId"] = back;
    }
    ui::common::NavControllerV3::getInstance().queueOverlay(overlayPath, params);
}

Value LoaManager::getLayout(const std::string& id) const {
    const auto it = layouts_.find(id);
    return it == layouts_.end() ? Value() : it->second;
}

}  // namespace game
