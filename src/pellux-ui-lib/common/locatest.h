// Pseudo-localisation for the developer: a hook object that, for one text at a time, swaps a
// widget update's `txt` for a filler as long as the text (in bytes) times `scale`, rounded up,
// and then writes the text back. The filler's k-th character (from 1) is entry (k mod n) + 1 of
// the n `chars`, so it starts with the second entry and wraps; without `chars` it is all "w".
//
// The toolkit's label and text-field label pass each text update through the hook held in the
// `LOCA_TEST` slot; nothing in the system fills the slot, a developer does.
#pragma once

#include <memory>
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

// The `LOCA_TEST` slot; empty unless a developer sets a hook object.
std::shared_ptr<LocaTest>& locaTestHook();

// One text update of a toolkit text widget: with a hook set, `text()` is the filler that
// `locatest1` put into a copy of the update, and the pass's end runs `locatest2` on it (the
// widget's layout is computed in between). Without a hook, `text()` is the update's own text.
class LocaTestPass {
public:
    LocaTestPass(const Value& update, std::string text);
    ~LocaTestPass();
    LocaTestPass(const LocaTestPass&) = delete;
    LocaTestPass& operator=(const LocaTestPass&) = delete;

    const std::string& text() const { return text_; }

private:
    std::shared_ptr<LocaTest> hook_;
    Value update_;
    std::string text_;
};

}  // namespace pellux::common
