// "Tests of #priority_queue": a fresh queue and twenty item records with `value` 1 to 20 before
// each example.
#include "qvlib/utils/priorityqueue.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace qvlib::utils {
namespace {

// The queue works on the item's own priority member; here it starts unset, so the queue's default
// applies to all twenty.
struct Item {
    int value = 0;
    std::optional<double> priority;
};

class PriorityQueueSpec : public ::testing::Test {
protected:
    void SetUp() override {
        // Index and value differ by one: items[0] holds value 1 and items[19] holds value 20.
        for (int value = 1; value <= 20; ++value) items.push_back(std::make_shared<Item>(Item{value, std::nullopt}));
    }
    PriorityQueue<Item> queue;
    std::vector<std::shared_ptr<Item>> items;
};

TEST_F(PriorityQueueSpec, ANewQueueIsEmptyAndPopsNothing) {
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_EQ(queue.getCount(), 0u);
    // Taking from an empty queue yields a null pointer instead of throwing, so callers can loop
    // until null.
    EXPECT_EQ(queue.pop(), nullptr);
    EXPECT_EQ(queue.peek(), nullptr);
}

TEST_F(PriorityQueueSpec, OnePushedItemIsPeekedAndCounted) {
    queue.push(items[0]);
    EXPECT_EQ(queue.peek(), items[0]);
    EXPECT_FALSE(queue.isEmpty());
    EXPECT_EQ(queue.getCount(), 1u);
}

TEST_F(PriorityQueueSpec, ItemsWithoutPriorityLeaveInTheOrderPushed) {
    for (std::size_t i = 0; i < 10; ++i) {
        queue.push(items[i]);
        // Items of equal priority keep their order of arrival: a later push must not overtake
        // items[0].
        EXPECT_EQ(queue.peek(), items[0]) << i;
        EXPECT_EQ(queue.getCount(), i + 1);
    }
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(queue.getCount(), 10 - i);
        EXPECT_EQ(queue.pop(), items[i]);
    }
    EXPECT_TRUE(queue.isEmpty());
}

}  // namespace
}  // namespace qvlib::utils
