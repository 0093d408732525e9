// The labelled number editor: a native numeric field of 32 x 24 below the label and a slider
// of width 110 beside it. An edit of the field that ends with a different text reports both
// texts as numbers (absent where a text is not a number); a slider movement reports its value
// when it differs from the last one reported or remembered.
#pragma once

#include "qvlib/widgets/editor.h"

namespace qvlib::widgets {

class NumberInput : public Editor {
public:
    static constexpr double fieldWidth = 32;

    NumberInput(const std::string& label, const std::string& key, const Value& value, double x, double y);
    ~NumberInput() override;

    void setValue(const Value& value) override;
    void show() override;
    // Does nothing after `cleanup`.
    void hide() override;
    void cleanup() override;

    const std::shared_ptr<platform::native::TextField>& valuewidget() const { return valuewidget_; }
    Slider* slider() const { return slider_.get(); }

private:
    void setVisible(bool visible);

    std::shared_ptr<platform::native::TextField> valuewidget_;
    std::unique_ptr<Slider> slider_;
    std::string textAtBegin_;
};

}  // namespace qvlib::widgets
