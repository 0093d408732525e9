// A first-in first-out queue. Absent values are never enqueued.
#pragma once

#include <deque>
#include <optional>

#include "util/absent.h"

namespace util {

template <typename T>
class Queue {
public:
    // Appends at the back.
    void enqueue(T value) {
        if (!isAbsent(value)) items_.push_back(std::move(value));
    }
    // Inserts at the front.
    void enqueueFirst(T value) {
        if (!isAbsent(value)) items_.push_front(std::move(value));
    }
    std::optional<T> peek() const {
        if (items_.empty()) return std::nullopt;
        return items_.front();
    }
    std::optional<T> dequeue() {
        if (items_.empty()) return std::nullopt;
        T front = std::move(items_.front());
        items_.pop_front();
        return front;
    }
    void clear() { items_.clear(); }
    std::size_t getSize() const { return items_.size(); }
    // The queue's own list, front first; changing it changes the queue.
    std::deque<T>& getQueue() { return items_; }
    bool isEmpty() const { return items_.empty(); }

private:
    std::deque<T> items_;
};

}  // namespace util
