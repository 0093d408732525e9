#include "qvlib/urbanairship/airshipinterface.h"

#include "platform/crypto/crypto.h"
#include "qvlib/logging/logger.h"
#include "qvlib/native/url.h"

namespace qvlib::urbanairship {

std::string authorization(const std::string& appKey, const std::string& appSecret) {
    return "Basic " + platform::crypto::base64Encode(appKey + ":" + appSecret);
}

std::optional<platform::network::Request> registrationRequest(const std::string& base, const std::string& path,
                                                              const std::string& id, const std::string& authorization,
                                                              const std::string& body) {
    if (!native::url::isSafeId(id)) {
        logging::getLogger("PUSH").error("A device id with characters outside the safe set is refused");
        return std::nullopt;
    }
    platform::network::Request request;
    request.method = "PUT";
    request.url = base + path + id;
    request.headers = {{"Authorization", authorization}};
    if (!body.empty()) request.headers.emplace_back("Content-Type", "application/json");
    request.body = body;
    return request;
}

bool isRegistered(const platform::network::Event& answer) {
    return !answer.isError && (answer.status == 200 || answer.status == 201);
}

}  // namespace qvlib::urbanairship
