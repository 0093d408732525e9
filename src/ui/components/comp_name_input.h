// Lets the player type a new name: a frame with a title, a native text field prefilled with the
// current name, a live preview of the name that will be taken (the text cut to 18 bytes of whole
// characters), an ok and a close button. It reports, on itself, "playerNameChanged" {name, data}
// when ok is pressed on a valid name (the cut text, untrimmed) and "playerNameChangeCancelled"
// {name} for the close button; it renames nobody. While entered it follows the typing every frame
// and its back handler pops the top overlay. Removing its view runs `destroy()`. Owned by its view.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "pellux-ui-lib/widgets/input.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components {

class CompNameInput : public qvlib::EventDispatcher {
public:
    struct Options {
        Value layout;  // of the container
        std::weak_ptr<platform::display::Group> parent;
        double width = 0;
        double height = 0;
        double x = 0;
        double y = 0;
        std::string oldName;
    };

    // Builds everything, puts the old name into the field and gives it the keyboard focus.
    static std::shared_ptr<CompNameInput> create(const Options& options);

    void enter();
    void exit();
    void destroy() { exit(); }

    // The preview line as shown.
    std::string previewText() const;
    pellux::widgets::InputPtr field() const { return field_.lock(); }
    std::shared_ptr<widgets::DefaultButton> okButton() const { return okButton_.lock(); }
    std::shared_ptr<widgets::DefaultButton> cancelButton() const { return cancelButton_.lock(); }
    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }

private:
    void build(const Options& options);
    void refreshPreview();
    void onOk();
    void onCancel();

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> preview_;
    std::weak_ptr<pellux::widgets::Input> field_;
    std::weak_ptr<widgets::DefaultButton> okButton_;
    std::weak_ptr<widgets::DefaultButton> cancelButton_;
    bool entered_ = false;
    platform::runtime::Lifetime::Id previewListener_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
