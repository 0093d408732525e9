// A fixture for the fight view and its interpreter: the card widget fixture with a game-data
// model that holds the named animations "hit" (one "cardsize" template, 400 ms) and "aura", a
// sound table with the fight's sounds, a tutorial trigger that counts the tutorial's
// evaluations, and a fight view on the stage filled with two decks.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "game/fight/visualization.h"
#include "game/tutorial/tutorialmanagerv3.h"
#include "game/tutorial/tutorialstate.h"
#include "support/log_recorder.h"
#include "ui/components/card_widget_fixture.h"
#include "ui/components/comp_fight_v3.h"
#include "util/util.h"

namespace fight_tests {

using game::fight::Instruction;
using game::fight::parseInstruction;
using qvlib::Value;
using ui::components::CompFightV3;

class FightTest : public card_widget_tests::CardWidgetTest {
protected:
    void SetUp() override {
        CardWidgetTest::SetUp();
        Value model = cardModel({}, 2);
        model["animations"] = {animation("hit", "assets/gfx/fx/hit_spark.png"),
                               animation("aura", "assets/gfx/fx/aura_ring.png")};
        loadModel(model);
        support::startAudioEngine({{"fight_nextround", {{"type", "normal"}, {"file", "fight_nextround.mp3"}}},
                                   {"anim_hit", {{"type", "normal"}, {"file", "anim_hit.mp3"}}}});
        game::tutorial::TutorialManagerV3::getInstance().addTrigger(
            {"count", [this] { ++evaluations; return false; }, [] {}});
        fight = makeFight();
        ASSERT_TRUE(fight);
        log.emplace();
    }
    void TearDown() override {
        log.reset();
        CardWidgetTest::TearDown();
    }

    // A fight view on the stage, entered, with player 1's cards in slots 1, 3 and 4, player 2's
    // in slots 1 to 3 (each 20 hit points) and the players' health 100 and 80.
    std::shared_ptr<CompFightV3> makeFight() {
        if (fight) util::safeRemoveObject(fight->getViewObject());
        auto made = CompFightV3::create({stage(), "fight.screen"});
        if (!made) return made;
        CompFightV3::Params params;
        params.player1Deck = CompFightV3::DeckCards{record({{"cid", "p1"}}), nullptr, record({{"cid", "p3"}}),
                                                    record({{"cid", "p4"}}), nullptr};
        params.player2Deck = CompFightV3::DeckCards{record({{"cid", "e1"}}), record({{"cid", "e2"}}),
                                                    record({{"cid", "e3"}}), nullptr, nullptr};
        params.player1Health = 100;
        params.player2Health = 80;
        made->update(params);
        made->enter();
        return made;
    }

    // Moves the clock to the next whole second, so that wall-clock seconds count from there.
    static void alignToSecond() {
        const double now = platform::runtime::Runtime::getInstance().getTimer();
        const double rest = std::fmod(now, 1000);
        if (rest > 0) advance(1000 - rest);
    }

    static Value animation(const std::string& id, const std::string& picture) {
        return {{"id", id},
                {"duration", 400},
                {"images",
                 {{{"type", "image"}, {"src", picture}, {"parentid", 0}, {"startVisibility", 0}, {"endVisibility", 400}},
                  {{"type", "template"}, {"width", 90}, {"height", 128}, {"parentid", 0}, {"startVisibility", 0},
                   {"endVisibility", 400}}}},
                {"templates", {{"cardsize", 2}}}};
    }

    // Rounds from {instructions, time} pairs.
    static game::fight::Visualization rounds(const Value& list) { return game::fight::parseVisualization(list); }

    void load(const Value& visualization, const Value& finalState = Value()) {
        CompFightV3::Params params;
        params.visualizationData = rounds(visualization);
        if (!finalState.is_null()) params.finalState = game::fight::parseFinalState(finalState);
        fight->update(params);
    }

    ui::components::FightSlot& slot(int pid, int id) { return *fight->board().slotOf(pid, id); }
    platform::display::ObjectPtr slotView(int pid, int id) { return slot(pid, id).getViewObject(); }
    static Value tutorial(const char* key) { return game::tutorial::TutorialState::getInstance().getState(key); }
    static std::size_t count(const std::vector<std::string>& list, const std::string& name) {
        return static_cast<std::size_t>(std::count(list.begin(), list.end(), name));
    }

    int evaluations = 0;
    std::optional<support::LogRecorder> log;
    std::shared_ptr<CompFightV3> fight;
};

}  // namespace fight_tests
