// The labelled text editor: a native text field of 240 x 24 below the label. Every edit that
// ends reports, also one that changed nothing: formervalue is the text when the edit began.
#pragma once

#include "qvlib/widgets/editor.h"

namespace qvlib::widgets {

class StringInput : public Editor {
public:
    static constexpr double fieldWidth = 240;

    StringInput(const std::string& label, const std::string& key, const Value& value, double x, double y);
    ~StringInput() override;

    void setValue(const Value& value) override;
    void show() override;
    void hide() override;
    // Takes the native field off the screen: it does not go with the display group.
    void cleanup() override;

    const std::shared_ptr<platform::native::TextField>& valuewidget() const { return valuewidget_; }

private:
    std::shared_ptr<platform::native::TextField> valuewidget_;
};

}  // namespace qvlib::widgets
