/*
 * Reads a push notification in the shape of the running platform, reduces it to one common record,
 * and acts on that record. Both readers return nothing unless an enemy and a known card template
 * are present, so no game state changes for other notifications. The template check is installed
 * from outside and shared through a singleton, so it must be in place before a notification can be
 * accepted.
 */
#include "game/notificationhelper.h"

#include <optional>
#include <string>

#include "platform/json/json.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/util.h"
#include "server/server.h"
#include "ui/common/overlayhelper.h"

namespace game::notificationhelper {

namespace {

struct TemplateCheck {
    std::function<bool(const Value&)> check;
};

std::function<bool(const Value&)>& templateCheck() { return platform::Singleton<TemplateCheck>::get().check; }

// The first test matters because calling an empty std::function throws.
bool isKnownTemplate(const Value& templateId) { return templateCheck() && templateCheck()(templateId); }

std::optional<std::string> textOf(const Value& record, const char* field) {
    if (!record.is_object()) return std::nullopt;
    const Value& value = record.value(field, Value());
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

struct Stolen {
    Value enemy;
    Value templateId;
    std::optional<std::string> text;
};

// The payload arrives as text inside the extras, so it is parsed here and must yield an object.
// The alert text is looked for at the top level first, then in the extras, and may be missing from
// the result.
std::optional<Stolen> readAndroid(const Value& notification) {
    const Value extras = notification.value("extras", Value());
    const auto payloadText = textOf(extras, "payload");
    if (!payloadText) return std::nullopt;
    auto payload = platform::json::parse(*payloadText);
    if (!payload || !payload.value->is_object()) return std::nullopt;
    const Value& enemy = payload.value->value("enemy", Value());
    const Value& stolen = payload.value->value("stolen", Value());
    if (enemy.is_null() || stolen.is_null() || !isKnownTemplate(stolen)) return std::nullopt;
    auto text = textOf(notification, "alert");
    if (!text) text = textOf(extras, "alert");
    return Stolen{enemy, stolen, text};
}

std::optional<Stolen> readOther(const Value& notification) {
    const Value custom = notification.value("custom", Value());
    if (!custom.is_object()) return std::nullopt;
    const Value& enemy = custom.value("enemy", Value());
    const Value& stolen = custom.value("stolen", Value());
    const auto text = textOf(notification, "alert");
    // Here the alert text is required, unlike on Android, where a record without one is still
    // returned.
    if (enemy.is_null() || stolen.is_null() || !text || !isKnownTemplate(stolen)) return std::nullopt;
    return Stolen{enemy, stolen, text};
}

}  // namespace

void setCardTemplateCheck(std::function<bool(const Value&)> check) { templateCheck() = std::move(check); }

void processRemoteNotification(const Value& notification) {
    if (!notification.is_object()) return;
    const auto stolen = qvlib::utils::Util::isAndroid() ? readAndroid(notification) : readOther(notification);
    if (!stolen) return;
    auto& backend = server::ServerInterface::getInstance();
    // The state change and the user request come before the text is looked at, so they happen even
    // when no overlay can be shown.
    backend.setWasAttacked(true);
    backend.requestUserData("me");
    qvlib::logging::log().msg("CardPiece", stolen->templateId, "stolen from user", stolen->enemy);
    if (stolen->text) ui::common::overlayhelper::pushPieceStolenOverlay(*stolen->text, stolen->templateId);
}

}  // namespace game::notificationhelper
