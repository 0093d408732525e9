// The arena commands of the local backend: the opponent list ("pvp/enemies/", answered by
// `enemiesAnswer` with the promotion banners the game backend adds), the arena fight
// ("pvp2/<id>/fight") and the league fight ("league/<id>/fight"), and drinking a potion
// ("user/me/inventory/<item>/use").
//
// There are three fixed opponents: one always weaker than any deck (a single weak card), one
// with the starter deck of a new player, and one always stronger (five top cards at a high
// level). A fight takes only owned, distinct cards whose mana cost the player's mana covers; the
// backend fights the decks out (campaign_fight.h tells the rules), takes the mana, adds the
// player's and the cards' experience (cards level up by their curve), counts the win or loss and
// grants the reward (the hunted card piece, piece_hunt.h, or coins), and answers `fightenemy` /
// `league_fight` with the playback script and its final state; an arena fight joins the fight
// history (pvp_history.h). The league fight is open only against the fightable player of the
// league list.
// Each works on the account record of the session's user, which the caller stores after a change.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace devbackend {

namespace pvp {

inline constexpr const char* weakId = "arena_rookie";
inline constexpr const char* equalId = "arena_mirror";
inline constexpr const char* strongId = "arena_champion";
// The fightable player of the league list.
inline constexpr const char* leagueRivalId = "rival";
inline constexpr long long wonPlayerXp = 30;
inline constexpr long long lostPlayerXp = 10;
inline constexpr long long wonCardXp = 30;
inline constexpr long long lostCardXp = 15;
inline constexpr long long wonCoins = 50;

}  // namespace pvp

// The answer to "pvp/enemies/": the three opponents (`pvpPoints` on the two stronger ones),
// `banners` as given, and `ownstrength`, the strength of the account's deck 1 on the opponents'
// scale, so that the rookie counts as easy, the mirror as medium and the champion as hard.
nlohmann::json enemiesAnswer(nlohmann::json& account, const nlohmann::json& banners);

// The record of the arena opponent with that id, as the opponent list gives it; none for another id.
std::optional<nlohmann::json> arenaEnemy(const std::string& id);

// The league rival's `pvp` record (`deckInfo` its deck's races, `strength`, `matchesWon`), which
// the league list gives its fightable player.
nlohmann::json leagueRivalPvp();

// The scripted opponent (the champion when the id names no arena opponent) attacks the player:
// its deck fights the account's deck 1 and the fight joins the history as a defended one.
// Nothing else of the account changes.
void opponentAttacks(nlohmann::json& account, const std::string& opponentId);

// The answer messages for an arena command (the replays of the history among them); nothing for
// any other path.
std::optional<nlohmann::json> pvpCommand(const std::string& path, const nlohmann::json& body, nlohmann::json& account);

}  // namespace devbackend
