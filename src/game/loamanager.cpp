#include "game/loamanager.h"

#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "server/server.h"

namespace game {

namespace {
using Slot = platform::Singleton<LoaManager>;
}  // namespace

LoaManager& LoaManager::getInstance() {
    return Slot::get([] { return new LoaManager(); });
}

void LoaManager::resetForTests() { Slot::reset(); }

LoaManager::LoaManager() {
    setHandler("loaReceivedHandler", [this](qvlib::EventDispatcher&, const Value& message) {
        const Value id = message.is_object() ? message.value("id", Value()) : Value();
        if (!id.is_string() && !id.is_number()) {
            qvlib::logging::getLogger("GAME").warn("Server layout without an id; ignored");
            return;
        }
        layouts_[id.is_string() ? id.get<std::string>() : id.dump()] = message;
    });
    subscribeTo(server::ServerInterface::getInstance(), "loaReceived");
}

LoaManager::~LoaManager() = default;

Value LoaManager::getLayout(const std::string& id) const {
    const auto it = layouts_.find(id);
    return it == layouts_.end() ? Value() : it->second;
}

}  // namespace game
