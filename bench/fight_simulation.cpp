// A fight of two full rows that lasts the whole 20 rounds: every card strikes, raises its
// neighbours, heals itself and strikes back, so each round runs the round pass and a cascade.
#include <benchmark/benchmark.h>

#include "common/ratios.h"
#include "game/fightsimulator.h"
#include "qvlib/logging/debuglogger.h"

namespace {

Value ability(const char* type, Value directions, const char* event, Value eventData = nullptr,
              Value strength = nullptr) {
    Value record = {{"type", type}, {"directions", std::move(directions)}, {"event", event}};
    if (!eventData.is_null()) record["eventData"] = std::move(eventData);
    if (!strength.is_null()) record["strength"] = std::move(strength);
    return record;
}

Value fullRow() {
    Value row = Value::array();
    for (int slot = 1; slot <= 5; ++slot) {
        Value abilities = Value::array({
            ability("die", {"self"}, "always"),
            ability("attack", {"front", "frontLeft"}, "always"),
            ability("raise_attack", {"left", "right"}, "always", nullptr, 4),
            ability("heal", {"self"}, "always", nullptr, 5),
            ability("reflect_damage", Value::array(), "onDamage", "self"),
        });
        if (slot == 3)
            abilities.push_back(ability("deal_damage_to_all_opponent_cards", Value::array(), "always", nullptr, 3));
        row.push_back({{"hp", 100000}, {"attack", 10}, {"race", "Elf"}, {"buffs", std::move(abilities)}});
    }
    return row;
}

void twentyRoundFight(benchmark::State& state) {
    // The debug log would measure the console, not the rules.
    qvlib::logging::DebugLogger::getInstance().setDebugBuild(false);
    const Value p1 = fullRow();
    const Value p2 = fullRow();
    for (auto _ : state) {
        const game::FightResult result = game::fightsimulator::create(p1, 1000000, p2, 1000000)->simulate();
        if (result.snapshots.size() != game::maxFightRounds) {
            state.SkipWithError("the fight did not last 20 rounds");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * game::maxFightRounds);
}

BENCHMARK(twentyRoundFight)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::runWithRatios(argc, argv, {}); }
