// A ring buffer of numbers with a fixed capacity: adding to a full buffer overwrites its
// oldest value. The request queue keeps the times of its latest failures in one.
#pragma once

#include <cstddef>
#include <vector>

namespace util {

class CircularBuffer {
public:
    // A buffer that holds at most `capacity` values (at least 1).
    static CircularBuffer create(std::size_t capacity) { return CircularBuffer(capacity); }

    void add(double value);
    // The stored values from the oldest to the newest.
    std::vector<double> getBuffer() const;
    void clear();

private:
    explicit CircularBuffer(std::size_t capacity);
    std::size_t slotAfter(std::size_t slot) const { return slot % slots_.size() + 1; }

    std::vector<double> slots_;  // slot i (1-based) lives at index i - 1
    std::size_t oldest_ = 0;     // 0 while empty
    std::size_t newest_ = 0;
};

}  // namespace util
