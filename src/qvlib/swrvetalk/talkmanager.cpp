#include "qvlib/swrvetalk/talkmanager.h"

#include "platform/singleton.h"
#include "qvlib/native/bridge.h"
#include "qvlib/native/swrve.h"

namespace qvlib::swrvetalk {

namespace {

using TalkManagerSlot = platform::Singleton<TalkManager>;

Value sampleMessage() {
    return {{"headline", "you are an awesome customer"},
            {"description", "you bought so much stuff, we offer you better items!"},
            {"icon", ""},
            {"buttons",
             {{{"order", 1}, {"label", "accept"}, {"action", {{"type", "goto"}, {"gotoid", "shop"}}}},
              {{"order", 2}, {"label", "decline"}, {"action", {{"type", "none"}}}}}}};
}

}  // namespace

TalkManager& TalkManager::getInstance() {
    return TalkManagerSlot::get([] { return new TalkManager(); });
}

void TalkManager::resetForTests() { TalkManagerSlot::reset(); }

TalkManager::TalkManager() {
    // The bridge defines its own callback when it loads; load it first so this one replaces it.
    native::swrve();
    native::GlobalCallbacks::getInstance().define("swrveAcceptSwrveTalkCustomAction", [](const Value& arguments) {
        if (arguments.is_array() && !arguments.empty() && arguments[0].is_string())
            getInstance().acceptCustomAction(arguments[0].get<std::string>());
    });
}

void TalkManager::init() {
    messages_[sampleId] = sampleMessage();
    emit("talkmanagerinit");
}

void TalkManager::acceptCustomAction(const std::string& id) {
    const auto it = messages_.find(id);
    if (it != messages_.end()) emit("talkmanagermessage", it->second);
}

}  // namespace qvlib::swrvetalk
