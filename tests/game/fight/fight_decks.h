// Small decks for the fight rules and compact texts of their results.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/fight/records.h"
#include "game/fightsimulator.h"
#include "qvlib/logging/logger.h"
#include "qvlib/value.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace fight_tests {

using game::fight::FightEvent;
using game::fight::RoundEvents;

// Keeps the fight's debug log in a recorder instead of the console.
class FightTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        log_.emplace();
    }
    void TearDown() override {
        log_.reset();
        GameTest::TearDown();
    }
    support::LogRecorder& log() { return *log_; }

private:
    std::optional<support::LogRecorder> log_;
};

inline Value ability(const std::string& type, const std::vector<std::string>& directions,
                     const std::string& event = "always", const Value& eventData = nullptr,
                     const Value& strength = nullptr) {
    Value record = {{"type", type}, {"directions", directions}, {"event", event}};
    if (!eventData.is_null()) record["eventData"] = eventData;
    if (!strength.is_null()) record["strength"] = strength;
    return record;
}

// The ability every card of the backend's data carries.
inline Value die() { return ability("die", {"self"}); }

inline Value card(double hp, double attack, const std::vector<Value>& abilities, const Value& race = nullptr) {
    Value record = {{"hp", hp}, {"attack", attack}, {"buffs", abilities}};
    if (!race.is_null()) record["race"] = race;
    return record;
}

// A five-slot row keyed by slot number; slots not given are empty.
inline Value row(const std::map<int, Value>& slots) {
    Value record = Value::object();
    for (const auto& [slot, entry] : slots) record[std::to_string(slot)] = entry;
    return record;
}

inline std::string text(double number) { return qvlib::logging::textForm(Value(number)); }

inline std::string ref(const game::fight::FightTarget& target) {
    return target.isPlayer() ? std::to_string(target.pid)
                             : std::to_string(target.pid) + ":" + std::to_string(target.id);
}

// "attack 1:3>2:3 50 medium blocked dir=front @onDamage 2:3>1:3": type, source > target, then
// the fields the event carries.
inline std::string summary(const FightEvent& event) {
    std::string line = event.type + " " + ref(event.from) + ">" + ref(event.to);
    if (event.strength) line.append(" ").append(text(*event.strength));
    if (!event.size.empty()) line += " " + event.size;
    if (event.blocked) line += " blocked";
    if (!event.direction.empty()) line += " dir=" + event.direction;
    if (event.event) line += " @" + event.event->type + " " + ref(event.event->from) + ">" + ref(event.event->to);
    return line;
}

inline std::vector<std::string> summaries(const RoundEvents& events) {
    std::vector<std::string> lines;
    for (const FightEvent& event : events) lines.push_back(summary(event));
    return lines;
}

// A round snapshot: each row's remaining card hit points, slot 1 to 5, and the player's.
struct Snap {
    std::array<double, 5> p1;
    double p1Hp;
    std::array<double, 5> p2;
    double p2Hp;
    friend bool operator==(const Snap&, const Snap&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Snap& s) {
        auto side = [&](const std::array<double, 5>& cards, double hp) {
            out << "[";
            for (double c : cards) out << " " << c;
            out << " ] hp " << hp;
        };
        side(s.p1, s.p1Hp);
        out << " / ";
        side(s.p2, s.p2Hp);
        return out;
    }
};

inline Snap snap(const game::fight::RoundSnapshot& s) { return {s.p1.cards, s.p1.hp, s.p2.cards, s.p2.hp}; }

}  // namespace fight_tests
