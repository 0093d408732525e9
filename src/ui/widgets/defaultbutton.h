// The game's one button widget: a toolkit button drawn by the icon button renderer inside an
// outer container placed by `parent` and `layout`, with an optional label fitted into the button
// beside its icon (right, left or above). The label sits in the renderer's text group: in front of
// every picture of the button, shrinking with the press like the fill and icons.
// The component is owned by its container and lives as long as it.
#pragma once

#include <functional>
#include <memory>

#include "pellux-ui-lib/widgets/button.h"
#include "pellux-ui-lib/widgets/widget.h"

namespace ui::widgets {

using pellux::widgets::ButtonPtr;
using pellux::widgets::OptionsPtr;
using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;

class DefaultButton {
public:
    static constexpr const char* defaultStyle = "defaultCenterBold";
    static constexpr const char* defaultBeganSound = "ui_button_circular";

    // The options' `renderer` is ignored: the button always draws as an icon button.
    static std::shared_ptr<DefaultButton> create(const WidgetOptions& options);

    // Redraws the images the options name and remakes or updates the label.
    void update(const WidgetOptions& options);
    void setCallback(std::function<void(WidgetOptions&)> callback);
    void setCallBack(std::function<void(WidgetOptions&)> callback) { setCallback(std::move(callback)); }
    void lock();
    void unlock();
    void highLightOn();
    void highLightOff();
    void pulsingOn();
    void pulsingOff();

    WidgetPtr getViewObject() const { return container_.lock(); }
    ButtonPtr button() const { return button_.lock(); }
    WidgetPtr label() const { return label_.lock(); }

private:
    void makeLabel(const WidgetOptions& options);
    void placeIconAndLabel(const WidgetOptions& options);

    std::weak_ptr<pellux::widgets::Widget> container_;
    std::weak_ptr<pellux::widgets::Button> button_;
    std::weak_ptr<pellux::widgets::Widget> label_;
    Value style_;
};

}  // namespace ui::widgets
