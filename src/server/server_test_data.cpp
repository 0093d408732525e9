/*
 * Builds one fixed record of sample messages and game records, taking no input and keeping no
 * state between calls. Small helpers make the repeating shapes: a colour, a reward block that uses
 * the colour, a run of cards, and a friend's gift request built on the reward block. `get`
 * assembles them under its keys. The same friends and request ids recur in several entries, so a
 * change to one of them has to be carried through the others.
 */
#include "server/server_test_data.h"

#include <string>

namespace server::server_test_data {

namespace {

Value color(int r, int g, int b) { return {{"r", r}, {"g", g}, {"b", b}}; }

// `type` names both the picture file and the item, so "ManaPotion" gives the picture
// ManaPotion.png and an item of that type. `items` is a list even though it holds a single entry.
Value rewardInfo(const char* type, int amount, const char* text) {
    return {{"color", color(255, 214, 90)},
            {"img", "remoteAsset://127.0.0.1/assets/rewards/" + std::string(type) + ".png?w=64&h=64"},
            {"text", text},
            {"items", Value::array({{{"type", type}, {"amount", amount}}})}};
}

// Makes `count` cards numbered from `first`, the leading `unlocked` of them open: setCards(1, 8,
// 3) gives ct1 to ct8 with ct1 to ct3 unlocked, and setCards(9, 5, 5) gives ct9 to ct13, all
// unlocked.
Value setCards(int first, int count, int unlocked) {
    Value cards = Value::array();
    for (int n = first; n < first + count; ++n)
        cards.push_back({{"templateId", "ct" + std::to_string(n)}, {"unlocked", n - first < unlocked}});
    return cards;
}

Value request(const char* state, const char* id, const char* friendName, const char* friendId, const char* type) {
    return {{"state", state},
            {"friendName", friendName},
            {"id", id},
            {"text", std::string(friendName) + " sent you a gift"},
            {"rewardInfo", rewardInfo(type, 1, "1 potion")},
            {"friendfbid", friendId}};
}

}  // namespace

Value get() {
    Value finished = request("finished", "req-1", "Mira", "100004", "ManaPotion");
    // The finished entry starts as the same req-1 request that heads the request list below, then
    // loses its state and gains a type and a header, so it has the form of a reward message.
    finished.erase("state");
    finished["_type"] = "facebook_reward";
    finished["header"] = {{"color", color(250, 240, 200)}, {"text", "A gift for you"}};
    return {
        {"promoPopup",
         {{"id", "popup-starter"},
          {"popupImage", "remoteAsset://127.0.0.1/assets/banners/starter_offer.png?w=280&h=360"},
          {"promoPackage", "gems_pack_1"},
          {"title", "Starter offer"},
          {"cost", {{"amount", 50}, {"currency", "gems"}}},
          {"promoId", "promo-starter"},
          {"triggerPoint", "after_first_boss"}}},
        {"sets",
         Value::array({{{"name", "Forest folk"},
                        {"id", "set1"},
                        {"reward", {{"txt", "500 coins"}, {"rewardImg", "assets/gfx/hud/rewardcards/card_money01.png"}}},
                        {"cards", setCards(1, 8, 3)}},
                       {{"name", "Mountain guard"},
                        {"id", "set2"},
                        {"reward", {{"txt", "20 gems"}, {"rewardImg", "assets/gfx/hud/rewardcards/card_gem01.png"}}},
                        {"cards", setCards(9, 5, 5)}}})},
        {"facebook_friend_queststatus",
         {{"_type", "facebook_friend_queststatus"},
          {"friends",
           {{"q1_3", {{"fbId", "100001"}, {"id", "5f1a2b3c4d5e6f7a8b9c0d1e"}, {"name", "Tarik"}}},
            {"q2_1", {{"fbId", "100002"}, {"id", "5f1a2b3c4d5e6f7a8b9c0d1f"}, {"name", "Ilse"}}}}}}},
        {"facebook_error",
         {{"_type", "facebook_error"},
          {"error", "account_already_binded"},
          {"params", {{"accountName", "mira.sample"}}}}},
        {"facebook_reward",
         {{"_type", "facebook_reward"}, {"reward", {{"type", "StaminaPotion"}, {"amount", 2}}}, {"id", 7}}},
        {"finished_facebook_requests", Value::array({finished})},
        {"facebook_request_list",
         {{"_type", "facebook_request_list"},
          {"requestList", Value::array({request("finished", "req-1", "Mira", "100004", "ManaPotion"),
                                        request("pending", "req-2", "Tarik", "100001", "StaminaPotion"),
                                        request("pending", "req-3", "Ilse", "100002", "ManaPotion")})}}},
    };
}

}  // namespace server::server_test_data
