// The skeleton of a new singleton: made empty on the first `getInstance`, the same object on
// every later call, and made anew after the test fixture's reset.
#pragma once

namespace templates {

class EmptySingleton {
public:
    static EmptySingleton& getInstance();

private:
    EmptySingleton() = default;
};

}  // namespace templates
