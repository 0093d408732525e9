#include "game/states/login.h"

#include "game/hudmanager.h"
#include "qvlib/settings/settingsmanager.h"
#include "server/metadatamanager.h"
#include "server/server.h"
#include "ui/common/nav_controllerv3.h"

namespace game::states {

bool needsContentUpdate(const Value& loginAnswer) {
    const Value filesToLoad = qvlib::settings::SettingsManager::getInstance().getValue("filesToLoad", false);
    if (filesToLoad == true) return true;
    const auto current = server::MetadataManager::getInstance().getCurrentVersion();
    const Value offered = loginAnswer.is_object() ? loginAnswer.value("modelVersion", Value()) : Value();
    return !current || !offered.is_number() || *current != offered.get<double>();
}

std::shared_ptr<Login> Login::create() { return std::make_shared<Login>(); }

std::string Login::getName() const { return "LOGIN"; }

void Login::enter(StateMachine& machine) {
    auto& backend = server::ServerInterface::getInstance();
    loginListener_ = std::make_unique<qvlib::EventListener>();
    loginListener_->setHandler("loginHandler", [&machine](qvlib::EventDispatcher&, const Value& answer) {
        machine.triggerTo(needsContentUpdate(answer) ? "CONTENT_UPDATE" : "UPDATE_USER");
    });
    HudManager::getInstance().showWaitingIndicator();
    loginListener_->subscribeTo(backend, "login");
    listenToUnsupportedVersions(machine);
    backend.login();
    // SERVER_SYNCED restores the permission.
    ui::common::NavControllerV3::getInstance().blockOverlays();
    machine.getSharedContext()["overlaysAllowed"] = false;
}

void Login::leave(StateMachine&) {
    if (loginListener_) loginListener_->unsubscribeFrom(server::ServerInterface::getInstance(), "login");
    loginListener_.reset();
}

void Login::listenToUnsupportedVersions(StateMachine& machine) {
    if (versionListener_) return;
    versionListener_ = std::make_unique<qvlib::EventListener>();
    versionListener_->setHandler("unsupportedClientHandler", [&machine](qvlib::EventDispatcher&, const Value& data) {
        machine.getSharedContext()["not_supported_client_data"] = data;
        machine.triggerTo("NOT_SUPPORTED_CLIENT");
    });
    versionListener_->setHandler("unsupportedServerHandler", [&machine](qvlib::EventDispatcher&, const Value& data) {
        machine.getSharedContext()["not_supported_server_data"] = data;
        machine.triggerTo("NOT_SUPPORTED_SERVER");
    });
    auto& backend = server::ServerInterface::getInstance();
    versionListener_->subscribeTo(backend, "unsupportedClient");
    versionListener_->subscribeTo(backend, "unsupportedServer");
}

}  // namespace game::states
