// The tutorial definition: the record the game-data model carries as `tutorialv3`, read into
// steps. This header is the one description of the format.
//
//   {"steps": [
//     {"id": "welcome",                                   required, unique
//      "context": "ui.screens.landingpage.landingpage_screen",
//                  the step is due only while the tutorial's context getter gives this text
//                  (the current screen's path, with "_" and its sub-context when it has one)
//      "conditions": [{"getter": "enhanceCount", "equals": 0}, ...],
//                  every condition must hold; a condition compares the named getter's value
//                  (TutorialGetters) with "equals", "notEquals", "atLeast" or "atMost"; an
//                  unknown getter or a condition without a comparison never holds
//      "text": {"character": "good", "text": "Welcome!", "position": "bottom_menu"},
//                  the message; `character` "good" or "bad" shows the mentor (none without),
//                  `position` "bottom_menu" clears the menu bar, anything else sits at the bottom
//      "tapToContinue": true,
//                  a tap anywhere ends the step (the step then shows "Tap to continue")
//      "arrow": {"from": "statusbar_stats", "to": "menubar_map"},
//                  an arrow from one widget to another, both named by `tutorialId` (an arrow
//                  without both is logged and left out). Pressing the `to` button ends the step,
//                  and so does the arrow losing its `from` widget
//      "enabledButtons": ["menubar_map"],
//                  while the step is shown only buttons with these tutorial ids react; absent
//                  leaves every button enabled, an empty list enables none
//      "actions": [{"type": "moveMap", "value": 2}],
//                  run once when the step starts: "moveMap" calls the quest map screen's
//                  `moveMap` with `value` while that screen is the base screen; other types
//                  are logged and skipped
//      "next": "goToMap"}                                 the step that may follow this one
//   ]}
//
// A step that some other step names as `next` is due only after that step finished; every other
// step may start as soon as its context and conditions hold. Finished steps are kept per account
// and never start again. A step without `id` is logged and left out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qvlib/value.h"

namespace game::tutorial {

struct Condition {
    std::string getter;
    std::string comparison;  // "equals", "notEquals", "atLeast", "atMost"
    Value value;

    bool holds(const Value& actual) const;
};

struct StepText {
    std::string character;  // "good", "bad", or empty for none
    std::string text;
    std::string position;   // "bottom_menu", or empty for the bottom
};

struct StepArrow {
    std::string from;
    std::string to;
};

struct Step {
    std::string id;
    std::string context;
    std::vector<Condition> conditions;
    std::optional<StepText> text;
    bool tapToContinue = false;
    std::optional<StepArrow> arrow;
    std::optional<std::vector<std::string>> enabledButtons;
    Value actions = Value::array();
    std::string next;

    bool allowsButton(const std::string& tutorialId) const;
};

// The steps of a definition in its order; anything malformed is logged and left out.
std::vector<Step> parseDefinition(const Value& definition);

}  // namespace game::tutorial
