#include "game/states/not_supported_server.h"

#include "build_flags.h"
#include "platform/native/alerts.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "server/server.h"
#include "util/debug/stagingserver.h"
#include "util/util.h"

namespace game::states {

std::vector<std::string> offeredServerNames() {
    std::vector<std::string> names;
    const Value& list = util::debug::stagingserver::getServerList();
    if (!list.is_array()) return names;
    for (const Value& entry : list) {
        if (!entry.is_object() || entry.value("importance", Value()) != 1) continue;
        const Value name = entry.value("name", Value());
        if (name.is_string()) names.push_back(name.get<std::string>());
    }
    return names;
}

std::shared_ptr<NotSupportedServer> NotSupportedServer::create() { return std::make_shared<NotSupportedServer>(); }

std::string NotSupportedServer::getName() const { return "NOT_SUPPORTED_SERVER"; }

void NotSupportedServer::enter(StateMachine& machine) {
    platform::native::Alerts::getInstance().show(_T("Outdated Server Version"), "  ", {_T("Ok")},
                                                 lifetime_.guard([this](int) {
                                                     if (build_flags::release) {
                                                         util::requestExit();
                                                         return;
                                                     }
                                                     util::onNextTick(lifetime_, [this] { chooseServer(offeredServerNames()); });
                                                 }));
    machine.getSharedContext().erase("not_supported_server_data");
}

void NotSupportedServer::chooseServer(const std::vector<std::string>& names) {
    if (names.empty()) {
        qvlib::logging::getLogger("GAME").warn("No staging backend to offer; ending the app");
        util::requestExit();
        return;
    }
    platform::native::Alerts::getInstance().show(
        _T("Choose Server"), "  ", names, lifetime_.guard([this, names](int index) {
            if (index < 1 || static_cast<std::size_t>(index) > names.size()) return;
            const auto address = util::debug::stagingserver::getServerURLByName(names[index - 1]);
            server::ServerInterface::getInstance().setDebugServer(address.value_or(""));
            lifetime_.performWithDelay(exitDelayMs, [] { util::requestExit(); });
        }));
}

}  // namespace game::states
