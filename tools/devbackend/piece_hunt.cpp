/*
 * Both hunt commands look up the template, set the index that the account keeps for it and build
 * their answer from that index through huntAnswer. The index only steers which opponent is named;
 * wonHuntPiece does not read it, so a win against any of the holders gives the piece, whichever
 * one the hunt named last.
 */
#include "piece_hunt.h"

#include <algorithm>
#include <array>

#include "card_routes.h"
#include "command_support.h"
#include "pvp_routes.h"

namespace devbackend {

namespace {

using Json = nlohmann::json;

// The order here is the order of the hunt, since the stored index selects from it. wonHuntPiece
// searches the same list, so a change affects both.
const std::array<const char*, 3> holders = {pvp::weakId, pvp::equalId, pvp::strongId};
constexpr const char* lastStage = "ES4";

const Json* huntedTemplate(const std::string& templateId) { return findById(model().at("card_templates"), templateId); }

bool heldByOpponents(const Json& tmpl) { return tmpl.value("evolutionLevel", "") != lastStage; }

// The answer naming the holder at `index` (none when no one holds the piece).
Json huntAnswer(const std::string& templateId, const Json& tmpl, std::size_t index) {
    // Stays empty when the card is at its last stage or when arenaEnemy returns nothing for the
    // holder; `nextEnemy` is then false as well.
    Json enemies = Json::array();
    if (heldByOpponents(tmpl))
        if (auto enemy = arenaEnemy(holders[index % holders.size()])) enemies.push_back(std::move(*enemy));
    return Json::array({message("enemy_by_piece",
                                {{"enemies", enemies}, {"nextEnemy", enemies.size() == 1 && holders.size() > 1}, {"piece", templateId}})});
}

// Returns a reference into the account, so what the callers assign to it is stored at once. The
// plain 0 that hunt writes is a signed number, fails the unsigned test on the next call and is
// simply set to 0 again.
Json& huntIndex(Json& account, const std::string& templateId) {
    Json& hunts = account["pieceHunt"];
    if (!hunts.is_object()) hunts = Json::object();
    Json& index = hunts[templateId];
    if (!index.is_number_unsigned()) index = 0;
    return index;
}

Json hunt(const std::string& templateId, const Json&, Json& account) {
    const Json* tmpl = huntedTemplate(templateId);
    if (!tmpl) return refused("no card template " + templateId + " to hunt a piece of");
    Json& index = huntIndex(account, templateId);
    // A new hunt goes back to the first holder, even after rematches.
    index = 0;
    return huntAnswer(templateId, *tmpl, 0);
}

Json rematch(const std::string& templateId, const Json&, Json& account) {
    const Json* tmpl = huntedTemplate(templateId);
    if (!tmpl) return refused("no card template " + templateId + " to hunt a piece of");
    const auto cost = static_cast<long long>(number(model().at("fightConfig"), "rematchCost"));
    const auto gems = static_cast<long long>(number(account, "gems"));
    // Both refusals come before the gems are taken, so a refused rematch changes neither the gems
    // nor the index.
    if (gems < cost) return refused("a new opponent costs " + std::to_string(cost) + " gems");
    account["gems"] = gems - cost;
    Json& index = huntIndex(account, templateId);
    // With three holders, index 0 moves to 1, and index 2 gives (2 + 1) % 3 = 0, the first again.
    index = (index.get<std::size_t>() + 1) % holders.size();
    return huntAnswer(templateId, *tmpl, index.get<std::size_t>());
}

}  // namespace

std::optional<Json> pieceHuntCommand(const std::string& path, const Json& body, Json& account) {
    return route({{"pvp/enemies/", "/rematch", rematch}, {"pvp/enemies/", "", hunt}}, path, body, account);
}

// The piece is named by the fight's body, so template, stage and opponent are all checked here
// before the account is touched, without relying on an earlier hunt.
std::optional<Json> wonHuntPiece(const Json& body, const std::string& opponentId, Json& account) {
    const std::string templateId = idText(member(body, "piece"));
    if (templateId.empty()) return std::nullopt;
    const Json* tmpl = huntedTemplate(templateId);
    if (!tmpl || !heldByOpponents(*tmpl)) return std::nullopt;
    if (std::find(holders.begin(), holders.end(), opponentId) == holders.end()) return std::nullopt;
    addCardPiece(account, templateId);
    return Json{{"type", "Cardpiece"}, {"amount", 1}, {"card", templateId}, {"animation", "reward_get_card"}};
}

}  // namespace devbackend
