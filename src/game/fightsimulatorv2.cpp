/*
 * Builds the common FightSimulator class, told through its constructor to fight by the version 2
 * rules.
 */
#include "game/fightsimulatorv2.h"

namespace game::fightsimulatorv2 {

std::unique_ptr<FightSimulator> create(const Value& p1Cards, double p1Hp, const Value& p2Cards, double p2Hp) {
    return std::make_unique<FightSimulator>(fight::RulesVersion::v2, p1Cards, p1Hp, p2Cards, p2Hp);
}

}  // namespace game::fightsimulatorv2
