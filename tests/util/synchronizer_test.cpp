/*
 * Checks a set of named flags that calls back on a set once all of them are set. The call repeats
 * on later sets, and stops when a flag or the callback is taken away.
 */
#include "support/fixture.h"
#include "util/synchronizer.h"

namespace {

using SynchronizerTest = support::GameTest;

TEST_F(SynchronizerTest, CallsBackOnEverySetOnceAllFlagsAreSet) {
    util::Synchronizer sync{"ui", "server"};
    int calls = 0;
    sync.setCallback([&] { ++calls; });
    sync.set("server");
    EXPECT_EQ(calls, 0);
    sync.set("ui");
    EXPECT_EQ(calls, 1);
    sync.set("ui");
    // A flag already set and a name not in the list both call back while the set is complete,
    // which takes the count from 1 to 3.
    sync.set("unknown");
    EXPECT_EQ(calls, 3);
    // Clears the flags but keeps the callback, so both names are needed again.
    sync.reset();
    sync.set("ui");
    EXPECT_EQ(calls, 3);
    sync.set("server");
    EXPECT_EQ(calls, 4);
}

TEST_F(SynchronizerTest, UnsetAndResetCallbackStopTheCalls) {
    // A repeated name is one flag, so a single set of it is enough.
    util::Synchronizer sync{"a", "a", "b"};
    int calls = 0;
    sync.setCallback([&] { ++calls; });
    sync.set("a");
    sync.set("b");
    EXPECT_EQ(calls, 1);
    sync.unset("b");
    EXPECT_FALSE(sync.isAllSet());
    EXPECT_EQ(calls, 1);
    sync.set("b");
    sync.resetCallback();
    sync.set("b");
    EXPECT_EQ(calls, 2);
}

TEST_F(SynchronizerTest, WithoutNamesEverySetCallsBack) {
    util::Synchronizer sync;
    int calls = 0;
    EXPECT_TRUE(sync.isAllSet());
    sync.set("x");  // no callback yet
    sync.setCallback([&] { ++calls; });
    sync.set("x");
    sync.set("y");
    EXPECT_EQ(calls, 2);
}

TEST_F(SynchronizerTest, CallbackMayRemoveItself) {
    util::Synchronizer sync{"done"};
    int calls = 0;
    sync.setCallback([&] {
        ++calls;
        // The callback is removed while it is running, and the second set finds none.
        sync.resetCallback();
    });
    sync.set("done");
    sync.set("done");
    EXPECT_EQ(calls, 1);
}

}  // namespace
