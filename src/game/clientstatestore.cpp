/*
 * Keeps client state values by key in memory and mirrors them to the backend as JSON text. A write
 * changes memory and goes out in the same call, while a sync only asks; the answer comes in as an
 * event that swaps the whole map and then tells listeners.
 */
#include "game/clientstatestore.h"

#include "platform/json/json.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "server/server.h"

namespace game {

namespace {

using ClientStateStoreSlot = platform::Singleton<ClientStateStore>;

using server::backend;

const qvlib::logging::Logger& clientStateLogger() { return qvlib::logging::getLogger("CLIENTSTATE"); }

}  // namespace

ClientStateStore& ClientStateStore::getInstance() {
    return ClientStateStoreSlot::get([] { return new ClientStateStore(); });
}

void ClientStateStore::resetForTests() { ClientStateStoreSlot::reset(); }

ClientStateStore::ClientStateStore() {
    // Set before subscribing, so the handler exists by the time an event can arrive.
    setHandler("clientStateStoreReceivedHandler", [this](qvlib::EventDispatcher&, const Value& m) { onReceived(m); });
    subscribeTo(backend(), "clientStateStoreReceived");
}

void ClientStateStore::syncFromServer() { backend().requestClientStateStore(); }

Value ClientStateStore::get(const std::string& key) const {
    const auto it = state_.find(key);
    return it == state_.end() ? Value() : *it;
}

void ClientStateStore::set(const std::string& key, const Value& value) {
    if (value.is_null()) state_.erase(key);
    else state_[key] = value;
    // The value travels as JSON text, which onReceived parses back: the string a goes out with its
    // quotes, as "a".
    backend().setClientStateStore(key, value.dump());
}

void ClientStateStore::onReceived(const Value& message) {
    // Built aside, so an unreadable entry costs only its own key. Without a state object in the
    // message the store ends up empty.
    Value state = Value::object();
    const auto stored = message.is_object() ? message.find("state") : message.end();
    if (stored != message.end() && stored->is_object()) {
        for (const auto& [key, text] : stored->items()) {
            auto decoded = text.is_string() ? platform::json::parse(text.get_ref<const std::string&>())
                                            : platform::json::ParseResult{std::nullopt, "not a text"};
            if (decoded) state[key] = std::move(*decoded.value);
            else clientStateLogger().warn("Ignoring the client state of", key + ":", decoded.error);
        }
    }
    state_ = std::move(state);
    // Sent after the swap, so a listener calling get sees the new values.
    emit("clientStateStoreUpdated", Value::object());
}

}  // namespace game
