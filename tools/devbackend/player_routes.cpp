#include "player_routes.h"

#include <random>

namespace devbackend {

namespace {

using Json = nlohmann::json;

constexpr int dicesPerAnswer = 50;
constexpr std::size_t maxClientStateKeys = 256;
constexpr std::size_t maxClientStateBytes = 16 * 1024;

Json message(const std::string& type, Json fields = Json::object()) {
    fields["_type"] = type;
    return fields;
}

Json success() { return Json::array({message("success")}); }
Json refused() { return Json::array({message("error", {{"errorcode", 5}})}); }

Json dices() {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_real_distribution<double> draw(0.0, 1.0);
    Json numbers = Json::array();
    for (int i = 0; i < dicesPerAnswer; ++i) numbers.push_back(draw(generator));
    return Json::array({message("dices", {{"dices", numbers}})});
}

// Stores the JSON text under the key; the text "null" removes it.
Json setClientState(const std::string& key, const Json& body, Json& account) {
    const Json& data = body.value("data", Json());
    if (key.empty() || !data.is_string() || data.get_ref<const std::string&>().size() > maxClientStateBytes ||
        !Json::accept(data.get<std::string>())) {
        return refused();
    }
    Json& state = account["clientState"];
    if (!state.is_object()) state = Json::object();
    if (data == "null") {
        state.erase(key);
    } else {
        if (!state.contains(key) && state.size() >= maxClientStateKeys) return refused();
        state[key] = data;
    }
    return success();
}

}  // namespace

std::optional<Json> playerCommand(const std::string& path, const Json& body, Json& account) {
    if (path == "user/me/dices") return dices();
    if (path == "clientstore") {
        return Json::array({message("client_state_store", {{"state", account.value("clientState", Json::object())}})});
    }
    const std::string clientStore = "clientstore/";
    if (path.rfind(clientStore, 0) == 0) return setClientState(path.substr(clientStore.size()), body, account);
    if (path == "user/me/setTutorial") {
        const Json tutorial = Json::parse(body.value("tutorial", ""), nullptr, false);
        if (tutorial.is_discarded()) return refused();
        account["tutorialv2"] = tutorial;
        return success();
    }
    return std::nullopt;
}

}  // namespace devbackend
