#include "game/states/error.h"

#include "platform/native/alerts.h"
#include "qvlib/loca/localizationmanager.h"
#include "ui/common/nav_controllerv3.h"

namespace game::states {

std::shared_ptr<Error> Error::create() { return std::make_shared<Error>(); }

std::string Error::getName() const { return "ERROR"; }

void Error::enter(StateMachine& machine) {
    platform::native::Alerts::getInstance().show(_T("One moment..."), _T("Oops - we lost connection. Let's try again!"),
                                                 {_T("Ok")}, [&machine](int) {
                                                     machine.triggerTo("RESET");
                                                     machine.getSharedContext()["force_home_scene"] = true;
                                                 });
    ui::common::NavControllerV3::getInstance().resetQueue();
}

}  // namespace game::states
