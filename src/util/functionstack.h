// A stack that holds functions only: pushing an empty function changes nothing.
#pragma once

#include <functional>

#include "util/stack.h"

namespace util {

using FunctionStack = Stack<std::function<void()>>;

inline FunctionStack createStack() { return {}; }

}  // namespace util
