// The server-layout manager: it listens to the backend client's "loaReceived" from the moment
// it is made, so no server-driven layout is missed, and keeps the layouts received by id.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "qvlib/eventlistener.h"
#include "qvlib/value.h"

namespace game {

class LoaManager : public qvlib::EventListener {
public:
    static LoaManager& getInstance();
    static void resetForTests();
    ~LoaManager() override;

    // The layout received under the id, or null.
    Value getLayout(const std::string& id) const;

private:
    LoaManager();
    std::map<std::string, Value> layouts_;
};

}  // namespace game
