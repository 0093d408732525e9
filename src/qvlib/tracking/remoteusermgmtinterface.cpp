#include "qvlib/tracking/remoteusermgmtinterface.h"

#include "platform/json/json.h"
#include "qvlib/logging/logger.h"
#include "qvlib/native/url.h"
#include "qvlib/tracking/trackinglog.h"

namespace qvlib::tracking {

namespace {


std::string query(const std::optional<std::string>& appVersion, const std::optional<std::string>& locale) {
    std::string text;
    if (appVersion) text += "?appversion=" + native::url::encode(*appVersion);
    if (locale) {
        text += text.empty() ? "?locale=" : "&locale=";
        text += native::url::encode(*locale);
    }
    return text;
}

// The session in an answer, or none.
std::optional<Value> sessionOf(const platform::network::Event& answer) {
    if (answer.isError || answer.status != 200) return std::nullopt;
    auto parsed = platform::json::parse(answer.response);
    if (!parsed || !parsed.value->is_object()) return std::nullopt;
    const Value& session = *parsed.value;
    if (!session.contains("id") || session["id"].is_null() || !session.contains("userId") || session["userId"].is_null()) {
        return std::nullopt;
    }
    return *parsed.value;
}
}  // namespace

RemoteUserMgmtInterface::RemoteUserMgmtInterface(std::string baseAddress) : sessionServer_(std::move(baseAddress)) {}

RemoteUserMgmtInterface::~RemoteUserMgmtInterface() {
    if (request_) platform::network::Network::getInstance().cancel(request_);
}

std::optional<std::string> RemoteUserMgmtInterface::storedId() const {
    auto id = documents_.getFileContents(uidFile);
    if (id && !native::url::isSafeId(*id)) {
        trackingLogger().error("The stored tracking user id is refused (characters outside the safe set); registering anew");
        return std::nullopt;
    }
    return id;
}

void RemoteUserMgmtInterface::login(bool deleteId, const std::optional<std::string>& appVersion,
                                    const std::optional<std::string>& locale) {
    if (deleteId) {
        trackingLog({"RUMI:deleting UID"});
        documents_.deleteFile(uidFile);
    }
    if (const auto id = storedId()) {
        trackingLog({"RUMI:login UID"});
        send(sessionServer_ + "/user/login/" + native::url::encode(*id) + query(appVersion, locale), Phase::login,
             deleteId, appVersion, locale);
        return;
    }
    const std::string address = sessionServer_ + "/user/register" + query(appVersion, locale);
    trackingLog({"RUMI:login NO UID"});
    trackingLog({"LocalUserMGMInterface would send request to " + platform::network::urlForLog(address)});
    send(address, Phase::registration, deleteId, appVersion, locale);
}

void RemoteUserMgmtInterface::send(const std::string& address, Phase phase, bool deleteId,
                                   const std::optional<std::string>& appVersion,
                                   const std::optional<std::string>& locale) {
    platform::network::Request request;
    request.url = address;
    request.credentials = true;  // the address carries the analytics user id
    request_ = platform::network::Network::getInstance().request(
        std::move(request),
        lifetime_.guard([this, phase, deleteId, appVersion, locale](const platform::network::Event& answer) {
            request_ = 0;
            answered(answer, phase, deleteId, appVersion, locale);
        }));
}

void RemoteUserMgmtInterface::answered(const platform::network::Event& answer, Phase phase, bool deleteId,
                                       const std::optional<std::string>& appVersion,
                                       const std::optional<std::string>& locale) {
    const bool registration = phase == Phase::registration;
    trackingLog({registration ? "RemoteUserMgmtInterface:registerCallback" : "RemoteUserMgmtInterface:loginCallback",
                 answer.status});
    ++requestAttempts_;
    auto session = sessionOf(answer);
    if (session && registration) {
        const std::string userId = logging::textForm((*session)["userId"]);
        if (native::url::isSafeId(userId)) {
            documents_.createFileAndWriteContent(uidFile, userId);
        } else {
            trackingLogger().error("The tracking user id of the registration is refused (characters outside the safe set)");
            session.reset();
        }
    }
    if (session) {
        requestAttempts_ = 1;
        session_ = std::move(*session);
        emit("userLogin", session_);
        return;
    }
    if (requestAttempts_ <= maxAttempts) {
        lifetime_.performWithDelay(retryDelayMs, *this, &RemoteUserMgmtInterface::retry, registration, deleteId,
                                   appVersion, locale);
        return;
    }
    emitError(answer.status, registration ? "register" : "login");
}

void RemoteUserMgmtInterface::retry(bool registration, bool deleteId, const std::optional<std::string>& appVersion,
                                    const std::optional<std::string>& locale) {
    logging::log().msg(registration ? "[Tracking, remoteusermgmt] retry register" : "[Tracking, remoteusermgmt] retry login");
    login(deleteId, appVersion, locale);
}

void RemoteUserMgmtInterface::emitManualLogin(const Value& session) {
    session_ = session;
    emit("userLogin", session_);
}

void RemoteUserMgmtInterface::emitError(int code, const std::string& phase) {
    trackingLog({"emitError", code, phase});
    emit("userMgmtError", {{"errorcode", code}, {"phase", phase}});
}

}  // namespace qvlib::tracking
