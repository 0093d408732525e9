/*
 * Serves the booster commands by reading packs from the model and changing the player's account
 * JSON in place. A drawing handler makes its refusals first, then takes the token or gems, picks
 * the cards and records the draw where the pack keeps state; answerWithCards grants the cards
 * last. Offers keep their state under account["boosters"] and the older packs under
 * account["boosterPacks"], so one pack id can have two independent states. offerState and
 * packState create or renew these entries on access, so even building a list writes to the
 * account.
 */
#include "campaign_boosters.h"

#include <algorithm>
#include <vector>

#include "campaign_sets.h"
#include "command_support.h"

namespace devbackend::campaign {

namespace {

constexpr long long offerPeriodSeconds = 24 * 3600;
constexpr long long openPackSeconds = 3600;
constexpr int cardsPerPackEntry = 2;
const char* const tokenImage = "assets/gfx/hud/booster_token.png";

// The handlers take a null result as an unknown id and refuse before they touch the account, so no
// state entry is made for an id outside the model.
const Json* pack(const std::string& id) { return findById(model().at("boosterPacks"), id); }
long long packPrice(const Json& pack) { return static_cast<long long>(number(member(pack, "cost"), "amount")); }
int packCardCount(const Json& pack) { return static_cast<int>(number(pack, "cardCount")); }

// Checks and takes in one step: when the gems fall short it returns false and leaves the account
// as it was. A missing `gems` counts as 0. Call it after the other refusals, since nothing here
// gives gems back.
bool payGems(Json& account, long long price) {
    if (account.value("gems", 0LL) < price) return false;
    account["gems"] = account.value("gems", 0LL) - price;
    return true;
}

// Needs a pack with at least one card, because at() throws on an empty list. With 8 cards and a
// random value of 0.75 the index is 6.
std::string randomCard(const Json& pack) {
    const Json& cards = member(pack, "cards");
    const auto index = static_cast<std::size_t>(randomUnit() * static_cast<double>(cards.size()));
    // Holds the index at the last card should the product reach the list's size.
    return cards.at(std::min(index, cards.size() - 1)).get<std::string>();
}

// Grants the cards; the answer is the given message followed by any `new_cards` message.
Json answerWithCards(Json& account, const std::vector<std::string>& templates, const std::string& type, Json fields,
                     const char* cardsField, bool single = false) {
    Json granted = Json::array();
    // The caller has already built `fields`, so a booster record in it shows the account before
    // this grant but after the payment.
    Json unlocked = grantCards(account, templates, &granted);
    // A single draw carries the card's record itself, other draws an array of records.
    fields[cardsField] = single ? granted.at(0) : granted;
    Json answer = Json::array({message(type, std::move(fields))});
    for (Json& m : unlocked) answer.push_back(std::move(m));
    return answer;
}

// --- booster offers: one per pack and day; a new day brings the offer back unopened ---

Json& offerState(Json& account, const std::string& id) {
    Json& state = account["boosters"][id];
    // Whole days by integer division: at second 200000 the period is 2.
    const long long period = nowSeconds() / offerPeriodSeconds;
    // A fresh entry has no period; the default of -1 matches no day, so the state is filled in
    // below.
    if (number(state, "period", -1) != static_cast<double>(period)) {
        // A new player holds one token, for the first offer.
        const Json tokens = state.is_object() ? state["tokens"] : Json(id == "booster1" ? 1 : 0);
        // Tokens carry over into the new day, while the open flag and the drawn positions start
        // afresh.
        state = {{"period", period}, {"open", false}, {"openCards", Json::array()}, {"tokens", tokens}};
    }
    return state;
}

Json offer(const Json& pack, Json& account) {
    const std::string id = pack.at("id").get<std::string>();
    const Json& state = offerState(account, id);
    // The offer ends where the next period begins: period 2 gives 3 * 86400 = 259200.
    const long long ends = (state["period"].get<long long>() + 1) * offerPeriodSeconds;
    return {{"id", id},
            {"name", pack["name"]},
            {"open", state["open"]},
            {"openCards", state["openCards"]},
            {"cardCount", pack["cardCount"]},
            {"costs", {{"type", "gems"}, {"amount", packPrice(pack)}}},
            {"token", {{"amount", state["tokens"]}, {"img", tokenImage}}},
            {"preBoosterPack", false},
            {"boosterTimeout", ends},
            {"validTill", ends},
            {"img", ""}};
}

Json offerList(Json& account) {
    Json offers = Json::array();
    for (const Json& entry : model().at("boosterPacks")) offers.push_back(offer(entry, account));
    return Json::array({message("booster3", {{"boosters", offers}, {"banners", Json::array()}})});
}

Json openOffer(const std::string& id, const Json&, Json& account) {
    const Json* found = pack(id);
    if (!found) return refused("unknown booster " + id);
    // Opening costs nothing, and opening again on the same day keeps the cards already drawn. The
    // flag is set before offer() builds the answer, so the record shows it.
    offerState(account, id)["open"] = true;
    return Json::array({message("booster3_open", {{"booster", offer(*found, account)}})});
}

Json discardOffer(const std::string& id, const Json&, Json& account) {
    const Json* found = pack(id);
    if (!found) return refused("unknown booster " + id);
    // Tokens stay untouched. Once reopened on the same day, every position can be drawn again.
    Json& state = offerState(account, id);
    state["open"] = false;
    state["openCards"] = Json::array();
    return Json::array({message("booster3_discard", {{"booster", offer(*found, account)}})});
}

// A draw at a position of the opened offer, paid with one token or the offer's gem price.
Json drawFromOffer(const std::string& id, const Json& body, Json& account) {
    const Json* found = pack(id);
    if (!found) return refused("unknown booster " + id);
    Json& state = offerState(account, id);
    const Json& position = member(body, "position");
    // offerState has applied a day change by now, so an offer opened yesterday is refused here
    // until it is opened again.
    if (state["open"] != true) return refused("booster " + id + " is not open");
    // Positions count from 1: a pack of 5 cards takes 1 to 5. The type test comes first because
    // get() throws on a non-number; 3.0 is refused as well.
    if (!position.is_number_integer() || position.get<long long>() < 1 || position.get<long long>() > packCardCount(*found)) {
        return refused("no draw position in booster " + id);
    }
    for (const Json& drawn : state["openCards"]) {
        if (drawn["position"] == position) return refused("position already drawn in booster " + id);
    }
    // Any payment type other than "token" is charged in gems.
    if (member(body, "paymentType") == "token") {
        if (state["tokens"].get<long long>() < 1) return refused("no booster token for " + id);
        state["tokens"] = state["tokens"].get<long long>() - 1;
    } else if (!payGems(account, packPrice(*found))) {
        return refused("not enough gems for booster " + id);
    }
    const std::string card = randomCard(*found);
    // Recorded before the answer is built, so that offer() already lists this card and position.
    state["openCards"].push_back({{"position", position}, {"card_template_id", card}});
    return answerWithCards(account, {card}, "booster3_draw",
                           {{"booster", offer(*found, account)}, {"drawnPosition", position}}, "card", true);
}

// --- older booster packs: the last pack of the model is dynamic, the others static ---

bool isDynamic(const Json& pack) { return pack.at("id") == model().at("boosterPacks").back().at("id"); }

Json& packState(Json& account, const Json& pack) {
    Json& state = account["boosterPacks"][pack.at("id").get<std::string>()];
    // These packs have no daily renewal; a validTill of 0 reads as not open.
    if (!state.is_object()) state = {{"active", false}, {"validTill", 0}, {"draws", Json::object()}};
    return state;
}

// The time decides as well as the flag, so a pack closes by itself at validTill although `active`
// is still stored as true.
bool isOpened(const Json& state) { return state["active"] == true && state["validTill"].get<long long>() > nowSeconds(); }

Json packRecord(const Json& pack, Json& account) {
    const Json& state = packState(account, pack);
    Json cards = Json::array();
    for (const Json& card : pack["cards"]) {
        cards.push_back({{"card", card}, {"count", cardsPerPackEntry}, {"draws", state["draws"].value(card.get<std::string>(), 0)}});
    }
    return {{"id", pack["id"]},
            {"name", pack["name"]},
            {"statefull", isDynamic(pack)},
            {"active", isOpened(state)},
            {"validTill", state["validTill"]},
            {"open", {{"gems", packPrice(pack)}}},
            {"draw", {{"gems", (packPrice(pack) + 1) / 2}}},
            {"cardlist", cards},
            {"teaserImage", ""},
            {"boosterImage", ""}};
}

Json packList(Json& account) {
    Json packs = Json::array();
    for (const Json& entry : model().at("boosterPacks")) packs.push_back(packRecord(entry, account));
    return Json::array({message("boosters", {{"boosters", packs}, {"banners", Json::array()}})});
}

Json drawStatic(const std::string& id, const Json&, Json& account) {
    const Json* found = pack(id);
    if (!found || isDynamic(*found)) return refused("no static booster pack " + id);
    if (!payGems(account, packPrice(*found))) return refused("not enough gems for booster pack " + id);
    std::vector<std::string> cards;
    // Each card is drawn from the full list, so one card can come up several times.
    for (int i = 0; i < packCardCount(*found); ++i) cards.push_back(randomCard(*found));
    return answerWithCards(account, cards, "booster_static", {{"booster", packRecord(*found, account)}}, "draws");
}

// Opens the dynamic pack (when it is not open) and draws one of the cards left in it.
Json drawDynamic(const std::string& id, const Json&, Json& account) {
    const Json* found = pack(id);
    if (!found || !isDynamic(*found)) return refused("no dynamic booster pack " + id);
    Json& state = packState(account, *found);
    const bool opened = isOpened(state);
    // A closed or expired pack starts again with no draws, which brings all its copies back.
    Json draws = opened ? state["draws"] : Json::object();
    std::vector<std::string> left;
    for (const Json& card : (*found)["cards"]) {
        const std::string tmpl = card.get<std::string>();
        // One entry for each copy left: an untouched card goes in twice and is twice as likely as
        // one already drawn once.
        for (int i = draws.value(tmpl, 0); i < cardsPerPackEntry; ++i) left.push_back(tmpl);
    }
    // Tested before the payment, so an emptied pack takes no gems.
    if (left.empty()) return refused("booster pack " + id + " is empty");
    // The opening draw costs the full price and later ones half, rounded up: 25 gems, then 13.
    if (!payGems(account, opened ? (packPrice(*found) + 1) / 2 : packPrice(*found))) {
        return refused("not enough gems for booster pack " + id);
    }
    const auto index = std::min(static_cast<std::size_t>(randomUnit() * static_cast<double>(left.size())), left.size() - 1);
    const std::string card = left[index];
    draws[card] = draws.value(card, 0) + 1;
    state["draws"] = draws;
    // The hour runs from the opening draw; later draws do not extend it.
    if (!opened) {
        state["active"] = true;
        state["validTill"] = nowSeconds() + openPackSeconds;
    }
    return answerWithCards(account, {card}, "booster_dynamic", {{"booster", packRecord(*found, account)}}, "draws");
}

Json discardPack(const std::string& id, const Json&, Json& account) {
    const Json* found = pack(id);
    if (!found || !isDynamic(*found)) return refused("no dynamic booster pack " + id);
    // Forgets the draw counts too, so the next draw opens a full pack at the full price.
    packState(account, *found) = {{"active", false}, {"validTill", 0}, {"draws", Json::object()}};
    return Json::array({message("booster_discard", {{"booster", packRecord(*found, account)}})});
}

// "booster/<id>/draw/": the pack's card count of cards for its price.
Json drawPack(const std::string& id, const Json&, Json& account) {
    // Takes static and dynamic packs alike and leaves their stored state alone.
    const Json* found = pack(id);
    if (!found) return refused("unknown booster pack " + id);
    if (!payGems(account, packPrice(*found))) return refused("not enough gems for booster pack " + id);
    std::vector<std::string> cards;
    for (int i = 0; i < packCardCount(*found); ++i) cards.push_back(randomCard(*found));
    return answerWithCards(account, cards, "booster_cards", {{"booster", id}}, "cards");
}

}  // namespace

std::optional<Json> boosterCommand(const std::string& path, const Json& body, Json& account) {
    if (path == "booster3/") return offerList(account);
    if (path == "booster2/") return packList(account);
    // The handlers share one signature to fit this table, which is why some leave the body
    // unnamed.
    return route({{"booster3/", "/open", openOffer},
                  {"booster3/", "/draw", drawFromOffer},
                  {"booster3/", "/discard", discardOffer},
                  {"booster2/", "/drawStatic", drawStatic},
                  {"booster2/", "/draw", drawDynamic},
                  {"booster2/", "/discard", discardPack},
                  {"booster/", "/draw/", drawPack}},
                 path, body, account);
}

}  // namespace devbackend::campaign
