/*
 * Feeds a made-up attack notice through the same handler that takes real remote notifications,
 * then opens the arena landing screen. The stolen card is taken from the game data, and the
 * payload is packed the way the running platform would deliver it.
 */
#include "ui/screens/dev/attack_notice_screen.h"

#include "qvlib/logging/logger.h"
#include "qvlib/utils/util.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "server/server.h"
#include "ui/common/nav_controllerv3.h"

namespace ui::screens::dev {

std::shared_ptr<AttackNoticeScreen> AttackNoticeScreen::create() {
    auto screen = std::make_shared<AttackNoticeScreen>();
    screen->lifetime_.bindTo(*screen);
    return screen;
}

void AttackNoticeScreen::enter() {
    const auto& templates = server::MetadataManager::getInstance().getAllCardTemplates();
    // Null when there are no templates or the first entry is empty; the notice is still sent then,
    // with a null "stolen".
    const Value stolen = templates.empty() || !templates.begin()->second ? Value()
                                                                        : qvlib::member(*templates.begin()->second, "id");
    if (stolen.is_null()) qvlib::logging::getLogger("DEV").warn("The game data holds no card template; the notice names none");
    // The push in the shape the platform delivers it: Android (and the simulator that stands for
    // it) carries the record as a JSON text in its extras.
    const Value record = {{"enemy", "Arena Champion"}, {"stolen", stolen}};
    Value notice = {{"type", "remote"}, {"alert", "Arena Champion attacked you and stole a card piece!"}};
    if (qvlib::utils::Util::isAndroid()) {
        notice["extras"] = {{"payload", record.dump()}};
    } else {
        notice["custom"] = record;
    }
    server::ServerInterface::getInstance().notificationHandler(notice);
    // The notice is handled first, so its effects are in place when the landing screen opens on a
    // later turn.
    lifetime_.performWithDelay(0, *this, &AttackNoticeScreen::openLanding);
}

void AttackNoticeScreen::openLanding() { common::NavControllerV3::getInstance().pushScreen(landingPath); }

}  // namespace ui::screens::dev
