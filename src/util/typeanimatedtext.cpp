/*
 * Wraps a text by measuring growing lines in a hidden label, then types the result into the
 * visible label from a repeating timer. The timer's closure and the returned skip function work on
 * one shared `Typing` record: the closure owns it, while the skip only watches it. Both look the
 * label up again before writing, because it may have been removed in the meantime.
 */
#include "util/typeanimatedtext.h"

#include <memory>

#include "pellux-ui-lib/widgets/label.h"

namespace util::typeanimatedtext {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;
using platform::runtime::Lifetime;

namespace {

void setText(const WidgetPtr& label, const std::string& text) {
    WidgetOptions call;
    call.data = {{"txt", text}};
    label->update(call);
}

double labelWidth(const WidgetPtr& label) { return label->getWidth().value_or(label->width()); }

// Builds an invisible child of the label with the same style, so that measured widths match what
// the label will show. The caller has to remove it, as `wrap` does at its end.
WidgetPtr makeMeasuringLabel(const WidgetPtr& label) {
    auto options = std::make_shared<WidgetOptions>();
    options->data = {{"layout", "default.centerPoint"}, {"txt", ""}};
    if (label->initOptions && label->initOptions->data.contains("style")) {
        options->data["style"] = label->initOptions->data["style"];
    }
    options->parent = label;
    auto measuring = pellux::widgets::createLabel(options);
    measuring->isVisible = false;
    return measuring;
}

// The cast matters where `char` is signed: bytes from 128 up would be negative there and pass as
// ASCII.
bool isAscii(char byte) { return static_cast<unsigned char>(byte) < 128; }

struct Typing {
    std::string text;
    std::size_t position = 0;
    std::string shown;
    Lifetime::Id timer = 0;
};

}  // namespace

Wrapped wrap(const WidgetPtr& label, const std::string& text) {
    const auto measuring = makeMeasuringLabel(label);
    const double limit = labelWidth(label) - 2;
    // The added blank gives the last word a break character to end on; without it the loop would
    // stop before measuring that word. "well-known fact" is cut into "well-", "known " and "fact
    // ".
    const std::string source = text + " ";
    Wrapped result;
    std::string line;
    std::size_t position = 0;
    while (true) {
        const std::size_t brk = source.find_first_of(" -", position);
        if (brk == std::string::npos) break;
        const std::string word = source.substr(position, brk + 1 - position);
        position = brk + 1;
        // The whole candidate line is measured, not the word alone, and it must stay strictly
        // below the limit to be accepted.
        setText(measuring, line + word);
        const double width = measuring->width();
        if (width < limit) {
            line += word;
            if (width > result.maxWidth) result.maxWidth = width;
        } else {
            result.text += line + "\n";
            ++result.lines;
            line = word;
        }
    }
    result.text += line;
    ++result.lines;
    measuring->removeSelf();
    return result;
}

int getLines(const WidgetPtr& label, const std::string& text) { return wrap(label, text).lines; }

std::function<void()> animateText(Lifetime& lifetime, const WidgetPtr& label, const std::string& text,
                                  std::function<void()> onDone) {
    auto typing = std::make_shared<Typing>();
    typing->text = wrap(label, text).text;
    std::weak_ptr<pellux::widgets::Widget> weakLabel = label;
    std::weak_ptr<Typing> weakTyping = typing;

    // The timer and the skip run only while the owner's lifetime does, so both may reach it.
    auto fire = [&lifetime, typing, weakLabel, onDone = std::move(onDone)] {
        const auto target = weakLabel.lock();
        if (!target || target->_quorvel_object_removed()) {
            lifetime.cancel(typing->timer);
            return;
        }
        // The end is noticed one firing after the last character. "Hi" on a single line wraps to
        // "Hi ", so its characters appear at about 66, 132 and 198 ms and onDone runs at about 264
        // ms.
        if (typing->position >= typing->text.size()) {
            lifetime.cancel(typing->timer);
            setText(target, typing->shown);
            if (onDone) onDone();
            return;
        }
        // A character outside ASCII is never shown in parts: its bytes go out together with
        // the ASCII byte that follows.
        char byte = typing->text[typing->position++];
        typing->shown += byte;
        // For "aéb " the first firing shows "a" and the second "aéb". A run of several such
        // characters appears in one go, up to and including the next ASCII byte.
        while (!isAscii(byte) && typing->position < typing->text.size()) {
            byte = typing->text[typing->position++];
            typing->shown += byte;
        }
        setText(target, typing->shown);
    };
    // The closure reads the handle from the shared record because the handle does not exist yet
    // when the closure is built. With 0 iterations the timer never ends by itself, so each
    // finishing path cancels it.
    typing->timer = lifetime.performWithDelay(typingIntervalMs, std::move(fire), 0);

    return lifetime.guard([&lifetime, weakTyping, weakLabel] {
        // The locked pointer keeps the record alive through the cancel below, even if that
        // releases the timer's closure and its reference.
        const auto typing = weakTyping.lock();
        if (!typing) return;
        lifetime.cancel(typing->timer);
        typing->position = typing->text.size();
        typing->shown = typing->text;
        if (const auto target = weakLabel.lock(); target && !target->_quorvel_object_removed()) {
            setText(target, typing->shown);
        }
    });
}

}  // namespace util::typeanimatedtext
