// Pseudo-localisation for the developer: a hook object that, for one text at a time, swaps a
// widget update's `txt` for a filler as long as the text (in bytes) times `scale`, rounded up,
// and then writes the text back. The filler's k-th character (from 1) is entry (k mod n) + 1 of
// the n `chars`, so it starts with the second entry and wraps; without `chars` it is all "w".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qvlib/value.h"

namespace pellux::common {

class LocaTest {
public:
    struct Options {
        std::vector<std::string> chars{};
        double scale = 1;
    };
    explicit LocaTest(Options options) : options_(std::move(options)) {}

    // Remembers the update's `txt` (also when absent) and puts the filler in its place.
    void locatest1(Value& update);
    // Writes the remembered text back.
    void locatest2(Value& update) const;

    std::string filler(const std::string& text) const;

private:
    Options options_;
    Value remembered_;
};

}  // namespace pellux::common
