/*
 * Keeps a list of friend requests inside the account and pays out their rewards. Both commands
 * reach it through `requestsOf`, which puts the sample list in when there is none, so a claim
 * works even before the list was asked for. A claim removes its request from that stored list, and
 * a failed one sends the list back unchanged.
 */
#include "social_requests.h"

#include "command_support.h"

namespace devbackend {

namespace {

// A request whose reward is `amount` of the reward type `type` ("Money" or "Gems"), shown with
// the picture assets/social/<picture>.png.
Json request(const std::string& host, const char* id, const char* state, const char* friendName, const char* fbId,
             const char* type, long long amount, const char* picture) {
    const std::string image = "remoteAsset://" + host + "/assets/social/" + picture + ".png?w=60&h=60";
    return {{"id", id},
            {"state", state},
            {"friendName", friendName},
            {"friendfbid", fbId},
            {"text", std::string(friendName) + (std::string(state) == "pending" ? " has not joined yet." : " joined the game!")},
            {"rewardInfo",
             {{"img", image},
              {"text", std::string("+").append(std::to_string(amount))},
              {"color", {{"r", 255}, {"g", 215}, {"b", 0}}},
              {"items", Json::array({{{"type", type}, {"amount", amount}}})}}}};
}

// Only a missing or malformed list is replaced. One emptied by claims is still an array and stays
// empty, so claimed requests do not come back.
Json& requestsOf(Json& account, const std::string& host) {
    if (!account.contains("socialRequests") || !account["socialRequests"].is_array())
        account["socialRequests"] = sampleSocialRequests(host);
    return account["socialRequests"];
}

Json listAnswer(const Json& requests) { return message("facebook_request_list", {{"requestList", requests}}); }

Json claim(const std::string& id, Json& account, const std::string& host) {
    Json& requests = requestsOf(account, host);
    for (auto it = requests.begin(); it != requests.end(); ++it) {
        // A pending request is passed over like a wrong id, so claiming it ends in the error
        // answer below.
        if (member(*it, "id") != id || member(*it, "state") != "finished") continue;
        // A copy, because the answer still needs the rewards after the request holding them has
        // been erased.
        const Json rewards = member(member(*it, "rewardInfo"), "items");
        for (const Json& item : rewards) {
            const std::string type = item.value("type", "");
            // A reward of any other type adds nothing to the account but is still listed in the
            // answer.
            const char* field = type == "Money" ? "coins" : type == "Gems" ? "gems" : nullptr;
            // A missing balance counts as 0, so Ada's 250 Money gives such an account 250 coins.
            if (field) account[field] = account.value(field, 0LL) + item.value("amount", 0LL);
        }
        // Erasing invalidates the iterator, so the loop must be left right after it.
        requests.erase(it);
        return Json::array({message("facebook_reward", {{"rewards", rewards}})});
    }
    return Json::array({message("facebook_error", {{"error", "unknown_request"}, {"params", {{"id", id}}}}),
                        listAnswer(requests)});
}

}  // namespace

Json sampleSocialRequests(const std::string& host) {
    return Json::array({request(host, "req_ada", "finished", "Ada", "1001", "Money", 250, "reward_coins"),
                        request(host, "req_bert", "pending", "Bert", "1002", "Gems", 5, "reward_gems"),
                        request(host, "req_cleo", "finished", "Cleo", "1003", "Gems", 3, "reward_gems")});
}

std::optional<Json> socialRequestCommand(const std::string& path, Json& account, const std::string& host) {
    if (path == "facebook/getRequestList") return Json::array({listAnswer(requestsOf(account, host))});
    if (auto id = pathId(path, "facebook/getReward/", "")) return claim(*id, account, host);
    return std::nullopt;
}

}  // namespace devbackend
