// The player level-up commands of the local backend: the check ("user/me/checklevelup/") and the
// distribution of the attribute points ("user/me/levelup2/").
//
// The account's level follows its XP on the model's level table (each entry reached adds its
// attribute points); `levelRewardedTo` is the last level whose rewards were paid (1 for a new
// player). The check answers `check_levelup` {levelup, level, reward}: a level-up is pending
// while the account holds attribute points or has unpaid levels, and `reward` lists the unpaid
// levels' rewards. The distribution takes whole, non-negative `mana`, `stamina` and `hp` points
// that the account's points cover (the client's totals are never trusted beyond that; an
// over-spend is refused with error 5 and changes nothing), raises the maxima by the model's
// gains, pays the unpaid rewards (cards under new ids) and answers `levelup` {reward}.
// Each works on the account record of the session's user, which the caller stores after a change.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace devbackend {

// Raises the account's level as far as its XP reaches on the model's level table (entry i leads to
// level i + 2, up to the table's highest level) and adds each entry's attribute points; whether the
// level rose.
bool raiseLevel(nlohmann::json& account);

// The rewards of reaching the level: coins, and a card on even levels or a mana potion on odd ones.
nlohmann::json levelRewards(int level);

// The answer messages for a level-up command; nothing for any other path.
std::optional<nlohmann::json> levelupCommand(const std::string& path, const nlohmann::json& body,
                                             nlohmann::json& account);

}  // namespace devbackend
