/*
 * Exercises the small containers, the id generator and the reference tracker. Taking from an empty
 * queue or stack gives nullopt, and absent values are dropped on the way in. The tracker marks its
 * objects by writing an id into them, so a tracked object can be told from an untracked one by
 * that field.
 */
#include <memory>
#include <optional>
#include <vector>

#include "qvlib/logging/debuglogger.h"
#include "support/fixture.h"
#include "util/functionstack.h"
#include "util/idgenerator.h"
#include "util/queue.h"
#include "util/referencetracker.h"
#include "util/stack.h"

namespace {

using ContainersTest = support::GameTest;

TEST_F(ContainersTest, QueueIsFirstInFirstOutAndEnqueueFirstJumpsAhead) {
    util::Queue<int> queue;
    for (int i : {1, 2, 3}) queue.enqueue(i);
    EXPECT_EQ(queue.dequeue(), 1);
    queue.enqueueFirst(0);
    EXPECT_EQ(queue.peek(), 0);
    EXPECT_EQ(queue.dequeue(), 0);
    EXPECT_EQ(queue.dequeue(), 2);
    EXPECT_EQ(queue.dequeue(), 3);
    EXPECT_EQ(queue.dequeue(), std::nullopt);
    EXPECT_TRUE(queue.isEmpty());
}

// A null pointer, a null Value or an empty function is dropped silently, so what is taken out of a
// container can be used without a further null check.
TEST_F(ContainersTest, AbsentValuesAreNeverStored) {
    util::Queue<std::shared_ptr<int>> queue;
    queue.enqueue(nullptr);
    queue.enqueueFirst(nullptr);
    util::Stack<Value> stack;
    stack.push(Value());
    EXPECT_EQ(queue.getSize(), 0u);
    EXPECT_EQ(stack.getSize(), 0u);
}

TEST_F(ContainersTest, StackRemoveIndexCountsFromTheBottom) {
    util::Stack<int> stack;
    for (int i : {1, 2, 3}) stack.push(i);
    EXPECT_EQ(stack.getStack(), (std::deque<int>{1, 2, 3}));
    // Positions count from 1: removing 2 from 1, 2, 3 takes out the middle value. Positions 5 and
    // 0 lie outside the stack and change nothing.
    stack.removeIndex(2);
    EXPECT_EQ(stack.getStack(), (std::deque<int>{1, 3}));
    EXPECT_EQ(stack.peek(), 3);
    stack.removeIndex(5);
    stack.removeIndex(0);
    EXPECT_EQ(stack.getSize(), 2u);
    EXPECT_EQ(stack.pop(), 3);
    EXPECT_EQ(stack.pop(), 1);
    EXPECT_EQ(stack.pop(), std::nullopt);
}

TEST_F(ContainersTest, FunctionStackIgnoresEmptyFunctions) {
    auto stack = util::createStack();
    stack.push(nullptr);
    stack.push(std::function<void()>());
    EXPECT_TRUE(stack.isEmpty());
    int called = 0;
    stack.push([&] { ++called; });
    (*stack.pop())();
    EXPECT_EQ(called, 1);
}

// Ids count up from 0 in one shared generator, so this test needs one that has not handed out an
// id yet.
TEST_F(ContainersTest, IdsStartAtZeroInEveryProcess) {
    EXPECT_EQ(util::IdGenerator::getInstance().getId(), 0u);
    EXPECT_EQ(util::IdGenerator::getInstance().getId(), 1u);
}

// The tracker stores its id in this field of the tracked type; empty means not tracked.
struct Label {
    std::optional<util::Id> objectTrackerId;
};

TEST_F(ContainersTest, TrackersAreIndependentAndGetAllClearsTheIds) {
    auto first = util::ReferenceTracker<Label>::getInstance();
    auto second = util::ReferenceTracker<Label>::getInstance();
    auto a = std::make_shared<Label>(), b = std::make_shared<Label>();
    first.add(a);
    first.add(b);
    EXPECT_EQ(a->objectTrackerId, 0u);
    // A tracker that does not hold the object must leave it alone: neither the first tracker's
    // count nor the object's id changes.
    second.remove(a);
    EXPECT_EQ(first.size(), 2u);
    EXPECT_TRUE(a->objectTrackerId.has_value());

    // getAll hands the objects over and empties the tracker, so a second call would find nothing.
    const auto all = first.getAll();
    EXPECT_EQ(all.size(), 2u);
    EXPECT_EQ(first.size(), 0u);
    EXPECT_FALSE(a->objectTrackerId || b->objectTrackerId);
}

TEST_F(ContainersTest, AddingATrackedObjectAgainFailsTheAssertionAndTracksItOnce) {
    auto tracker = util::ReferenceTracker<Label>::getInstance();
    auto label = std::make_shared<Label>();
    tracker.add(label);
    // Outside a debug build the failed assertion lets the call return; in a debug build it throws
    // LoggerError. Either way the label is tracked once.
    qvlib::logging::DebugLogger::getInstance().setDebugBuild(false);
    tracker.add(label);
    EXPECT_EQ(tracker.size(), 1u);
    qvlib::logging::DebugLogger::getInstance().setDebugBuild(true);
    EXPECT_THROW(tracker.add(label), qvlib::logging::LoggerError);
    EXPECT_EQ(tracker.size(), 1u);
}

}  // namespace
