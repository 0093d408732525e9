/*
 * Keeps the ring as two slot numbers counted from 1, with 0 for empty.
 */
#include "util/circularbuffer.h"

namespace util {

CircularBuffer::CircularBuffer(std::size_t capacity) : slots_(capacity == 0 ? 1 : capacity) {}

// With capacity 3, adding 1, 2, 3, 4 fills slots 1, 2, 3, 1; the last add moves oldest_ to 2, so
// getBuffer gives 2, 3, 4.
void CircularBuffer::add(double value) {
    newest_ = slotAfter(newest_);
    slots_[newest_ - 1] = value;
    if (oldest_ == 0) {
        oldest_ = newest_;
    } else if (newest_ == oldest_) {
        oldest_ = slotAfter(oldest_);
    }
}

std::vector<double> CircularBuffer::getBuffer() const {
    std::vector<double> values;
    if (oldest_ == 0) return values;
    for (std::size_t slot = oldest_;; slot = slotAfter(slot)) {
        values.push_back(slots_[slot - 1]);
        if (slot == newest_) break;
    }
    return values;
}

void CircularBuffer::clear() {
    oldest_ = 0;
    newest_ = 0;
}

}  // namespace util
