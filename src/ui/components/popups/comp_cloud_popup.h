// The cloud account's dialog: a fixed-size frame with a headline, a body text, a yes button, an
// optional no button and an optional close button over a grey full-screen catcher. It answers
// through callbacks, and the first press of any button locks all of them, so a choice is taken
// only once. The back key runs the close callback, which by default removes the dialog. Owned by
// its view; removing the view runs `destroy()`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "ui/components/comp_clickcatcher.h"
#include "ui/components/popups/yes_no_popup.h"
#include "ui/controls/control_on_view.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components::popups {

class CompCloudPopup : public YesNoPopup {
public:
    static constexpr const char* exitLine = "comp_dialog_box_popup: exit";

    // Texts that `update` changes; an absent one keeps the current text.
    struct Texts {
        std::optional<std::string> headlineLblTxt;
        std::optional<std::string> textBodyLblTxt;
        std::optional<std::string> yesBtnTxt;
        std::optional<std::string> noBtnTxt;
    };
    struct Params : Texts {
        std::function<void()> yesBtnCallback;
        std::function<void()> noBtnCallback;  // given, or a no text: the no button is made
        bool closeButton = false;
        std::function<void()> closeBtnCallback;  // also the back key's; none: the dialog removes itself
    };
    struct Options {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent{};  // none: on top of the display
        Params params;
    };
    static std::shared_ptr<CompCloudPopup> create(const Options& options);

    // When entered, also re-activates the catcher behind the dialog, which unlocks the yes and no
    // buttons through their own update.
    void update(const Texts& texts);
    // Wires each button to lock all three before its callback, pushes the back handler and
    // activates the catcher; once until `exit()`.
    void enter();
    void exit();
    void destroy() { exit(); }

    std::shared_ptr<widgets::DefaultButton> closeButton() const { return close_.lock(); }

private:
    template <class C, class O>
    friend std::shared_ptr<C> controls::mountOnView(const pellux::widgets::WidgetPtr&, const O&);
    void build(const Options& options);
    void wire(const std::shared_ptr<widgets::DefaultButton>& button, std::function<void()> CompCloudPopup::*callback);
    void removeSelf();
    void lockAll();
    void activateCatcher();

    std::weak_ptr<pellux::widgets::Widget> headline_, body_;
    std::weak_ptr<widgets::DefaultButton> close_;
    std::function<void()> closeCallback_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components::popups
