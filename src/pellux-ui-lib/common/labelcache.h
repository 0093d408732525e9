// A pool of reusable text objects for code that draws many short-lived labels a frame.
//
// The pool (`ReusableLRU`) hands out objects by value: `get(value)` gives an unused object that
// last showed the same value when there is one, else any unused object (the least recently used),
// else a new one, and assigns the value to it. Objects stay in use until `mapUnused()` returns
// them all to the unused side. `organize()` keeps the pool small: when it holds more than
// `capacity` objects, the least recently used unused ones are removed until `keep` remain (or no
// unused one is left). The label cache's pool has capacity 100 and keeps 70; its `update()`,
// called once a frame, organizes, hides every object in use and makes them all unused.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "qvlib/display/autohd.h"

namespace pellux::common::labelcache {

using TextPtr = std::shared_ptr<qvlib::display::FixedText>;

class ReusableLRU {
public:
    using Maker = std::function<TextPtr()>;
    using Assigner = std::function<void(const TextPtr&, const std::string&)>;
    using Releaser = std::function<void(const TextPtr&)>;

    ReusableLRU(std::size_t capacity, std::size_t keep, Maker maker, Assigner assigner, Releaser releaser);

    TextPtr get(const std::string& value);
    void organize();
    // Calls fn on every object in use.
    void map(const Releaser& fn) const;
    void mapUnused();
    // Organizes, releases every object in use, and makes them all unused.
    void update();

    std::size_t size() const { return used_.size() + unused_.size(); }
    std::size_t usedCount() const { return used_.size(); }

private:
    struct Slot {
        TextPtr object;
        std::string value;
    };
    std::size_t capacity_;
    std::size_t keep_;
    Maker maker_;
    Assigner assigner_;
    Releaser releaser_;
    std::list<Slot> used_;
    // The least recently used first.
    std::list<Slot> unused_;
};

// The label cache: black 14-point "Myriad Apple" texts at (0, 0), hidden when released.
std::unique_ptr<ReusableLRU> create();

}  // namespace pellux::common::labelcache
