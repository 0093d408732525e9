// An ordered list of callbacks that may add or remove listeners while it is being called:
// each call works on a snapshot of the list, and a listener removed during a call is not
// called after its removal.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

using ListenerId = std::uint64_t;

template <typename... Args>
class ListenerList {
public:
    using Function = std::function<void(Args...)>;

    ListenerId add(Function function) {
        auto entry = std::make_shared<Entry>(Entry{nextId_++, std::move(function), true});
        entries_.push_back(entry);
        return entry->id;
    }

    bool remove(ListenerId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->alive = false;
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    void call(Args... args) {
        const auto snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (entry->alive) entry->function(args...);
        }
    }

    void clear() {
        for (auto& entry : entries_) entry->alive = false;
        entries_.clear();
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    struct Entry {
        ListenerId id;
        Function function;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId nextId_ = 1;
};

}  // namespace platform
