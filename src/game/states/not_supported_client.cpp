#include "game/states/not_supported_client.h"

#include "platform/native/alerts.h"
#include "platform/runtime/runtime.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/utils/util.h"
#include "util/util.h"

namespace game::states {

namespace {

std::string textAt(const Value& data, const std::string& name) {
    if (!data.is_object()) return {};
    const Value field = data.value(name, Value());
    return field.is_string() ? field.get<std::string>() : std::string();
}

// The data's address of the game's page in this platform's store.
std::string storeAddress(const Value& data) {
    using qvlib::utils::Util;
    if (Util::isAndroid()) return textAt(data, "android");
    if (Util::isWindows()) return textAt(data, "windows");
    return textAt(data, "ios");
}

}  // namespace

std::shared_ptr<NotSupportedClient> NotSupportedClient::create() { return std::make_shared<NotSupportedClient>(); }

std::string NotSupportedClient::getName() const { return "NOT_SUPPORTED_CLIENT"; }

void NotSupportedClient::enter(StateMachine& machine) {
    Value& context = machine.getSharedContext();
    const Value data = context.value("not_supported_client_data", Value());
    platform::native::Alerts::getInstance().show(_T("Outdated Version"), textAt(data, "text"), {_T("Ok")},
                                                 [data](int) {
                                                     const std::string address = storeAddress(data);
                                                     if (!address.empty()) {
                                                         platform::runtime::Runtime::getInstance().openURL(address);
                                                     }
                                                     util::requestExit();
                                                 });
    context.erase("not_supported_client_data");
}

}  // namespace game::states
