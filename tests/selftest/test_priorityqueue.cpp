// The priority-queue script: nine steps on one queue, each checked by the non-raising checks with
// its label. The suite around it fails when any check wrote its report.
#include <optional>
#include <string>

#include "assert.h"
#include "qvlib/utils/priorityqueue.h"
#include "runner.h"

namespace selftest {

namespace {

struct Item {
    std::string name;
    std::optional<double> priority;
};
using Queue = qvlib::utils::PriorityQueue<Item>;

std::shared_ptr<Item> item(const char* name, std::optional<double> priority = std::nullopt) {
    return std::make_shared<Item>(Item{name, priority});
}

// A null entry becomes an absent operand, so an empty queue shows up as a report instead of a null
// dereference.
checks::Operand nameOf(const std::shared_ptr<Item>& entry) { return entry ? checks::Operand(entry->name) : nullptr; }
checks::Operand priorityOf(const std::shared_ptr<Item>& entry) {
    return entry && entry->priority ? checks::Operand(*entry->priority) : nullptr;
}

}  // namespace

// The steps share one queue, so each relies on what the earlier ones left in it.
void runPriorityQueueScript() {
    using checks::eq;
    Queue queue;
    queue.push(item("Test1", 1));
    eq("Test1", nameOf(queue.peek()), "testcase1");
    queue.push(item("Test2", 3));
    // The lower number comes first: priority 1 stays ahead of 3.
    eq("Test1", nameOf(queue.peek()), "testcase2");
    queue.pop();
    eq("Test2", nameOf(queue.peek()), "testcase3");
    queue.pop();
    const auto test3 = item("Test3");
    queue.push(test3);
    // push() gives an item without a priority the default, here 5, and writes it into the shared
    // item, where test3 sees it.
    eq(5, priorityOf(test3), "testcase4");
    // Test3 also has priority 5, so this shows pushFirst() going ahead of equals.
    queue.pushFirst(item("Test4", 5));
    eq("Test4", nameOf(queue.peek()), "testcase5");
    eq("Test4", nameOf(queue.pop()), "testcase6-a");
    eq("Test3", nameOf(queue.pop()), "testcase6-b");
    queue.push(item("Test1", 1));
    // pushFirst() does not overtake a lower number: Test5 with 10 still leaves after Test1 with 1.
    queue.pushFirst(item("Test5", 10));
    eq("Test1", nameOf(queue.pop()), "testcase7-a");
    eq("Test5", nameOf(queue.pop()), "testcase7-b");
    queue.push(item("Test5", 10));
    queue.pushFirst(item("Test6", 10));
    // All three have priority 10: Test6 went in front of Test5, and Test7 queues behind, giving 6,
    // 5, 7.
    queue.push(item("Test7", 10));
    eq("Test6", nameOf(queue.pop()), "testcase8-a");
    eq("Test5", nameOf(queue.pop()), "testcase8-b");
    eq("Test7", nameOf(queue.pop()), "testcase8-c");
    // Items without a priority now get 1. The order becomes Test3c, Test3a, Test3b, so the first
    // and last pops are checked by the priority they were given.
    queue.setDefaultPriority(1);
    queue.pushFirst(item("Test3a"));
    queue.push(item("Test3b"));
    queue.pushFirst(item("Test3c"));
    eq(1, priorityOf(queue.pop()), "testcase9-a");
    eq("Test3a", nameOf(queue.pop()), "testcase9-b");
    eq(1, priorityOf(queue.pop()), "testcase9-c");
}

namespace {

class TestPriorityQueue : public Suite {
public:
    TestPriorityQueue() {
        addTest("testScript", [] {
            unitTestLogger().discard();
            runPriorityQueueScript();
            // The checks do not throw, so the log is searched for their reports; it was emptied
            // before the script so that older lines cannot count.
            for (const auto& line : unitTestLogger().lines()) {
                if (line.starts_with("assert:")) throw Failure("priority queue check failed: " + line);
            }
        });
    }
};

}  // namespace

SELFTEST_SUITE(TestPriorityQueue);

}  // namespace selftest
