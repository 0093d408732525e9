// What the popups that ask yes or no over a click catcher hold: their view, the catcher behind
// them, the two buttons with the callbacks they call, and whether the popup is entered. The parts
// live in the view; the popup refers to them weakly.
#pragma once

#include <functional>
#include <memory>

#include "ui/components/comp_clickcatcher.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components::popups {

class YesNoPopup {
public:
    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    std::shared_ptr<widgets::DefaultButton> yesButton() const { return yes_.lock(); }
    std::shared_ptr<widgets::DefaultButton> noButton() const { return no_.lock(); }
    std::shared_ptr<CompClickCatcher> catcher() const { return catcher_.lock(); }
    bool isEntered() const { return entered_; }

protected:
    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<CompClickCatcher> catcher_;
    std::weak_ptr<widgets::DefaultButton> yes_, no_;
    std::function<void()> yesCallback_, noCallback_;
    bool entered_ = false;
};

}  // namespace ui::components::popups
