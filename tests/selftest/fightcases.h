// The fight-simulator suites: one case list (data files under cases/) run against each generation
// of the client's fight rules, round by round. A case gives both players' five positions (empty,
// a card record, a card id of the catalogue, or {"fixture": name} of the suite's fixture cards)
// and hit points, the expected snapshot of every round and the expected winner; player two's
// positions are listed as seen from player one (position j faces position j), and the runner
// mirrors them onto the simulator's own numbering (6 - j) and back.
#pragma once

#include <functional>
#include <string>

#include "game/fightsimulator.h"
#include "qvlib/value.h"

namespace selftest::fightcases {

using Simulate = std::function<game::FightResult(const Value& p1, double p1Hp, const Value& p2, double p2Hp)>;

// Runs one case; the first difference throws Failure with "Inconsistency in round <n>", "Round
// count do not match " or "Result does not match!<winner>", after printing the lines the case
// logged. A passing case prints nothing.
void run(const Value& testCase, const Value& fixtures, const Simulate& simulate);

// The data files: the shared case list (replaceable, for a run on other cases), the fixture
// cards and the extra cases of each generation, and the catalogue.
struct Files {
    std::string folder;
    std::string cases;  // empty: <folder>/cases.json
};
// Loads the catalogue and registers the suites TestFightSimulatorSimple (tests named after the
// cases) and TestFightSimulatorSimplev2 (the names with "v2" appended).
void registerSuites(const Files& files);

}  // namespace selftest::fightcases
