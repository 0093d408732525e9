/*
 * Hands out the analytics bridge, or a substitute that logs a line for each request and sends
 * nothing. Loading the bridge also installs a global callback that logs the id of an accepted
 * custom action.
 */
#include "qvlib/native/swrve.h"

#include "qvlib/logging/logger.h"
#include "qvlib/native/bridge.h"

namespace qvlib::native {

namespace {
class SwrveSubstitute : public Swrve {
public:
    bool isFrameworkAvailable() override { return false; }
    void init(bool, const std::string&, const std::string&, const Value&) override { logSubstitute({"DUMMY: Swrve init"}); }
    void sendEvent(const Value&) override { logSubstitute({"DUMMY: sending swrve SDK events not available"}); }
    void sendQueuedEvents() override { logSubstitute({"DUMMY: sending swrve SDK events not available"}); }
};

// The id is the first argument; a call without arguments logs the text form of null instead of
// failing.
void printCustomAction(const Value& arguments) {
    const Value id = arguments.is_array() && !arguments.empty() ? arguments[0] : Value();
    logging::log().msg("[swrveAcceptSwrveTalkCustomAction]", logging::textForm(id));
}
}  // namespace

Swrve& swrve() {
    return loadBridge<Swrve>("swrve", [](std::shared_ptr<Swrve> loaded) -> std::shared_ptr<Swrve> {
        // Defined before the check, so the callback exists with the extension and with the
        // substitute alike.
        GlobalCallbacks::getInstance().define("swrveAcceptSwrveTalkCustomAction", printCustomAction);
        if (loaded) return loaded;
        return std::make_shared<SwrveSubstitute>();
    });
}

}  // namespace qvlib::native
