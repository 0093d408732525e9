// The popup that invites the player into a league: a grey header with the title in bronze, a
// headline, two descriptions, the next league's text and title, all empty until an update gives
// them, and a long button that shows no label until `okbutton` is given. An invisible click
// catcher behind it swallows the taps beside it while it is entered. Owned by its view.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "qvlib/value.h"
#include "ui/components/comp_clickcatcher.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components::popups {

class CompLeagueEnterPopup {
public:
    static constexpr const char* group = "leagueEnterPopup";
    // The texts an update may give, each shown in its own label; `okbutton` is the button's.
    static constexpr const char* textFields[] = {"title", "headline", "description1", "description2",
                                                 "nextleague", "leaguetitle", "okbutton"};

    struct Params {
        std::weak_ptr<platform::display::Group> parent;
        Value layout = "default.center";
    };
    static std::shared_ptr<CompLeagueEnterPopup> create(const Params& params);

    // Each text of `texts` that is present replaces what its label shows; the callback, when
    // given, becomes the button's.
    void update(const Value& texts, std::function<void()> enterLeagueBtnCallback = nullptr);
    // Once until `exit`: the catcher hears touches and stands, active, behind the popup.
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    // The text shown for a field of `textFields`, empty until one is given.
    std::string text(const std::string& field) const;
    std::shared_ptr<widgets::DefaultButton> button() const { return button_.lock(); }
    std::shared_ptr<CompClickCatcher> catcher() const { return catcher_.lock(); }

private:
    void press();

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<CompLeagueEnterPopup> self_;
    std::weak_ptr<CompClickCatcher> catcher_;
    std::map<std::string, std::weak_ptr<pellux::widgets::Widget>> labels_;
    std::weak_ptr<widgets::DefaultButton> button_;
    Value texts_ = Value::object();
    std::function<void()> callback_;
    bool entered_ = false;
};

}  // namespace ui::components::popups
