// Bridge of the "swrve" analytics extension. The extension calls the global callback
// "swrveAcceptSwrveTalkCustomAction"(action id) when an in-app message's custom action is
// accepted; this bridge defines it when it loads, and the message manager may replace it.
#pragma once

#include <string>

#include "qvlib/value.h"

namespace qvlib::native {

class Swrve {
public:
    virtual ~Swrve() = default;
    virtual bool isFrameworkAvailable() = 0;
    virtual void init(bool debug, const std::string& gameId, const std::string& apiKey, const Value& fourth) = 0;
    virtual void sendEvent(const Value& event) = 0;
    virtual void sendQueuedEvents() = 0;
};

Swrve& swrve();

}  // namespace qvlib::native
