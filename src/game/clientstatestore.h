// Flags of the client kept on the backend as a key/value store that follows the account (intro
// shown, unlock popups confirmed, tutorial steps seen). Reads come from memory; writes go to
// memory at once and through to the backend, without waiting for an answer. Each answer of the
// backend replaces the whole map and is announced as "clientStateStoreUpdated" (empty record).
#pragma once

#include <memory>
#include <string>

#include "qvlib/eventdispatcher.h"
#include "qvlib/eventlistener.h"
#include "qvlib/value.h"

namespace game {

class ClientStateStore : public qvlib::EventDispatcher, public qvlib::EventListener {
public:
    static ClientStateStore& getInstance();
    static void resetForTests();

    void syncFromServer();
    // The stored value, null when absent.
    Value get(const std::string& key) const;
    // Null removes the key (the backend receives JSON null).
    void set(const std::string& key, const Value& value);

private:
    ClientStateStore();
    void onReceived(const Value& message);

    Value state_ = Value::object();
};

}  // namespace game
