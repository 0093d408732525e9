// Word-wraps a text to a label's width and types it into the label, one character every 66 ms.
#pragma once

#include <functional>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"

namespace util::typeanimatedtext {

inline constexpr double typingIntervalMs = 66;

struct Wrapped {
    std::string text;     // lines joined by "\n", each keeping its trailing blank or hyphen
    double maxWidth = 0;  // the widest measured line
    int lines = 0;
};

// Wraps at blanks and hyphens to the label's width; a word wider than the label stands alone.
Wrapped wrap(const pellux::widgets::WidgetPtr& label, const std::string& text);

// Starts typing the wrapped text into the label on a timer of the owner's lifetime and returns the
// skip operation, which stops the typing and shows the whole text at once without calling onDone.
// onDone runs one firing after the last character was shown. Typing into a removed label stops
// quietly; so does typing whose owner's lifetime ends, and its skip then does nothing.
std::function<void()> animateText(platform::runtime::Lifetime& lifetime, const pellux::widgets::WidgetPtr& label,
                                  const std::string& text, std::function<void()> onDone = nullptr);

// The number of lines the text needs at the label's width.
int getLines(const pellux::widgets::WidgetPtr& label, const std::string& text);

}  // namespace util::typeanimatedtext
