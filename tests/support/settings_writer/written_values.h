// What the settings writer (settings_writer.cpp) writes, shared with the crash test that checks
// it: write `i` of a run stores `writtenValue(run, i)` under `writtenKey(i)`. The few keys are
// overwritten again and again; a store that grew would make every start rewrite more rows.
#pragma once

#include <string>

#include "qvlib/value.h"

namespace settings_writer {

inline constexpr int keyCount = 6;  // a multiple of 3, so that each key keeps its kind

inline std::string writtenKey(int i) { return "crash.key" + std::to_string(i % keyCount); }

// A number, a text and a truth value in turn; the first two tell every run and write apart.
inline Value writtenValue(int run, int i) {
    switch (i % 3) {
        case 0: return run * 100000 + i;
        case 1: return std::to_string(run) + "." + std::to_string(i);
        default: return (run + i) % 2 == 0;
    }
}

}  // namespace settings_writer
