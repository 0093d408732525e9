// A check box: a small round button whose glow shows the checked state, with content to its
// right (a label, a row). A catcher over the whole row toggles the box from creation on; a toggle
// flips the state, shows it and calls the callback. `setChecked` only sets and shows. Owned by its
// view.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "ui/components/comp_clickcatcher.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components::small {

class ViewCheckbox {
public:
    static constexpr const char* glowImage = "assets/gfx/hud/icons/checker_icon_glow.png";

    struct Create {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent{};
        bool checked = false;
        std::function<void()> callback;
        double offsetX = 0;
        pellux::widgets::WidgetPtr rightContentContainer;  // moved into the box
    };
    struct Update {
        std::optional<std::function<void()>> callback;
        std::optional<double> offsetX;
        pellux::widgets::WidgetPtr rightContentContainer;  // replaces the content and its tap area
    };

    static std::shared_ptr<ViewCheckbox> create(const Create& create);
    bool isChecked() const { return checked_; }
    void setChecked(bool checked);
    void update(const Update& update);
    // Wires the round button to the toggle, once; `exit()` only clears the flag.
    void enter();
    void exit() { entered_ = false; }
    void destroy() { exit(); }
    void toggle();

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    std::shared_ptr<widgets::DefaultButton> button() const { return button_.lock(); }

private:
    void attach(const pellux::widgets::WidgetPtr& content);
    void showState();

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> inner_;
    std::weak_ptr<widgets::DefaultButton> button_;
    std::weak_ptr<pellux::widgets::Widget> content_;
    std::weak_ptr<CompClickCatcher> catcher_;
    std::function<void()> callback_;
    double offsetX_ = 0;
    bool checked_ = false;
    bool entered_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components::small
