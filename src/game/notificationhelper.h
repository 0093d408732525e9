// Turns a push notification about a stolen card piece into game state: the player is marked as
// attacked, the user record is asked for again, and the piece-stolen overlay is queued. Every
// other notification is ignored.
#pragma once

#include <functional>

#include "qvlib/value.h"

namespace game::notificationhelper {

// Android delivers {alert, extras: {payload: JSON text {enemy, stolen}, alert}}, the other
// platforms {alert, custom: {enemy, stolen}}.
void processRemoteNotification(const Value& notification);

// Whether a card template id is known; the card manager installs its check when it is built.
// Until then no template is accepted.
void setCardTemplateCheck(std::function<bool(const Value& templateId)> check);

}  // namespace game::notificationhelper
