#include "platform/singleton.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/fixture.h"

namespace {

using platform::Singleton;
using platform::SingletonTier;

std::vector<std::string> events;

// A singleton that records when it is made and destroyed; `onDestroy` runs in its destructor.
template <SingletonTier tier, int n>
struct Probe {
    using Slot = Singleton<Probe, tier>;
    static inline std::function<void()> onDestroy;
    static std::string name() { return std::string(1, char('A' + n)); }
    static Probe& getInstance() { return Slot::get(); }

    Probe() { events.push_back("make " + name()); }
    ~Probe() {
        events.push_back("drop " + name());
        if (onDestroy) onDestroy();
    }
};

using GameA = Probe<SingletonTier::game, 0>;
using GameB = Probe<SingletonTier::game, 1>;
using GameC = Probe<SingletonTier::game, 2>;
using EngineD = Probe<SingletonTier::engine, 3>;
using StageE = Probe<SingletonTier::display, 4>;
using ClockF = Probe<SingletonTier::clock, 5>;

// A singleton whose test face puts a fresh instance in place instead of leaving the slot empty.
struct Reinstalled {
    using Slot = Singleton<Reinstalled>;
    static inline int made = 0;
    const int number = ++made;
    static void resetForTests() { Slot::install(std::make_unique<Reinstalled>()); }
};

class SingletonTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        events.clear();
    }
    void TearDown() override {
        GameA::onDestroy = nullptr;
        GameB::onDestroy = nullptr;
        StageE::onDestroy = nullptr;
        GameTest::TearDown();
    }
};

TEST_F(SingletonTest, ResetsTierByTierNewestFirst) {
    ClockF::getInstance();
    StageE::getInstance();
    GameA::getInstance();
    EngineD::getInstance();
    GameB::getInstance();
    events.clear();
    platform::resetSingletons();
    EXPECT_EQ(events, (std::vector<std::string>{"drop E", "drop B", "drop A", "drop D", "drop F"}));
    EXPECT_EQ(GameA::Slot::find(), nullptr);
    EXPECT_EQ(ClockF::Slot::find(), nullptr);
}

TEST_F(SingletonTest, AnInstanceGoesBeforeTheOnesItsConstructorMade) {
    struct Dependent {
        Dependent() { GameB::getInstance(); }
        ~Dependent() { events.push_back("drop dependent"); }
    };
    Singleton<Dependent>::get();
    platform::resetSingletons();
    EXPECT_EQ(events, (std::vector<std::string>{"make B", "drop dependent", "drop B"}));
}

TEST_F(SingletonTest, OrderFollowsTheLatestMaking) {
    GameA::getInstance();
    GameB::getInstance();
    GameA::Slot::reset();
    GameA::getInstance();  // now newer than B
    events.clear();
    platform::resetSingletons();
    EXPECT_EQ(events, (std::vector<std::string>{"drop A", "drop B"}));
}

TEST_F(SingletonTest, WhatATeardownReachesAfterItsResetDoesNotSurvive) {
    // B is newer, so it is reset first; A's teardown then asks for it again, and a handler
    // running in B's second teardown asks for C, which was never made.
    GameA::getInstance();
    GameB::getInstance();
    GameA::onDestroy = [] { GameB::getInstance(); };
    GameB::onDestroy = [] {
        if (GameA::Slot::find() == nullptr) GameC::getInstance();
    };
    events.clear();
    platform::resetSingletons();
    EXPECT_EQ(events, (std::vector<std::string>{"drop B", "drop A", "make B", "drop B", "make C", "drop C"}));
    EXPECT_EQ(GameB::Slot::find(), nullptr);
    EXPECT_EQ(GameC::Slot::find(), nullptr);
    // Outside a reset the slot makes its instance as always.
    GameA::onDestroy = nullptr;
    GameB::onDestroy = nullptr;
    GameB::getInstance();
    EXPECT_NE(GameB::Slot::find(), nullptr);
}

TEST_F(SingletonTest, TheDisplayTierIsResetWhileTheOthersLive) {
    GameA::getInstance();
    StageE::getInstance();  // made after A, yet reset before it
    bool gameLiveAtStageReset = false;
    StageE::onDestroy = [&] { gameLiveAtStageReset = GameA::Slot::find() != nullptr; };
    platform::resetSingletons();
    EXPECT_TRUE(gameLiveAtStageReset);
}

TEST_F(SingletonTest, ADyingInstanceIsStillTheOneGetAnswers) {
    GameA& first = GameA::getInstance();
    const GameA* seen = nullptr;
    GameA::onDestroy = [&] { seen = &GameA::getInstance(); };
    GameA::Slot::reset();
    EXPECT_EQ(seen, &first);
    EXPECT_EQ(GameA::Slot::find(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"make A", "drop A"}));
}

TEST_F(SingletonTest, ATestFaceMayPutAFreshInstanceInPlace) {
    const int before = Singleton<Reinstalled>::get().number;
    platform::resetSingletons();
    ASSERT_NE(Singleton<Reinstalled>::find(), nullptr);
    const int after = Singleton<Reinstalled>::find()->number;
    EXPECT_EQ(after, before + 1);
    platform::resetSingletons();  // the new instance is registered in turn
    EXPECT_EQ(Singleton<Reinstalled>::find()->number, after + 1);
}

// At the end of a program every instance goes, in the order of a reset, without its test face.
TEST_F(SingletonTest, DestroyingAtTheEndGoesInOrderAndPutsNothingInPlace) {
    Singleton<Reinstalled>::get();
    ClockF::getInstance();
    GameA::getInstance();
    StageE::getInstance();
    GameA::onDestroy = [] { GameB::getInstance(); };  // made by a teardown: dropped at once
    events.clear();
    platform::destroySingletons();
    EXPECT_EQ(events, (std::vector<std::string>{"drop E", "drop A", "make B", "drop B", "drop F"}));
    EXPECT_EQ(Singleton<Reinstalled>::find(), nullptr);
}

}  // namespace
