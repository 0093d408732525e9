/*
 * Turns the tutorial record into steps and answers, for later use, whether a condition holds and
 * whether a step lets a button react. parseDefinition() hands each entry to parseStep(), which
 * reads the conditions and buttons through their own helpers. Damage stays local: a bad step is
 * dropped, a bad arrow is dropped while its step stays, and a bad condition is kept.
 */
#include "game/tutorial/tutorialdefinition.h"

#include <algorithm>
#include <set>

#include "game/tutorial/tutoriallog.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace game::tutorial {

namespace {


// The order decides when an entry has several comparisons, as the first one found wins: {"atMost":
// 5, "equals": 3} is read as equals 3. The names must match those tested in Condition::holds().
constexpr const char* comparisons[] = {"equals", "notEquals", "atLeast", "atMost"};

std::vector<Condition> parseConditions(const Value& list, const std::string& stepId) {
    std::vector<Condition> conditions;
    if (list.is_null()) return conditions;
    if (!list.is_array()) {
        tutorialLogger().warn("tutorial step", stepId, "has conditions that are no list");
        return conditions;
    }
    for (const Value& entry : list) {
        Condition condition{qvlib::stringField(entry, "getter"), "", Value()};
        for (const char* comparison : comparisons) {
            if (!entry.is_object() || !entry.contains(comparison)) continue;
            condition.comparison = comparison;
            condition.value = entry[comparison];
            break;
        }
        if (condition.getter.empty() || condition.comparison.empty())
            tutorialLogger().warn("tutorial step", stepId, "has a condition without getter or comparison:", entry.dump());
        // Kept even when malformed: such a condition never holds, so the step waits.
        conditions.push_back(std::move(condition));
    }
    return conditions;
}

// No list and an empty list differ: nullopt leaves all buttons enabled, an empty list none.
// Entries that are not strings are skipped, so [1, "menubar_map"] enables one button and [1]
// enables none.
std::optional<std::vector<std::string>> parseButtons(const Value& list) {
    if (!list.is_array()) return std::nullopt;
    std::vector<std::string> ids;
    for (const Value& id : list)
        if (id.is_string()) ids.push_back(id.get<std::string>());
    return ids;
}

Step parseStep(const Value& entry) {
    Step step;
    step.id = qvlib::stringField(entry, "id");
    step.context = qvlib::stringField(entry, "context");
    // Needs step.id already read, as the warnings name the step by it.
    step.conditions = parseConditions(qvlib::member(entry, "conditions"), step.id);
    if (const Value& text = qvlib::member(entry, "text"); text.is_object())
        step.text = StepText{qvlib::stringField(text, "character"), qvlib::stringField(text, "text"),
                             qvlib::stringField(text, "position")};
    // Only the boolean true counts; the number 1 or the text "true" leaves it false.
    step.tapToContinue = qvlib::member(entry, "tapToContinue") == true;
    if (const Value& arrow = qvlib::member(entry, "arrow"); arrow.is_object()) {
        StepArrow parsed{qvlib::stringField(arrow, "from"), qvlib::stringField(arrow, "to")};
        if (parsed.from.empty() || parsed.to.empty())
            tutorialLogger().warn("tutorial step", step.id, "has an arrow without both widgets");
        else
            step.arrow = parsed;
    }
    step.enabledButtons = parseButtons(qvlib::member(entry, "enabledButtons"));
    // Anything but a list keeps the default empty array, so the actions can be looped over without
    // a check.
    if (const Value& actions = qvlib::member(entry, "actions"); actions.is_array()) step.actions = actions;
    step.next = qvlib::stringField(entry, "next");
    return step;
}

}  // namespace

// Equality works on values of any type, the other two on numbers alone, compared as doubles. A
// null reading therefore fails "atLeast" and "atMost" but satisfies "notEquals" 3. With "atLeast"
// 2, a reading of 2 holds and 1 does not.
bool Condition::holds(const Value& actual) const {
    if (comparison == "equals") return actual == value;
    if (comparison == "notEquals") return actual != value;
    if (!actual.is_number() || !value.is_number()) return false;
    if (comparison == "atLeast") return actual.get<double>() >= value.get<double>();
    if (comparison == "atMost") return actual.get<double>() <= value.get<double>();
    return false;
}

// A button without a tutorial id arrives here as an empty string, so a list of named buttons shuts
// it out.
bool Step::allowsButton(const std::string& tutorialId) const {
    if (!enabledButtons) return true;
    return std::find(enabledButtons->begin(), enabledButtons->end(), tutorialId) != enabledButtons->end();
}

std::vector<Step> parseDefinition(const Value& definition) {
    std::vector<Step> steps;
    if (definition.is_null()) return steps;
    const Value& list = qvlib::member(definition, "steps");
    if (!list.is_array()) {
        tutorialLogger().warn("tutorial definition without a list of steps");
        return steps;
    }
    std::set<std::string> seen;
    for (const Value& entry : list) {
        Step step = parseStep(entry);
        // Progress and `next` refer to steps by id, so an id must point to one step. The first one
        // wins: ids a, b, a give the steps a and b.
        if (step.id.empty() || !seen.insert(step.id).second) {
            tutorialLogger().warn("tutorial step without id or with a repeated id left out:", entry.dump());
            continue;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace game::tutorial
