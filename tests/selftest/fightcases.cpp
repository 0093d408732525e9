/*
 * Turns JSON fight cases into tests of two simulators. registerSuites() loads the data and
 * registers a factory for each simulator; the suite it builds adds one test per case, and run()
 * lays out both rows, simulates the fight and compares the rounds, their count and the winner. The
 * log sink is shared between tests, so run() empties it first and failWith() prints only what the
 * failing case logged.
 */
#include "fightcases.h"

#include <iostream>
#include <memory>

#include "compat.h"
#include "game/fightsimulatorv2.h"
#include "runner.h"
#include "testcards.h"

namespace selftest::fightcases {

namespace {

constexpr int positions = 5;

// A string is looked up in the catalogue and a "fixture" object among the fixtures; another object
// is the card itself. An unknown fixture name, or a value of another kind, gives null, an empty
// position.
Value card(const Value& entry, const Value& fixtures) {
    if (entry.is_string()) return testcards::getCard(entry.get<std::string>());
    if (entry.is_object() && entry.contains("fixture")) {
        const auto found = fixtures.find(entry["fixture"].get<std::string>());
        return found == fixtures.end() ? Value() : *found;
    }
    return entry.is_object() ? entry : Value();
}

// The simulator's row of a side: player two's case position j goes to slot 6 - j.
Value row(const Value& side, const Value& fixtures, bool mirrored) {
    // The row has five slots whatever the case lists: missing cards stay null and surplus ones are
    // ignored. Indexes start at 0 here, so when mirrored the first card, index 0, lands at index
    // 4.
    Value slots = Value::array();
    for (int slot = 0; slot < positions; ++slot) slots.push_back(nullptr);
    const Value& cards = side.at("cards");
    for (int j = 0; j < positions && j < static_cast<int>(cards.size()); ++j)
        slots[mirrored ? positions - 1 - j : j] = card(cards[j], fixtures);
    return slots;
}

bool sameSide(const Value& expected, const game::fight::RoundSnapshot::Side& actual, bool mirrored) {
    if (expected.at("hp").get<double>() != actual.hp) return false;
    const Value& cards = expected.at("cards");
    // Unlike row(), this needs all five entries, since at() throws on a shorter list. The numbers
    // are compared exactly, without a tolerance.
    for (int j = 0; j < positions; ++j) {
        if (cards.at(j).get<double>() != actual.cards[mirrored ? positions - 1 - j : j]) return false;
    }
    return true;
}

[[noreturn]] void failWith(const std::string& message) {
    unitTestLogger().print();
    throw Failure(message);
}

class FightSuite : public Suite {
public:
    FightSuite(const Value& cases, Value fixtures, Simulate simulate, const std::string& suffix)
        : fixtures_(std::move(fixtures)), simulate_(std::move(simulate)) {
        // Each test copies its case but reaches the fixtures and the simulator through this, so
        // the suite must outlive its tests.
        for (const Value& testCase : cases)
            addTest(testCase.at("name").get<std::string>() + suffix, [this, testCase] { run(testCase, fixtures_, simulate_); });
    }

private:
    Value fixtures_;
    Simulate simulate_;
};

class TestFightSimulatorSimple : public FightSuite {
    using FightSuite::FightSuite;
};
class TestFightSimulatorSimplev2 : public FightSuite {
    using FightSuite::FightSuite;
};

}  // namespace

void run(const Value& testCase, const Value& fixtures, const Simulate& simulate) {
    unitTestLogger().discard();
    const Value& p1 = testCase.at("p1");
    const Value& p2 = testCase.at("p2");
    const auto result = simulate(row(p1, fixtures, false), p1.at("hp").get<double>(), row(p2, fixtures, true),
                                 p2.at("hp").get<double>());
    const Value& rounds = testCase.at("rounds");
    // Stops at the shorter list, so a differing round is reported before a differing count: with 4
    // snapshots against 3 expected rounds, the first three are compared before the count fails.
    for (std::size_t i = 0; i < result.snapshots.size() && i < rounds.size(); ++i) {
        const auto& snapshot = result.snapshots[i];
        if (!sameSide(rounds[i].at("p1"), snapshot.p1, false) || !sameSide(rounds[i].at("p2"), snapshot.p2, true))
            failWith("Inconsistency in round " + std::to_string(i + 1));
    }
    if (result.snapshots.size() != rounds.size()) failWith("Round count do not match ");
    if (result.winner != testCase.at("won").get<int>())
        failWith("Result does not match!" + std::to_string(result.winner));
}

void registerSuites(const Files& files) {
    testcards::load(files.folder + "/testcards.json");
    const Value cases = compat::decodeFile(files.cases.empty() ? files.folder + "/cases.json" : files.cases);
    const Value v1Fixtures = compat::decodeFile(files.folder + "/fixtures_v1.json");
    Value v2Fixtures = v1Fixtures;
    // A v2 fixture replaces the v1 fixture of the same name; the rest carry over.
    v2Fixtures.update(compat::decodeFile(files.folder + "/fixtures_v2.json"));
    Value v2Cases = cases;
    // With a replacement case list, both suites run that list alone.
    if (files.cases.empty())
        for (const Value& extra : compat::decodeFile(files.folder + "/cases_v2.json")) v2Cases.push_back(extra);
    const Simulate v1 = [](const Value& a, double aHp, const Value& b, double bHp) {
        return game::fightsimulator::create(a, aHp, b, bHp)->simulate();
    };
    const Simulate v2 = [](const Value& a, double aHp, const Value& b, double bHp) {
        return game::fightsimulatorv2::create(a, aHp, b, bHp)->simulate();
    };
    // The factories run after this function has returned, so they capture copies.
    registerSuite("TestFightSimulatorSimple", [cases, v1Fixtures, v1] {
        return std::make_unique<TestFightSimulatorSimple>(cases, v1Fixtures, v1, "");
    });
    registerSuite("TestFightSimulatorSimplev2", [v2Cases, v2Fixtures, v2] {
        return std::make_unique<TestFightSimulatorSimplev2>(v2Cases, v2Fixtures, v2, "v2");
    });
}

}  // namespace selftest::fightcases
