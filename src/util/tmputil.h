// A small utility kept for the behaviour specs: two private functions that nothing in the game
// calls. Tests reach them through the test-only accessor `TmpUtilTestAccess`, which this header
// declares and only a test defines.
#pragma once

namespace util {

class TmpUtil {
private:
    // The argument times 2.
    static double double_(double value) { return value * 2; }
    // The argument times 3.
    static double tripple(double value) { return value * 3; }

    friend struct TmpUtilTestAccess;
};

}  // namespace util
