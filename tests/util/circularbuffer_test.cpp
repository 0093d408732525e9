/*
 * Fills rings of several capacities and compares what they hold with the newest values in the
 * order they were added, then checks that a cleared ring starts over.
 */
#include <vector>

#include "support/fixture.h"
#include "util/circularbuffer.h"

namespace {

using CircularBufferTest = support::GameTest;

// Adds 1, 2, 3 and so on, so that each value names its own place in the order: capacity 3 after 7
// additions must hold 5, 6, 7.
std::vector<double> filled(std::size_t capacity, int additions) {
    auto ring = util::CircularBuffer::create(capacity);
    for (int i = 1; i <= additions; ++i) ring.add(i);
    return ring.getBuffer();
}

TEST_F(CircularBufferTest, KeepsTheNewestValuesOldestFirst) {
    struct Case {
        std::size_t capacity;
        int additions;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {10, 0, {}},
        {10, 3, {1, 2, 3}},
        {10, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {10, 12, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {1, 1, {1}},
        {1, 5, {5}},
        {3, 7, {5, 6, 7}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(filled(c.capacity, c.additions), c.expected) << c.capacity << " / " << c.additions;
    }
}

TEST_F(CircularBufferTest, ClearForgetsEverythingAndStartsAfresh) {
    auto ring = util::CircularBuffer::create(3);
    // Four values in three slots: the ring has already dropped one when it is cleared.
    for (double v : {1, 2, 3, 4}) ring.add(v);
    ring.clear();
    EXPECT_TRUE(ring.getBuffer().empty());
    ring.add(9);
    EXPECT_EQ(ring.getBuffer(), std::vector<double>{9});
}

}  // namespace
