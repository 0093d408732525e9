// Runs asynchronous steps one after the other: each step gets `next` and calls it when its work
// is over; after the last step `done` runs. Returns a cancel function after which `next` does
// nothing. An empty step ends the chain without calling `done`.
#pragma once

#include <functional>
#include <vector>

namespace qvlib::utils {

using Next = std::function<void()>;
using Step = std::function<void(const Next& next)>;

std::function<void()> succ(std::vector<Step> steps, std::function<void()> done = {});

}  // namespace qvlib::utils
