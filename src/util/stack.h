// A last-in first-out stack with access to the whole list (bottom first, the top last).
// Absent values are never pushed.
#pragma once

#include <optional>
#include <deque>

#include "util/absent.h"

namespace util {

template <typename T>
class Stack {
public:
    void push(T value) {
        if (!isAbsent(value)) items_.push_back(std::move(value));
    }
    std::optional<T> peek() const {
        if (items_.empty()) return std::nullopt;
        return items_.back();
    }
    std::optional<T> pop() {
        if (items_.empty()) return std::nullopt;
        T top = std::move(items_.back());
        items_.pop_back();
        return top;
    }
    void clear() { items_.clear(); }
    // Removes the element at `position` counted from the bottom, 1 first; a free position
    // changes nothing.
    void removeIndex(std::size_t position) {
        if (position >= 1 && position <= items_.size()) items_.erase(items_.begin() + (position - 1));
    }
    // The stack's own list, bottom first; changing it changes the stack.
    std::deque<T>& getStack() { return items_; }
    std::size_t getSize() const { return items_.size(); }
    bool isEmpty() const { return items_.empty(); }

private:
    std::deque<T> items_;
};

}  // namespace util
