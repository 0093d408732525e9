// Touch and tap events of display objects, and the handler lists that carry them. A handler
// returns true to take the event, which stops it from reaching the objects below.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform::display {

class DisplayObject;

enum class TouchPhase { began, moved, ended, cancelled };
// "began", "moved", "ended" or "cancelled".
const char* touchPhaseName(TouchPhase phase);

struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    int id = 1;        // the touch; the mouse is touch 1
    double x = 0;      // content coordinates
    double y = 0;
    double xStart = 0;  // where the touch began
    double yStart = 0;
    double time = 0;   // runtime milliseconds
    std::shared_ptr<DisplayObject> target;  // the object whose handler is called
};

struct TapEvent {
    int numTaps = 1;
    double x = 0;
    double y = 0;
    std::shared_ptr<DisplayObject> target;
};

using HandlerId = std::uint64_t;

// Handlers called newest last; each call works on a snapshot, and a handler removed during a
// call is not called afterwards.
template <typename Event>
class HandlerList {
public:
    using Handler = std::function<bool(const Event&)>;

    HandlerId add(Handler handler) {
        entries_.push_back(std::make_shared<Entry>(Entry{nextId_, std::move(handler), true}));
        return nextId_++;
    }
    bool remove(HandlerId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id != id) continue;
            (*it)->alive = false;
            entries_.erase(it);
            return true;
        }
        return false;
    }
    // True when a handler took the event.
    bool call(const Event& event) {
        const auto snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (entry->alive && entry->handler(event)) return true;
        }
        return false;
    }
    void clear() {
        for (auto& entry : entries_) entry->alive = false;
        entries_.clear();
    }
    bool empty() const { return entries_.empty(); }

private:
    struct Entry {
        HandlerId id;
        Handler handler;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    HandlerId nextId_ = 1;
};

}  // namespace platform::display
