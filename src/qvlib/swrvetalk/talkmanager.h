// In-app messages for the analytics SDK's custom actions: when the SDK reports that the player
// accepted a message's custom action ("swrveAcceptSwrveTalkCustomAction"), the manager emits
// "talkmanagermessage" with the message record stored under the action's id. Creating the
// manager takes that global callback over from the analytics bridge. Nothing in the game creates it.
#pragma once

#include <map>
#include <string>

#include "qvlib/eventdispatcher.h"
#include "qvlib/value.h"

namespace qvlib::swrvetalk {

class TalkManager : public EventDispatcher {
public:
    static constexpr const char* sampleId = "TW.M1";

    static TalkManager& getInstance();
    static void resetForTests();

    // Stores the built-in sample message under "TW.M1", then emits "talkmanagerinit".
    void init();
    // Emits "talkmanagermessage" with the message of the id; nothing for an unknown id.
    void acceptCustomAction(const std::string& id);

private:
    TalkManager();
    std::map<std::string, Value> messages_;
};

}  // namespace qvlib::swrvetalk
