// "Absent" for the framework's containers: a null pointer, an empty function or a null Value.
// Containers never store an absent value.
#pragma once

#include <concepts>

namespace util {

template <typename T>
bool isAbsent(const T& value) {
    if constexpr (requires { value == nullptr; }) {
        return value == nullptr;
    } else if constexpr (requires { value.is_null(); }) {
        return value.is_null();
    } else {
        return false;
    }
}

}  // namespace util
