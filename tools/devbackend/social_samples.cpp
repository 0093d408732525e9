/*
 * Builds fixed JSON records for two social commands and wraps them in the messages that answer
 * those commands. socialSampleCommand compares the path, calls the matching record builder and
 * returns a one-message array, or no value for another path. The builders read no account and keep
 * no state, so repeated calls give equal records.
 */
#include "social_samples.h"

#include "command_support.h"

namespace devbackend {

namespace {

Json colour(int r, int g, int b) { return {{"r", r}, {"g", g}, {"b", b}, {"a", 255}}; }

const char* const mapContext = "ui.screens.map2.map2_screen";
const char* const rewardImage = "assets/gfx/hud/shop/loading/shop_gems05.png";

}  // namespace

Json sampleFacebookPopups() {
    // Three friends at amountPerFriend 5 make the maxAmount of 15 below, so a fourth friend means
    // raising that number as well. Ada's id and name return in sampleFinishedFacebookRequests, so
    // change them together.
    const Json friends = Json::array({{{"id", "100001"}, {"name", "Ada"}},
                                      {{"id", "100002"}, {"name", "Bert"}},
                                      {{"id", "100003"}, {"name", "Cleo"}}});
    return Json::array({
        {{"id", "sample_login"},
         {"type", "login"},
         {"context", mapContext},
         {"header", {{"text", "Play with your friends"}, {"color", colour(255, 255, 255)}}},
         {"rewardInfo", {{"img", rewardImage}, {"text", "10 gems"}, {"textColor", colour(255, 220, 90)}}},
         {"bodyText", "Log in and get a reward!"}},
        {{"id", "sample_invite"},
         {"type", "invite"},
         {"context", mapContext},
         {"header", {{"text", "Invite your friends"}, {"color", colour(255, 255, 255)}}},
         {"rewardInfo", {{"img", rewardImage}, {"text", "5 gems each"}, {"textColor", colour(255, 220, 90)}}},
         {"bodyText", "Invite friends and earn gems!"},
         {"invitePopup",
          {{"header", {{"text", "Choose your friends"}, {"color", colour(255, 255, 255)}}},
           {"bodyText", "Each friend you invite brings 5 gems."},
           {"friendList", friends},
           {"currentAmount", 0},
           {"maxAmount", 15},
           {"progressText", "gems"},
           {"amountPerFriend", 5},
           {"facebookMessage", "Come and play with me!"}}}},
    });
}

// As the backend sends them: the reward text's colour under `color`.
Json sampleFinishedFacebookRequests() {
    // Json::array states the array outright: a brace list with a single element can be taken as a
    // copy of that element.
    return Json::array({
        {{"id", "sample_request_1"},
         {"friendName", "Ada"},
         {"friendfbid", "100001"},
         {"header", {{"text", "Your friend joined!"}, {"color", colour(255, 255, 255)}}},
         {"rewardInfo", {{"img", rewardImage}, {"text", "5 gems"}, {"color", colour(120, 230, 120)}, {"items", Json::array()}}},
         {"text", "Ada accepted your invitation."}},
    });
}

// The whole string must match, closing slash included: "facebook/setToken" gives nullopt, which
// differs from an empty array of messages.
std::optional<Json> socialSampleCommand(const std::string& path) {
    if (path == "facebook/setToken/") return Json::array({message("facebook_popups", {{"popups", sampleFacebookPopups()}})});
    if (path == "facebook/getFinishedRequests/") {
        return Json::array(
            {message("finished_facebook_requests", {{"finishedRequests", sampleFinishedFacebookRequests()}})});
    }
    return std::nullopt;
}

}  // namespace devbackend
