/*
 * Dispatches the player-state commands by path and works directly on the account record it is
 * given. Client state is kept as the JSON text the client sent, while the tutorial is parsed and
 * kept as a JSON value. Input that fails a check is refused before anything is written under its
 * key. The random numbers come from one generator shared by all calls.
 */
#include "player_routes.h"

#include "messages.h"
#include <random>

namespace devbackend {

namespace {

using Json = nlohmann::json;

constexpr int dicesPerAnswer = 50;
constexpr std::size_t maxClientStateKeys = 256;
constexpr std::size_t maxClientStateBytes = 16 * 1024;

Json dices() { return Json::array({message("dices", {{"dices", drawDices()}})}); }

// Stores the JSON text under the key; the text "null" removes it.
Json setClientState(const std::string& key, const Json& body, Json& account) {
    const Json& data = body.value("data", Json());
    // `data` has to be a string that itself contains JSON. Its size, at most 16384 bytes, is
    // tested before the text is parsed, and a missing `data` is null and fails the string test.
    if (key.empty() || !data.is_string() || data.get_ref<const std::string&>().size() > maxClientStateBytes ||
        !Json::accept(data.get<std::string>())) {
        return refused();
    }
    Json& state = account["clientState"];
    if (!state.is_object()) state = Json::object();
    // The text "null" is valid JSON and so passes the checks above. Erasing a key that is not
    // there also counts as success.
    if (data == "null") {
        state.erase(key);
    } else {
        // The limit applies to new keys only: with 256 stored, an existing key can still be
        // overwritten, but a 257th is refused.
        if (!state.contains(key) && state.size() >= maxClientStateKeys) return refused();
        state[key] = data;
    }
    return success();
}

}  // namespace

Json drawDices() {
    // Seeded once per process; later calls continue the same sequence instead of starting it
    // again.
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_real_distribution<double> draw(0.0, 1.0);
    Json numbers = Json::array();
    for (int i = 0; i < dicesPerAnswer; ++i) numbers.push_back(draw(generator));
    return numbers;
}

// Fills the names in playerFields except "tutorialv2", which setTutorial adds. Inventory items are
// objects with a `count`, the shape that the promotion rewards add to.
Json newPlayer() {
    return {{"level", 1},
            {"xp", 0},
            {"attributePoints", 0},
            {"hp", 50},
            {"stamina", 25},
            {"maxStamina", 25},
            {"mana", 10},
            {"maxMana", 10},
            {"coins", 500},
            {"gems", 20},
            {"inventory", {{"stamina_potion", {{"count", 1}}}, {"mana_potion", {{"count", 1}}}}},
            {"cardPieces", Json::object()},
            {"pvp", {{"matchesWon", 0}, {"matchesLost", 0}}},
            {"knownCards", Json::array()},
            // Deck slots 4 and 5 open later; the first three and card pieces are open at once.
            {"unlockedFeatures",
             {{"landing_page", true}, {"cardslot1", true}, {"cardslot2", true}, {"cardslot3", true}, {"cardpieces", true}}},
            {"enhanceCount", 0},
            {"evolveCount", 0},
            {"questsCompleted", 0},
            {"cardpoolSize", 100},
            {"renameable", true},
            {"portrait", ""}};
}

std::optional<Json> playerCommand(const std::string& path, const Json& body, Json& account) {
    if (path == "user/me/dices") return dices();
    // Matched without a slash, this reads the whole store; an account that has none yet gets an
    // empty object.
    if (path == "clientstore") {
        return Json::array({message("client_state_store", {{"state", account.value("clientState", Json::object())}})});
    }
    const std::string clientStore = "clientstore/";
    // "clientstore/" with nothing after it yields an empty key, which setClientState refuses.
    if (path.rfind(clientStore, 0) == 0) return setClientState(path.substr(clientStore.size()), body, account);
    if (path == "user/me/setTutorial") {
        // With exceptions switched off, text that does not parse comes back as a discarded value
        // and is refused, leaving the stored tutorial as it was.
        const Json tutorial = Json::parse(body.value("tutorial", ""), nullptr, false);
        if (tutorial.is_discarded()) return refused();
        account["tutorialv2"] = tutorial;
        return success();
    }
    return std::nullopt;
}

}  // namespace devbackend
