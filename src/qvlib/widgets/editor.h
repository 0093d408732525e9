// The common part of the framework's labelled editors: a label at the editor's top left corner,
// the value display below it, and the "valueChanged" event with {key, formervalue, value} when
// the player ends an edit. `setValue` shows a value without reporting it; the owner keeps the
// displays in step with what the editor reported.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/text.h"
#include "platform/native/textfield.h"
#include "qvlib/displaygroupcontainer.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/settings/settingsmanager.h"
#include "qvlib/value.h"
#include "qvlib/widgets/slider.h"

namespace qvlib::widgets {

class Editor : public EventDispatcher, public DisplayGroupContainer, public settings::SettingsUpdateListener {
public:
    static constexpr double fontSize = 16;
    // The value display lies this far below the label.
    static constexpr double valueOffset = 24;
    static constexpr double fieldHeight = 24;
    // The slider of the number and on/off editors, relative to the label.
    static constexpr double sliderWidth = 110;
    static constexpr double sliderLeft = 35;
    static constexpr double sliderTop = 32;

    ~Editor() override = default;

    virtual void setValue(const Value& value) = 0;
    void setLabel(const std::string& text);
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void cleanup() = 0;

    // The name reported in the events.
    std::string key;
    std::string label;
    std::shared_ptr<platform::display::Text> labelwidget;
    // The value last reported or remembered; null at first.
    Value oldvalue;

protected:
    Editor(std::string label, std::string key, double x, double y);

    // The text a display shows for a value; nothing for an absent one.
    static std::string shownText(const Value& value);
    // A black text of the editor's font with its top left corner at (left, top), where it stays.
    std::shared_ptr<platform::display::Text> newEditorText(const std::string& text, double left, double top);
    // Emits "valueChanged" and remembers the value as the last reported one.
    void reportChange(const Value& formervalue, const Value& value);

    // A native text field below the label, showing `text`; submitting it takes the keyboard
    // focus away. `onEdit` hears "began" and "ended".
    std::shared_ptr<platform::native::TextField> newField(double width, const std::string& text,
                                                          std::function<void(const std::string& phase,
                                                                             const std::string& text)> onEdit);
    std::unique_ptr<Slider> newSlider(std::function<void(double value)> listener);
    // Native fields are not part of the display list: hiding moves one off the screen.
    void showField(platform::native::TextField& field, bool visible) const;

private:
    double x_;
    double y_;
};

}  // namespace qvlib::widgets
