// The labelled on/off editor: the text "ON" or "OFF" below the label and a slider of width 110
// beside it. Any slider position above 0 counts as on, 0 as off; a movement that changes the
// state from the last one reported or remembered reports the new state.
#pragma once

#include "qvlib/widgets/editor.h"

namespace qvlib::widgets {

class BooleanInput : public Editor {
public:
    BooleanInput(const std::string& label, const std::string& key, const Value& value, double x, double y);

    // A true value shows "ON" and the slider at its end; anything else "OFF" and 0.
    void setValue(const Value& value) override;
    void show() override;
    void hide() override;
    void cleanup() override;

    const std::shared_ptr<platform::display::Text>& valuewidget() const { return valuewidget_; }
    Slider* slider() const { return slider_.get(); }

private:
    std::shared_ptr<platform::display::Text> valuewidget_;
    std::unique_ptr<Slider> slider_;
};

}  // namespace qvlib::widgets
