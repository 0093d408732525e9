#include "game/loamanager.h"

#include "qvlib/logging/logger.h"
#include "server/server.h"

namespace game {

namespace {
std::unique_ptr<LoaManager>& slot() {
    static std::unique_ptr<LoaManager> instance;
    return instance;
}
}  // namespace

LoaManager& LoaManager::getInstance() {
    if (!slot()) slot().reset(new LoaManager());
    return *slot();
}

void LoaManager::resetForTests() { slot().reset(); }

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
