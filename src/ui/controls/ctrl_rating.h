// The store-rating question as the backend raises it: the game's own popup (a picture, the
// backend's text and a yes and a no button over a catcher that swallows taps outside). No and the
// back key decline: "app_rating" {action "declinedRating"} is sent and the overlay closes. Yes
// sends "app_rating" {action "acceptedRating"} and asks the ratings manager's store question
// (the native alert, with the action's question texts); once the player has answered it, the
// decline step follows and closes the overlay. When the settings forbid the question the popup
// stays. Owned by its view.
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "ui/components/popups/comp_rating_popup.h"

namespace ui::controls {

class CtrlRating {
public:
    static constexpr const char* event = "app_rating";

    struct Options {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        Value params{};  // applied as by `update`
    };
    static std::shared_ptr<CtrlRating> create(const Options& options);

    // The promotion action record: its `text` {ZorvaneRatingText, ZorvaneRatingOkText,
    // ZorvaneRatingNoText} fills the popup and its question texts are kept; a given record wires
    // the buttons.
    void update(const Value& action);
    // Pushes the decline step as the back handler; once until `exit()`.
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    std::shared_ptr<components::popups::CompRatingPopup> popup() const { return popup_.lock(); }
    std::shared_ptr<widgets::DefaultButton> yesButton() const;
    std::shared_ptr<widgets::DefaultButton> noButton() const;
    pellux::widgets::WidgetPtr textLabel() const;

private:
    template <class C, class O>
    friend std::shared_ptr<C> mountOnView(const pellux::widgets::WidgetPtr&, const O&);
    void build(const Options& options);
    void accept();
    void decline();

    // The platform question's texts of the last update, each kept until a later one gives it.
    Value questionTexts_ = Value::object();

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<components::popups::CompRatingPopup> popup_;
    bool entered_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::controls
