// The native user interface and device services of the engine: alerts, text fields, the web
// popup, badge and local notifications, extension modules, the store and game-service flags,
// and the request to quit.
#pragma once

#include "platform/native/alerts.h"
#include "platform/native/extensions.h"
#include "platform/native/notifications.h"
#include "platform/native/services.h"
#include "platform/native/textfield.h"
#include "platform/native/webpopup.h"
