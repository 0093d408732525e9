// The rename popup on the self-sizing popup frame: a header, a text field prefilled with the
// player's name and focused once entered, and an ok button. Ok takes the first 18 bytes of the
// text (whole characters only) and, when they form a valid name that differs from the current
// one, renames the player; then ok, the close button and a tap beside the frame call
// `closeOverlayCallback`. The popup pushes no back handler. Owned by its view.
#pragma once

#include <functional>
#include <memory>

#include "pellux-ui-lib/widgets/input.h"
#include "platform/runtime/lifetime.h"
#include "ui/components/popups/comp_dynamic_default_popup.h"

namespace ui::components {

class CompNamePopup {
public:
    struct Options {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        std::function<void()> closeOverlayCallback;
    };

    // nullptr when the frame cannot be made.
    static std::shared_ptr<CompNamePopup> create(const Options& options);

    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const;
    std::shared_ptr<popups::CompDynamicDefaultPopup> frame() const { return frame_.lock(); }
    pellux::widgets::InputPtr field() const { return field_.lock(); }
    // The ok button of the frame's button bar.
    pellux::widgets::WidgetPtr okButton() const;

private:
    void onOk();
    void close();

    std::weak_ptr<popups::CompDynamicDefaultPopup> frame_;
    std::weak_ptr<pellux::widgets::Input> field_;
    std::function<void()> closeOverlayCallback_;
    bool entered_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
