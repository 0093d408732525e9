// A queue served by priority: lowest number first, first in first out within a priority.
// Items are shared records with an optional numeric `priority`; an item pushed without one
// gets the queue's default (5 unless changed) written into it.
#pragma once

#include <map>
#include <memory>
#include <deque>

namespace qvlib::utils {

template <typename Record>
class PriorityQueue {
public:
    using Item = std::shared_ptr<Record>;

    void push(const Item& item) { listOf(item).push_back(item); }
    // Puts the item in front of the items of its own priority.
    void pushFirst(const Item& item) { listOf(item).push_front(item); }

    Item pop() {
        auto it = lists_.begin();
        if (it == lists_.end()) return nullptr;
        Item item = it->second.front();
        it->second.pop_front();
        if (it->second.empty()) lists_.erase(it);
        return item;
    }

    Item peek() const {
        auto it = lists_.begin();
        return it == lists_.end() ? nullptr : it->second.front();
    }

    void setDefaultPriority(double priority) { defaultPriority_ = priority; }
    bool isEmpty() const { return lists_.empty(); }
    std::size_t getCount() const {
        std::size_t count = 0;
        for (const auto& [priority, list] : lists_) count += list.size();
        return count;
    }
    void clear() { lists_.clear(); }

private:
    std::deque<Item>& listOf(const Item& item) {
        if (!item->priority) item->priority = defaultPriority_;
        return lists_[*item->priority];
    }

    // Only priorities that hold items are kept, so the first entry is the one served next.
    std::map<double, std::deque<Item>> lists_;
    double defaultPriority_ = 5;
};

}  // namespace qvlib::utils
