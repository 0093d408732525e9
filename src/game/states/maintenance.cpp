#include "game/states/maintenance.h"

#include "game/hudmanager.h"
#include "server/server.h"

namespace game::states {

std::shared_ptr<Maintenance> Maintenance::create() { return std::make_shared<Maintenance>(); }

std::string Maintenance::getName() const { return "MAINTENANCE"; }

void Maintenance::enter(StateMachine& machine) {
    HudManager::getInstance().showWaitingIndicator();
    listener_ = std::make_unique<qvlib::EventListener>();
    listener_->setHandler("serverMaintenanceHandler", [this, &machine](qvlib::EventDispatcher&, const Value& answer) {
        onMaintenanceAnswer(machine, answer);
    });
    auto& backend = server::ServerInterface::getInstance();
    listener_->subscribeTo(backend, "serverMaintenance");
    backend.isMaintenanceMode();
}

void Maintenance::leave(StateMachine&) {
    cancelQuery();
    if (listener_) listener_->unsubscribeFrom(server::ServerInterface::getInstance(), "serverMaintenance");
    listener_.reset();
}

void Maintenance::onMaintenanceAnswer(StateMachine& machine, const Value& answer) {
    const Value maintenance = answer.is_object() ? answer.value("maintenance", Value()) : Value();
    if (maintenance == true) {
        const Value text = answer.value("msg", Value());
        HudManager::getInstance().showCustomText(text.is_string() ? text.get<std::string>() : std::string());
        cancelQuery();
        lifetime_.performWithDelay(queryDelayMs, [] { server::ServerInterface::getInstance().isMaintenanceMode(); });
    } else if (maintenance == false) {
        HudManager::getInstance().hideCustomText();
        machine.getSharedContext()["force_home_scene"] = true;
        machine.triggerTo("NOT_LOGGED_IN");
    }
}

void Maintenance::cancelQuery() { lifetime_.cancelAll(); }

}  // namespace game::states
