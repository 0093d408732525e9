// The store-rating question as the backend raises it: the game's own popup (a picture, the
// backend's text and a yes and a no button over a catcher that swallows taps outside). No and the
// back key decline: "app_rating" {action "declinedRating"} is sent and the overlay closes. Yes
// sends "app_rating" {action "acceptedRating"} and hands over to the platform's rating question;
// this client has none, so the question ends at once and the decline step follows, as after the
// player's answer. Owned by its view.
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "ui/components/comp_clickcatcher.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::controls {

class CtrlRating {
public:
    static constexpr const char* pictureImage = "assets/gfx/hud/promotion/rating_guy.jpg";
    static constexpr const char* event = "app_rating";

    struct Options {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
    };
    static std::shared_ptr<CtrlRating> create(const Options& options);

    // The promotion action record: its `text` {ZorvaneRatingText, ZorvaneRatingOkText,
    // ZorvaneRatingNoText} fills the popup; a given record wires the buttons.
    void update(const Value& action);
    // Pushes the decline step as the back handler; once until `exit()`.
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    std::shared_ptr<widgets::DefaultButton> yesButton() const { return yes_.lock(); }
    std::shared_ptr<widgets::DefaultButton> noButton() const { return no_.lock(); }
    pellux::widgets::WidgetPtr textLabel() const { return text_.lock(); }

private:
    template <class C, class O>
    friend std::shared_ptr<C> mountOnView(const pellux::widgets::WidgetPtr&, const O&);
    void build();
    void accept();
    void decline();

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<components::CompClickCatcher> catcher_;
    std::weak_ptr<pellux::widgets::Widget> text_;
    std::weak_ptr<widgets::DefaultButton> yes_, no_;
    bool entered_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::controls
