/*
 * Wires the widgets of the keypad definition to a small text buffer and shows the backend's
 * replies. Each key press changes code_ and then rewrites the code label from it, so the label is
 * output only and is not read back as input. Submitting sends the buffer, and the answer comes
 * later as an event that is heard between enter() and exit(). The submitted_ flag makes the first
 * digit after a submit start a new code.
 */
#include "ui/screens/test/testscreens/cheat/cheatmenu_screen.h"

#include "build_flags.h"
#include "game/lifecyclemanager.h"
#include "platform/display/text.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/server.h"
#include "ui/screens/test/testscreens/cheat/cheatmenu_def.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::screens::test::testscreens::cheat {

namespace {

// The label's own text: the first text below its view that lies in no widget built inside it
// (the submit button is a child of the code label).
const platform::display::Text* ownText(const platform::display::DisplayObject& object, bool top = true) {
    // The search goes depth first in child order. The text test comes before the widget test, so a
    // text that is itself a widget still counts; `top` exempts the starting object from the widget
    // test, since it may be a widget too.
    if (const auto* text = dynamic_cast<const platform::display::Text*>(&object)) return text;
    if (!top && dynamic_cast<const pellux::widgets::Widget*>(&object)) return nullptr;
    if (const auto* group = dynamic_cast<const platform::display::Group*>(&object)) {
        for (const auto& child : group->children()) {
            if (const auto* found = ownText(*child, false)) return found;
        }
    }
    return nullptr;
}

// The reply's `outputMsg` as text: a text as it is, anything else in its JSON form.
std::string replyText(const Value& message) {
    const Value& output = qvlib::member(message, "outputMsg");
    // dump() would put quotes round a text, so "ok" is taken as it is, while the number 5 becomes
    // "5".
    return output.is_string() ? output.get<std::string>() : output.dump();
}

}  // namespace

std::shared_ptr<CheatMenuScreen> CheatMenuScreen::create() {
    auto screen = std::make_shared<CheatMenuScreen>();
    screen->build();
    return screen;
}

void CheatMenuScreen::build() {
    elements_ = common::ViewFactory::getInstance().createFrom(cheatmenu_def::moduleName, getView());
    // A name the view lacks, or an element that is no DefaultButton, is passed over, so the
    // remaining buttons still get their actions.
    const auto onRelease = [this](const std::string& name, std::function<void()> action) {
        const auto found = elements_.find(name);
        if (found == elements_.end()) return;
        if (const auto button = found->second.get<widgets::DefaultButton>()) {
            button->setCallback([action = std::move(action)](widgets::WidgetOptions&) { action(); });
        }
    };
    for (char digit = '0'; digit <= '9'; ++digit) {
        onRelease(std::string("btn_") + digit, [this, digit] { typeDigit(digit); });
    }
    onRelease("back_btn", [this] { eraseLast(); });
    onRelease("clear_btn", [this] { clearCode(); });
    onRelease("submit_btn", [this] { submit(); });
    onRelease("sync_btn", [] { game::LifecycleManager::getInstance().reset(); });
    // This sets only what to do with a reply; the subscription itself belongs to enter() and
    // exit().
    replyListener_.setHandler("cheatCodeReplyReceivedHandler",
                              [this](qvlib::EventDispatcher&, const Value& message) {
                                  const std::string reply = replyText(message);
                                  qvlib::logging::getLogger("DEVSCREEN").info("Cheat code reply:", reply);
                                  show("reply_text_box", reply);
                              });
}

void CheatMenuScreen::enter() {
    // A second enter() without an exit() between would enter the elements and subscribe to the
    // reply again.
    if (entered_) return;
    entered_ = true;
    for (const auto& [name, element] : elements_) {
        if (element.enter) element.enter();
    }
    replyListener_.subscribeTo(server::ServerInterface::getInstance(), "cheatCodeReplyReceived");
}

void CheatMenuScreen::exit() {
    if (!entered_) return;
    entered_ = false;
    submitted_ = false;
    replyListener_.unsubscribeFrom(server::ServerInterface::getInstance(), "cheatCodeReplyReceived");
    for (const auto& [name, element] : elements_) {
        if (element.exit) element.exit();
    }
}

void CheatMenuScreen::typeDigit(char digit) {
    // With "12" submitted, typing 3 gives "3" and then 4 gives "34"; without the flag the code
    // would grow to "123".
    if (submitted_) {
        submitted_ = false;
        code_.clear();
    }
    code_ += digit;
    show("code_text_box", code_);
}

void CheatMenuScreen::eraseLast() {
    // pop_back() on an empty string is undefined, so an empty code is left alone and just shown
    // again.
    if (!code_.empty()) code_.pop_back();
    show("code_text_box", code_);
}

void CheatMenuScreen::clearCode() {
    code_.clear();
    show("code_text_box", code_);
}

void CheatMenuScreen::submit() {
    if constexpr (build_flags::release) return;
    if (code_.empty()) {
        show("reply_text_box", "No cheatCode given!");
        return;
    }
    // The waiting text goes up before the command is sent, so that a reply arriving during the
    // call is not overwritten by it.
    show("reply_text_box", "Waiting for server");
    server::ServerInterface::getInstance().submitCheatCode(code_);
    // The code stays in the buffer, so pressing submit again sends the same one; only the next
    // digit replaces it.
    submitted_ = true;
}

// Updates only the widget's "txt"; a label the view lacks is ignored.
void CheatMenuScreen::show(const std::string& label, const std::string& text) {
    const auto found = elements_.find(label);
    if (found == elements_.end()) return;
    if (const auto widget = found->second.getWidget()) {
        widgets::WidgetOptions change;
        change.data = {{"txt", text}};
        widget->update(change);
    }
}

// Reads the text from the display objects, not from code_, so it tells what the label really
// holds; a missing label, view or text gives an empty string.
std::string CheatMenuScreen::shownText(const std::string& label) const {
    const auto found = elements_.find(label);
    if (found == elements_.end()) return "";
    const auto view = found->second.getView();
    const auto* text = view ? ownText(*view) : nullptr;
    return text ? text->text() : "";
}

}  // namespace ui::screens::test::testscreens::cheat
