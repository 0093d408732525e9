// The cheat keypad: the developer types a numeric code, submits it as the backend command
// "cheat/<code>" and reads the backend's reply. What a code does is the backend's business; the
// keypad only sends it and shows the `outputMsg` of the answer.
#pragma once

#include <memory>
#include <string>

#include "qvlib/eventlistener.h"
#include "ui/common/screenhelper.h"
#include "ui/common/view_factory.h"

namespace ui::screens::test::testscreens::cheat {

constexpr const char* cheatMenuPath = "ui.screens.test.testscreens.cheat.cheatmenu_screen";

class CheatMenuScreen : public common::screenhelper::Screen {
public:
    static std::shared_ptr<CheatMenuScreen> create();

    void enter() override;
    void exit() override;

    // Keypad actions, as the buttons call them.
    void typeDigit(char digit);
    void eraseLast();
    void clearCode();
    void submit();

    const std::string& code() const { return code_; }
    // The text a label of the view shows ("code_text_box", "reply_text_box").
    std::string shownText(const std::string& label) const;
    const common::WidgetMap& elements() const { return elements_; }

private:
    void build();
    void show(const std::string& label, const std::string& text);

    common::WidgetMap elements_;
    qvlib::EventListener replyListener_;
    std::string code_;
    bool entered_ = false;
    bool submitted_ = false;
};

}  // namespace ui::screens::test::testscreens::cheat
