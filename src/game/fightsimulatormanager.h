// The switch between the versions of the fight rules: the simulator of a version number, for a
// caller that fights by the version the game data names
// (`server::MetadataManager::getFightsimulatorVersion`).
//
//   const auto create = game::fightsimulatormanager::getByVersion(metadata.getFightsimulatorVersion());
//   const game::FightResult result = create(p1Cards, p1Hp, p2Cards, p2Hp)->simulate();
#pragma once

#include <memory>

#include "game/fightsimulator.h"
#include "qvlib/value.h"

namespace game::fightsimulatormanager {

using Create = std::unique_ptr<FightSimulator> (*)(const Value& p1Cards, double p1Hp, const Value& p2Cards,
                                                   double p2Hp);

// `fightsimulatorv2::create` for 2; `fightsimulator::create` for every other value, also none.
Create getByVersion(const Value& version = Value());

}  // namespace game::fightsimulatormanager
