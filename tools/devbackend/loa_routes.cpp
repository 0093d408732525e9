#include "loa_routes.h"

#include "messages.h"

namespace devbackend {

using Json = nlohmann::json;

std::optional<Json> loaCommand(const std::string& path, const Json& body, Json& account) {
    const std::string prefix = "user/me/loaAck/";
    if (path.rfind(prefix, 0) != 0) return std::nullopt;
    const std::string id = path.substr(prefix.size());
    if (id.empty()) return refused("an acknowledgement without a layout id");
    Json& acks = account["loaAcks"];
    if (!acks.is_array()) acks = Json::array();
    acks.push_back({{"id", id}, {"actionId", body.value("actionId", Json())}});
    return success();
}

std::optional<Json> takeConfiguredLayout(Json& config) {
    if (!config.is_object() || !config.contains("loa")) return std::nullopt;
    Json fields = std::move(config["loa"]);
    config.erase("loa");
    if (!fields.is_object()) return std::nullopt;
    return message("loa", std::move(fields));
}

}  // namespace devbackend
