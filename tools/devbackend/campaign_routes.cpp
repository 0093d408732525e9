#include "campaign_routes.h"

#include "campaign_boosters.h"
#include "campaign_quests.h"
#include "campaign_sets.h"
#include "command_support.h"

namespace devbackend {

namespace {

const char* const loginPopup = "fb_login";
const char* const invitePopup = "fb_invite";

// The achievements that the account has earned, for the game service.
Json achievements(const Json& account) {
    Json earned = Json::array();
    const long long completed = account.value("questsCompleted", 0LL);
    if (completed >= 1) earned.push_back("first_quest_completed");
    if (completed >= 5) earned.push_back("five_quests_completed");
    return Json::array({message("achievements", {{"achievements", earned}})});
}

// The friend popup on the quest map: log in to play with friends, or invite them once logged
// in; offered from the first completed quest on, until the client marks it displayed.
Json socialPopups(const Json& body, const Json& account) {
    const Json& token = member(body, "qv_facebook_token");
    const bool loggedIn = token.is_string() && !token.get<std::string>().empty();
    const std::string id = loggedIn ? invitePopup : loginPopup;
    Json popups = Json::array();
    const bool offered = account.value("questsCompleted", 0LL) >= 1;
    if (offered && member(member(account, "socialPopupsShown"), id.c_str()) != true) {
        popups.push_back({{"id", id},
                          {"context", "ui.screens.map2.map2_screen"},
                          {"type", loggedIn ? "invite" : "login"},
                          {"header", {{"text", loggedIn ? "Invite your friends" : "Play with your friends"}}},
                          {"bodyText", loggedIn ? "Invite friends to play with them." : "Log in to play with friends."}});
    }
    return Json::array({message("facebook_popups", {{"popups", popups}})});
}

// The social-network commands beside the friend requests (social_requests). The access token is
// only tested for presence, never stored; there are no friends on the local backend, so the
// finished requests and the friends' quest positions are empty.
std::optional<Json> socialCommand(const std::string& path, const Json& body, Json& account) {
    if (path == "facebook/setToken/") return socialPopups(body, account);
    if (path == "facebook/getFinishedRequests/") {
        return Json::array({message("finished_facebook_requests", {{"finishedRequests", Json::array()}})});
    }
    if (path == "facebook/friendStatus/") {
        return Json::array({message("facebook_friend_queststatus", {{"friends", Json::object()}})});
    }
    if (path == "facebook/storeFriendInvite") return success();
    if (auto id = pathId(path, "facebook/markPopup/", "")) {
        if (*id == loginPopup || *id == invitePopup) account["socialPopupsShown"][*id] = true;
        return success();
    }
    return std::nullopt;
}

}  // namespace

std::optional<nlohmann::json> campaignCommand(const std::string& path, const nlohmann::json& body,
                                              nlohmann::json& account) {
    if (auto answer = campaign::questCommand(path, body, account)) return answer;
    if (auto answer = campaign::boosterCommand(path, body, account)) return answer;
    if (auto answer = campaign::setsCommand(path, account)) return answer;
    if (path == "achievements/resend") return achievements(account);
    return socialCommand(path, body, account);
}

}  // namespace devbackend
