// The command catalogue: one request function per backend command, each with its path and
// fields. Answers arrive as messages (see server.cpp), never as return values.
#include "build_flags.h"
#include "qvlib/logging/logger.h"
#include "qvlib/native/url.h"
#include "server/rcdata.h"
#include "server/server.h"

namespace server {

namespace {

// An argument inserted into a path as one segment: ids from backend data may hold "/", "?" or
// "%", so the text is percent-encoded (letters, digits, "_" and "-" stay as they are).
std::string part(const Value& value) { return qvlib::native::url::encode(qvlib::logging::textForm(value)); }

// The five slots as c1 .. c5; an empty slot is left out.
Value slotFields(const Value& cardIds) {
    // The field number is the slot, not a running count: [7, null, 9] gives c1 = 7 and c3 = 9.
    // Entries past the fifth are ignored, and a value that is no list gives an empty object.
    Value fields = Value::object();
    if (!cardIds.is_array()) return fields;
    for (std::size_t i = 0; i < 5 && i < cardIds.size(); ++i) {
        if (!cardIds[i].is_null()) fields["c" + std::to_string(i + 1)] = cardIds[i];
    }
    return fields;
}

// The five slots as a record keyed by slot number ("1" to "5"): an empty slot is left out and
// every other slot keeps its position.
Value fiveSlots(const Value& slots) {
    // [7, null, 9] gives "1": 7 and "3": 9, so the gap at slot 2 can still be read from the keys.
    // A value that is no list gives an empty record.
    Value record = Value::object();
    for (std::size_t i = 0; i < 5 && slots.is_array() && i < slots.size(); ++i) {
        if (!slots[i].is_null()) record[std::to_string(i + 1)] = slots[i];
    }
    return record;
}

// A record as JSON text, without its absent members.
std::string jsonText(Value record) {
    // The record is a copy, so the caller's value keeps its nulls. Only the top level is stripped:
    // a null inside a nested record stays. A value that is no object is written as it is, so a
    // null argument becomes the text null.
    if (record.is_object()) {
        // erase returns the iterator behind the removed member, so the loop advances by itself
        // only past a member it keeps.
        for (auto it = record.begin(); it != record.end();) it = it->is_null() ? record.erase(it) : std::next(it);
    }
    // The text in the record must be valid UTF-8, as dump throws otherwise.
    return record.dump();
}

// The one place that knows the field name under which the facebook requests send their token.
Value facebookFields(const std::string& token) { return {{"qv_facebook_token", token}}; }

}  // namespace

// --- account, session and content ---
void ServerInterface::isMaintenanceMode() { request("maintenance"); }
void ServerInterface::requestMetadataModel() { request("model/"); }

// --- user record, player state and analytics ---
void ServerInterface::requestUserData(const std::string& id) { request("user/" + id); }
// The empty fields stand here so that the third argument can be given; no other request in this
// catalogue sets it.
void ServerInterface::requestUserBasicInfo(const std::string& id) { request("user/" + id + "/basicInfo", {}, true); }
void ServerInterface::requestDices() { request("user/me/dices"); }
void ServerInterface::setName(const std::string& name) { request("user/me/setName", {{"name", name}}); }
void ServerInterface::useInventoryItem(const std::string& item) { request("user/me/inventory/" + item + "/use"); }
// The parameters come as stamina, mana, hp, while the fields are matched by name. All three are of
// one type, so the compiler does not notice values passed in the wrong order. The Sequence
// returned is what request gives for the sent command, not the outcome of the level-up.
Sequence ServerInterface::levelUp(const Value& stamina, const Value& mana, const Value& hp) {
    return request("user/me/levelup2/", {{"mana", mana}, {"stamina", stamina}, {"hp", hp}});
}
Sequence ServerInterface::requestLevelUp() { return request("user/me/checklevelup/"); }
void ServerInterface::setTutorialState(const Value& state) {
    // The whole state travels as JSON text in a single field. Members that are null at its top
    // level are removed first, so sending null is no way to tell the backend to clear one.
    request("user/me/setTutorial", {{"tutorial", jsonText(state)}});
}
Sequence ServerInterface::setNotifications(const Value& value) {
    return request("user/me/setNotifications", {{"value", value}});
}
void ServerInterface::requestAchievements() { request("achievements/resend"); }
Sequence ServerInterface::requestClientStateStore() { return request("clientstore"); }
// The key selects the entry through the path. The data is handed to request as a value, not as
// JSON text, and no null members are taken out of it here.
Sequence ServerInterface::setClientStateStore(const std::string& key, const Value& data) {
    return request("clientstore/" + key, {{"data", data}});
}
void ServerInterface::sendTrackingEvent(const std::string& name, const Value& data) {
    // The event name is part of the path and the data goes along as text. An event without data,
    // given as null, still has the field, holding the text null.
    request("user/me/trackevent/" + name, {{"data", jsonText(data)}});
}
void ServerInterface::requestFeedbackUrl(const std::string& device, const std::string& os) {
    request("user/me/feedback", {{"device", device}, {"os", os}});
}

// --- cards, decks and card sets ---
void ServerInterface::requestUserCards() { request("user/me/cards/"); }
void ServerInterface::requestUserDecks() { request("user/me/decks/"); }
void ServerInterface::updateUserDeck(const Value& deckId, const Value& cardIds) {
    // The second request names only the deck and carries no cards, so the update with the new
    // slots has to be queued before it.
    request("user/me/deck/" + part(deckId) + "/update/", slotFields(cardIds));
    request("user/me/deck/" + part(deckId) + "/setdefense/");
}
void ServerInterface::enhanceCard(const Value& cardId, const Value& sacrificedCards, const Value& money,
                                  const Value& gems) {
    // The backend path takes one field, enhancedata, that holds the record as text. A price given
    // as null is left out of it: with money 50 and gems null, only money is in the record.
    request("cards3/enhance", {{"enhancedata", jsonText({{"enhanceCard", cardId},
                                                         {"sacrificedCards", sacrificedCards},
                                                         {"money", money},
                                                         {"gems", gems}})}});
}
// The prefix is cards2 here but cards3 in enhanceCard. The prefixes are part of the backend's
// paths, so they cannot be made uniform on this side alone.
void ServerInterface::fusecard(const Value& first, const Value& second, const Value& money, const Value& gems) {
    // Value::array forces a list, where a bare brace list may be read as an object if its elements
    // look like pairs of key and value. The list is nested, so jsonText would leave a null card in
    // it.
    request("cards2/fuse",
            {{"fusedata", jsonText({{"cards", Value::array({first, second})}, {"money", money}, {"gems", gems}})}});
}
Sequence ServerInterface::sellCard(const Value& cardId, const Value& coins) {
    return request("cards3/" + part(cardId) + "/sell", {{"coins", coins}});
}
// Addressed by template id, while sellCard takes a card id. Both are plain values, so a mix-up
// compiles and shows only in the answer.
Sequence ServerInterface::destroyCardPieces(const Value& templateId) {
    return request("cards/" + part(templateId) + "/destroy");
}
Sequence ServerInterface::assembleCardPieces(const Value& templateId, const Value& gems, const Value& tmpId,
                                             const Value& context) {
    // These are separate fields and do not pass through jsonText, so an argument that is null
    // reaches request as a null member.
    return request("cards2/" + part(templateId) + "/assemble", {{"gems", gems}, {"tmpId", tmpId}, {"context", context}});
}
void ServerInterface::buyCardPiece(const Value& gems) { request("cards/buyCardPiece", {{"gems", gems}}); }
void ServerInterface::requestSets() { request("sets/"); }
Sequence ServerInterface::getRewardForSetId(const Value& setId) { return request("sets/" + part(setId) + "/getReward"); }

// --- quests ---
void ServerInterface::requestQuestStatus() { request("quest2/status/"); }
// The quest is named in the path alone; the record holds the five results of the clicks. A click
// without a reward passes null, and the member is then absent from the text.
Sequence ServerInterface::sendQuestClick(const Value& questId, const Value& clicks, const Value& stamina,
                                         const Value& xp, const Value& clickmoney, const Value& reward) {
    return request("quest2/" + part(questId) + "/click",
                   {{"questdata", jsonText({{"clicks", clicks},
                                            {"stamina", stamina},
                                            {"xp", xp},
                                            {"clickmoney", clickmoney},
                                            {"reward", reward}})}});
}
void ServerInterface::requestBossDeck(const Value& questId) { request("quest3/" + part(questId) + "/getBoss"); }
// jsonText does not look into nested records, so the empty slots of both decks are taken out by
// fiveSlots beforehand. A deck [3, null, 8] arrives with the keys "1" and "3", which keeps the
// positions of the fight.
Sequence ServerInterface::sendQuestFight(const Value& questId, const Value& bossCards, const Value& playerCards,
                                         const Value& result) {
    return request("quest3/" + part(questId) + "/fight",
                   {{"questdata", jsonText({{"bossdeck", fiveSlots(bossCards)},
                                            {"playerdeck", fiveSlots(playerCards)},
                                            {"result", result}})}});
}
void ServerInterface::resetBossFight(const Value& questId, const Value& gems) {
    request("quest/" + part(questId) + "/reset", {{"gems", gems}});
}

// --- arena, fights and leagues ---
void ServerInterface::requestEnemies() { request("pvp/enemies/"); }
// The segment behind pvp/enemies/ is a template id here, but an enemy id in the rematch request.
void ServerInterface::requestCardPieceEnemy(const Value& templateId) { request("pvp/enemies/" + part(templateId)); }
void ServerInterface::rematchCardPieceEnemy(const Value& enemyId, const Value& gems) {
    request("pvp/enemies/" + part(enemyId) + "/rematch", {{"gems", gems}});
}
void ServerInterface::requestHistory() { request("pvp/history/"); }
Sequence ServerInterface::sendDoFight(const Value& enemyId, const Value& cards, bool autodeck, const Value& piece) {
    // slotFields gives an object even when no cards are passed, so the members below can be added
    // in any case.
    Value fields = slotFields(cards);
    // Sent as the words true and false, not as a JSON boolean. Cards [4, null, 6] with autodeck
    // off and no piece give c1 = 4, c3 = 6 and autodeck = "false".
    fields["autodeck"] = autodeck ? "true" : "false";
    // The field is absent, rather than null, in a fight that is not about a piece.
    if (!piece.is_null()) fields["piece"] = piece;
    return request("pvp2/" + part(enemyId) + "/fight", std::move(fields));
}
void ServerInterface::requestFightReplay(const Value& fightId) { request("pvp/replay/" + part(fightId)); }
Sequence ServerInterface::requestLeague() { return request("league"); }
void ServerInterface::requestLeagueInfo() { request("leagueInfo"); }
Sequence ServerInterface::requestLeagueRules() { return request("leagueRules"); }
// Uses the same c1 to c5 fields as sendDoFight but has neither autodeck nor piece, so the cards
// must be given by the caller.
Sequence ServerInterface::sendDoLeagueFight(const Value& enemyId, const Value& cards) {
    return request("league/" + part(enemyId) + "/fight", slotFields(cards));
}
void ServerInterface::requestLeaderboard(const Value& first, const Value& second) {
    // Each value is encoded on its own: a slash inside the first cannot be taken for the separator
    // between the two segments.
    request("leaderboard/" + part(first) + "/" + part(second));
}
// Decks and hit points go out in the shape the caller gives them, without fiveSlots. They sit one
// level down, so a null hp stays in the text as null.
void ServerInterface::simulateFight(const Value& deck1, const Value& hp1, const Value& deck2, const Value& hp2) {
    request("fight/simulate",
            {{"fightData", jsonText({{"p1", {{"deck", deck1}, {"hp", hp1}}}, {"p2", {{"deck", deck2}, {"hp", hp2}}}})}});
}

// --- boosters ---
void ServerInterface::requestBoosters() { request("booster2/"); }
void ServerInterface::drawStaticBooster(const Value& id) { request("booster2/" + part(id) + "/drawStatic"); }
void ServerInterface::drawDynamicBooster(const Value& id) { request("booster2/" + part(id) + "/draw"); }
void ServerInterface::discardBooster(const Value& id) { request("booster2/" + part(id) + "/discard"); }
void ServerInterface::requestBoosters3() { request("booster3/"); }
void ServerInterface::openBoosters3(const Value& id) { request("booster3/" + part(id) + "/open"); }
void ServerInterface::discardBooster3(const Value& id) { request("booster3/" + part(id) + "/discard"); }
// Anything but an object, null included, is replaced by an empty object, so a caller with nothing
// to add may pass null.
void ServerInterface::drawCardFromBooster3(const Value& id, const Value& fields) {
    request("booster3/" + part(id) + "/draw", fields.is_object() ? fields : Value::object());
}
void ServerInterface::requestBoosterPack(const Value& id) { request("booster/" + part(id) + "/draw/"); }

// --- shop, promotions and server-driven layouts ---
void ServerInterface::buyItem(const Value& itemId) { request("shop/" + part(itemId) + "/buy"); }
void ServerInterface::buyIngameItem(const Value& itemId) { request("shop2/" + part(itemId) + "/buy"); }
// Builds the record that both shop requests send as text. It returns nullopt until user data with
// a numeric level is there, so callers must test the result before use. An unknown user id or
// tracking session does not stop it; these go in as null.
std::optional<Value> ServerInterface::clientInfoRecord(const Value& pid, const Value& receipt, const Value& version,
                                                      const Value& shopItemId, const Value& signature) const {
    const Value level = userData_ ? userData_->value("level", Value()) : Value();
    if (!level.is_number()) return std::nullopt;
    // Designated initializers have to follow the order in which the struct declares its members,
    // so a new one must be put at its declared place.
    return rcdata::create({.pid = pid,
                           .receipt = receipt,
                           .version = version,
                           .key = build_flags::shopRequestKey,
                           .uid = userId_ ? Value(*userId_) : Value(),
                           .sandbox = !build_flags::release,
                           .usergroup = Value(),
                           .clientinfo = {{"userid", userId_ ? Value(*userId_) : Value()}},
                           .userlevel = level,
                           .sessionid = trackingSession_ ? Value(*trackingSession_) : Value(),
                           .shopitemid = shopItemId,
                           .googlesignature = signature});
}
void ServerInterface::requestShopInfo() {
    // No purchase is involved: product and receipt are empty texts, and the shop item and
    // signature are null. The version also differs from the "1.0" that verifyPurchase sends.
    const auto record = clientInfoRecord("", "", "0.0", Value(), Value());
    if (!record) {
        qvlib::logging::getLogger("SERVER").error("Shop info needs the player's level; not requested");
        return;
    }
    request("user/me/getshopinfo/", {{"shopinfo", record->dump()}});
}
void ServerInterface::verifyPurchase(const Value& productId, const Value& receipt, const Value& signature) {
    // The product id is passed twice, as pid and as shop item id. The arguments are alike in type,
    // so keep to the order pid, receipt, version, shop item, signature.
    const auto record = clientInfoRecord(productId, receipt, "1.0", productId, signature);
    // The user record must have arrived before a purchase is verified. Until then no request is
    // made, and the log entry is the only trace, as the method returns nothing.
    if (!record) {
        qvlib::logging::getLogger("SERVER").error("A purchase needs the player's level; the receipt was not sent");
        return;
    }
    request("user/me/verifypurchase/", {{"purchase", record->dump()}});
}
void ServerInterface::requestPromotions() { request("promotions"); }
void ServerInterface::sendLoaAck(const Value& layoutId, const Value& actionId) {
    // The layout goes into the path, encoded, and the action chosen in it into a field.
    request("user/me/loaAck/" + part(layoutId), {{"actionId", actionId}});
}
void ServerInterface::retrieveLoaDefinitionList() { request("loa"); }
void ServerInterface::retrieveLoaDefinition(const Value& id) { request("loa/" + part(id)); }

// --- social network ---
void ServerInterface::sendFacebookDisplayedEvent(const Value& popupId) { request("facebook/markPopup/" + part(popupId)); }
// The token is sent as given, even when it is empty; requestFacebookRequestList is the one request
// that leaves out the field.
Sequence ServerInterface::sendFacebookAccessToken(const std::string& token) {
    return request("facebook/setToken/", facebookFields(token));
}
Sequence ServerInterface::requestFacebookFriendStatus(const std::string& token) {
    return request("facebook/friendStatus/", facebookFields(token));
}
Sequence ServerInterface::requestFinishesdFacebookRequests(const std::string& token) {
    return request("facebook/getFinishedRequests/", facebookFields(token));
}
Sequence ServerInterface::requestFacebookRequestList(const std::string& token) {
    // Asked also without a token, then without the field.
    return request("facebook/getRequestList", token.empty() ? Value::object() : facebookFields(token));
}
// The request id is part of the path, while the token stays in the fields as in the other calls.
Sequence ServerInterface::sendFacebookGetReward(const std::string& token, const Value& requestId) {
    return request("facebook/getReward/" + part(requestId), facebookFields(token));
}
Sequence ServerInterface::sendStoreFriendInvite(const std::string& token) {
    return request("facebook/storeFriendInvite", facebookFields(token));
}

// --- debug builds only ---
void ServerInterface::debugCommand(const std::string& path, Value fields) {
    // The condition is fixed at compile time, so in a release build the commands below do nothing
    // and report nothing. A new debug command has to go through here, not straight to request, to
    // get the same treatment.
    if constexpr (!build_flags::release) request(path, std::move(fields));
}
void ServerInterface::cheatCoins(const Value& amount) { debugCommand("user/me/cheatCoins/", {{"amount", amount}}); }
void ServerInterface::cheatGems(const Value& amount) { debugCommand("user/me/cheatPremium/", {{"amount", amount}}); }
void ServerInterface::cheatTokens(const Value& amount) {
    // Without an amount the field is left out altogether, whereas cheatCoins and cheatGems send
    // whatever value they are given.
    debugCommand("user/me/cheatTokens/", amount.is_null() ? Value::object() : Value{{"amount", amount}});
}
void ServerInterface::cheatXp() { debugCommand("user/me/cheatXp/"); }
void ServerInterface::cheatCards() { debugCommand("user/me/cheatCards"); }
void ServerInterface::submitCheatCode(const std::string& code) {
    // An empty code would ask for the bare path "cheat/", so it is dropped.
    if (!code.empty()) debugCommand("cheat/" + code);
}

}  // namespace server
