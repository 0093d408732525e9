/*
 * Checks which simulator factory a version value selects, and that the version stored in the game
 * data leads to the same choice. Factories are compared by address, so no fight is run. The
 * metadata sits in a singleton whose model each step of the second test replaces.
 */
#include "game/fightsimulatormanager.h"

#include <gtest/gtest.h>

#include "game/fightsimulatorv2.h"
#include "server/metadatamanager.h"
#include "support/fixture.h"

namespace {

using game::fightsimulatormanager::getByVersion;
using server::MetadataManager;

class FightSimulatorManagerTest : public support::GameTest {};

TEST_F(FightSimulatorManagerTest, Version2IsTheOnlyOtherVersion) {
    EXPECT_EQ(getByVersion(2), &game::fightsimulatorv2::create);
    EXPECT_EQ(getByVersion(2.0), &game::fightsimulatorv2::create);
    // The match is by number and does not convert: 2.0 counts as 2, while the string "2", null and
    // 2.5 get the first version.
    for (const Value& other : {Value(1), Value(3), Value(0), Value(-2), Value(2.5), Value("2"), Value()}) {
        EXPECT_EQ(getByVersion(other), &game::fightsimulator::create) << other.dump();
    }
    EXPECT_EQ(getByVersion(), &game::fightsimulator::create);
}

TEST_F(FightSimulatorManagerTest, TheGameDataNamesTheVersionInForce) {
    auto& metadata = MetadataManager::getInstance();
    auto versionInForce = [&] { return getByVersion(metadata.getFightsimulatorVersion()); };
    EXPECT_EQ(versionInForce(), &game::fightsimulator::create) << "no model";
    // The number under fightConfig decides, not the one at the top: a top-level 2 still gives the
    // first simulator, and a top-level 3 with a nested 2 gives the second.
    const std::pair<Value, bool> models[] = {
        {{{"_type", "metadatamodel"}, {"version", 1}}, false},
        {{{"_type", "metadatamodel"}, {"version", 2}, {"fightConfig", {{"rematchCost", 5}}}}, false},
        {{{"_type", "metadatamodel"}, {"version", 3}, {"fightConfig", {{"version", 2}}}}, true},
    };
    for (const auto& [model, second] : models) {
        ASSERT_TRUE(metadata.setVersion(model));
        EXPECT_EQ(versionInForce(), second ? &game::fightsimulatorv2::create : &game::fightsimulator::create)
            << model.dump();
    }
}

}  // namespace
