// Reads one line of text from the simulator's keyboard, key-up by key-up, by the codes the
// platform gives its keys (platform::input::nativeKeyCode): the end-of-line key finishes the
// line, tab completes it through a trie, delete erases the last character, shift types "_" for
// "-", "/" for "7" and any other key in upper case, and the arrow (and on Windows the shift)
// keys are left to other listeners. Every other key is taken while the reader runs, so the
// game's own key handling does not see the typing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/lifetime.h"
#include "util/debug/tabcompletion.h"

namespace util::keyboardutil {

using LineCallback = std::function<void(const std::string& text)>;

// One line being read. It listens from the next tick on, so the key that ended an earlier line
// is not seen again, and stops at the end of the line or when it is destroyed.
class LineReader {
public:
    LineReader(LineCallback onDone, LineCallback onChange, std::shared_ptr<const debug::tabcompletion::Trie> trie);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    struct State;

private:
    std::shared_ptr<State> state_;
    platform::runtime::Lifetime lifetime_;
};

// `onChange` gets the text after every change, `onDone` the text once, at the end of the line.
std::unique_ptr<LineReader> readInput(LineCallback onDone, LineCallback onChange,
                                      std::shared_ptr<const debug::tabcompletion::Trie> trie = nullptr);

}  // namespace util::keyboardutil
