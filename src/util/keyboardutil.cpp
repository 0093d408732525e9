/*
 * Reads one line of text from raw key events. A `LineReader` installs a key interceptor that
 * passes each event to `State::handle`, which edits the text, reports changes through `onChange`
 * and delivers the line through `onDone`. The state is shared by the interceptor, the delayed
 * installation and the cleanup, so it can outlive the reader.
 */
#include "util/keyboardutil.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/input/input.h"

namespace util::keyboardutil {

using platform::input::Input;
using platform::input::KeyEvent;

// An `interceptor` of 0 means that none is installed yet; `finished` tells the cleanup that there
// is nothing left to remove.
struct LineReader::State {
    std::string text;
    LineCallback onDone;
    LineCallback onChange;
    std::shared_ptr<const debug::tabcompletion::Trie> trie;
    platform::input::HandlerId interceptor = 0;
    bool finished = false;

    bool handle(const KeyEvent& event);
};

namespace {

// The keys the reader acts on, by the codes of the running platform.
struct KeyCodes {
    int endOfLine;
    int completion;
    int erase;
    std::vector<int> ignored;
};

const KeyCodes& keyCodes(bool windows) {
    static const KeyCodes simulator{36, 48, 51, {123, 124, 125, 126}};
    static const KeyCodes win{13, 9, 8, {160, 161, 37, 38, 39, 40}};
    return windows ? win : simulator;
}

// Two keys have fixed shifted characters; other names are upper-cased, so "a" gives "A". The
// `unsigned char` parameter matters because `toupper` is undefined for negative values.
std::string shifted(const std::string& keyName) {
    if (keyName == "-") return "_";
    if (keyName == "7") return "/";
    std::string upper = keyName;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper;
}

}  // namespace

bool LineReader::State::handle(const KeyEvent& event) {
    const KeyCodes& codes = keyCodes(platform::input::windowsKeyCodes());
    const int code = event.nativeKeyCode;
    // Ignored keys return false in every phase, unlike all others, which return true.
    if (std::find(codes.ignored.begin(), codes.ignored.end(), code) != codes.ignored.end()) return false;
    // The text changes on release only, so a key held down counts once.
    if (event.phase != "up") return true;
    if (code == codes.endOfLine) {
        finished = true;
        Input::getInstance().removeKeyInterceptor(interceptor);
        onChange = nullptr;
        // The callback may start the next line and drop this reader: nothing of it is used after.
        const LineCallback done = std::move(onDone);
        if (done) done(text);
        return true;
    }
    if (code == codes.completion) {
        // An empty completion means several continuations or none; the text then stays as it is
        // and `onChange` is not called.
        if (const auto completion = trie ? trie->complete(text) : std::nullopt; completion && !completion->empty()) {
            text += *completion;
            if (onChange) onChange(text);
        }
        return true;
    }
    if (code == codes.erase) {
        // Erasing from an empty text changes nothing, though `onChange` is still called below.
        if (!text.empty()) text.pop_back();
    } else if (event.isShiftDown) {
        text += shifted(event.keyName);
    } else if (event.keyName == "space") {
        text += ' ';
    } else {
        text += event.keyName;
    }
    if (onChange) onChange(text);
    return true;
}

LineReader::LineReader(LineCallback onDone, LineCallback onChange,
                       std::shared_ptr<const debug::tabcompletion::Trie> trie)
    : state_(std::make_shared<State>(State{"", std::move(onDone), std::move(onChange), std::move(trie)})) {
    // Installation waits for the zero delay, so the constructor returns with `interceptor` still
    // 0.
    lifetime_.performWithDelay(0, [state = state_] {
        state->interceptor =
            Input::getInstance().addKeyInterceptor([state](const KeyEvent& event) { return state->handle(event); });
    });
    lifetime_.hold([state = state_] {
        // Skips the removal when `handle` has already done it at the end of the line.
        if (state->interceptor && !state->finished) Input::getInstance().removeKeyInterceptor(state->interceptor);
        state->finished = true;
    });
}

LineReader::~LineReader() = default;

std::unique_ptr<LineReader> readInput(LineCallback onDone, LineCallback onChange,
                                      std::shared_ptr<const debug::tabcompletion::Trie> trie) {
    return std::make_unique<LineReader>(std::move(onDone), std::move(onChange), std::move(trie));
}

}  // namespace util::keyboardutil
