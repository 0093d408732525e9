// The game's own rating popup: a picture, a text and a yes and a no button on the promotion
// background in the standard frame, over a clear catcher that swallows every tap outside. It
// shows no text until the first update; the buttons call the last callbacks given. Owned by its
// view.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "ui/components/comp_clickcatcher.h"
#include "ui/components/popups/yes_no_popup.h"
#include "ui/controls/control_on_view.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components::popups {

class CompRatingPopup : public YesNoPopup {
public:
    static constexpr const char* pictureImage = "assets/gfx/hud/promotion/rating_guy.jpg";

    struct Options {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
    };
    // Absent fields keep what is shown (or stored).
    struct Update {
        std::optional<std::function<void()>> yesBtnCallback;
        std::optional<std::function<void()>> noBtnCallback;
        std::optional<std::string> zorvaneRatingText;
        std::optional<std::string> zorvaneRatingOkText;
        std::optional<std::string> zorvaneRatingNoText;
    };
    static std::shared_ptr<CompRatingPopup> create(const Options& options);

    // Wires both buttons to the stored callbacks, sets the given texts, and puts the active
    // catcher at the back of the popup.
    void update(const Update& update);
    void enter();
    // Takes the buttons' callbacks away and lets taps through again.
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr textLabel() const { return text_.lock(); }

private:
    template <class C, class O>
    friend std::shared_ptr<C> controls::mountOnView(const pellux::widgets::WidgetPtr&, const O&);
    void build();

    std::weak_ptr<pellux::widgets::Widget> text_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components::popups
