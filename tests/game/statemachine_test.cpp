/*
 * Checks how the state machine moves: the order of leave and enter calls, moves started inside
 * another move, and names it does not know. Probe states write their calls into one trace owned by
 * the fixture, while a LogRecorder catches what the machine logs. The fixture adds A, B and C with
 * transitions from A to B and from B to C.
 */
#include "game/statemachine.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace {

using game::State;
using game::StateMachine;

// A state that records its calls and may run an action inside `enter`.
struct Probe : State {
    Probe(std::string name, std::vector<std::string>& trace) : name(std::move(name)), trace(trace) {}
    std::string getName() const override { return name; }
    void enter(StateMachine& m) override {
        trace.push_back("enter " + name);
        // Runs between the two trace entries, so a move started here shows up between "enter" and
        // "entered".
        if (onEnter) onEnter(m);
        trace.push_back("entered " + name);
    }
    void leave(StateMachine&) override { trace.push_back("leave " + name); }
    std::string name;
    // A reference, so that all probes write into one list in the order of their calls.
    std::vector<std::string>& trace;
    std::function<void(StateMachine&)> onEnter;
};

class StateMachineTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        platform::runtime::Runtime::getInstance().system().platformName = "Android";
        for (const char* name : {"A", "B", "C"}) {
            // The map and the machine share the probe, which lets a test set onEnter after the
            // state was added.
            states[name] = std::make_shared<Probe>(name, trace);
            machine->addState(states[name]);
        }
        machine->addTransition(*states["A"], *states["B"]);
        machine->addTransition(*states["B"], *states["C"]);
    }
    std::unique_ptr<StateMachine> machine = StateMachine::create();
    std::map<std::string, std::shared_ptr<Probe>> states;
    std::vector<std::string> trace;
};

TEST_F(StateMachineTest, NestedMoveFromEnter) {
    states["B"]->onEnter = [](StateMachine& m) { m.triggerTo("C"); };
    machine->triggerTo("A");
    support::LogRecorder recorder;
    machine->triggerTo("B");
    EXPECT_EQ(recorder.take(),
              "[INFO] [GAME] Transition from A -> B\n[INFO] [GAME] Transition from B -> C\n");
    // The move to C completes inside B's enter: B is left before its enter has returned, and
    // "entered B" comes last although C is current.
    EXPECT_EQ(trace, (std::vector<std::string>{"enter A", "entered A", "leave A", "enter B", "leave B", "enter C",
                                               "entered C", "entered B"}));
    EXPECT_EQ(*machine->getCurrentState(), "C");
}

TEST_F(StateMachineTest, SameStateAndUnknownStates) {
    machine->triggerTo("A");
    trace.clear();
    support::LogRecorder recorder;
    // Moving to the current state is silent: no log line, no leave and no enter.
    machine->triggerTo("A");
    machine->triggerTo("Z");
    // Never added to the machine, so it is unknown both as source and as target of a transition.
    Probe stray("Z", trace);
    machine->addTransition(stray, *states["A"]);
    machine->addTransition(*states["A"], stray);
    EXPECT_EQ(recorder.take(),
              "[WARN] [GAME] Transition to unknown state: Z\n"
              "[WARN] [GAME] Transition from unknown state: Z\n"
              "[WARN] [GAME] Transition to unknown state: Z\n");
    EXPECT_TRUE(trace.empty());
}

TEST_F(StateMachineTest, SharedContextIsOneMap) {
    machine->getSharedContext()["force_home_scene"] = true;
    EXPECT_EQ(machine->getSharedContext()["force_home_scene"], true);
}

}  // namespace
