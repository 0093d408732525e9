// The fight rules, version 2: version 1 (game/fightsimulator.h) with the trigger "round_le",
// which acts in the rounds up to its `eventData` and keeps a card's attack active until then.
// The records, the results and the calling rules are those of version 1.
#pragma once

#include <memory>

#include "game/fightsimulator.h"

namespace game::fightsimulatorv2 {

std::unique_ptr<FightSimulator> create(const Value& p1Cards, double p1Hp, const Value& p2Cards, double p2Hp);

}  // namespace game::fightsimulatorv2
