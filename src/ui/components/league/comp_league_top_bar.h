// The league screen's top bar: the league's title in its colour, the countdown to the league's
// end (refreshed every second while entered) and the info button, which raises "infoBtnClicked".
// Owned by its view.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/value.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components::league {

class CompLeagueTopBar : public qvlib::EventDispatcher {
public:
    static constexpr double tickMs = 1000;
    static constexpr const char* infoEvent = "infoBtnClicked";

    static constexpr const char* unknownCountdown = "?";

    // "FINISHED" below 0 seconds, else days:hours:minutes:seconds ("%d:%02d:%02d:%02d"); a time
    // no whole number of seconds holds (not finite, beyond range) is `unknownCountdown`.
    static std::string countdownText(double remainingSeconds);
    // The title's colour for a league list: `leagueTitleColor`, else the palette colour of the
    // type ("bronze", "silver", "gold"), else `white`; none without `leagueType` (unchanged).
    static std::optional<Value> titleColor(const Value& league);

    struct Params {
        std::weak_ptr<platform::display::Group> parent;
        Value layout = "ctrlLeague.topBar";
        Value data{};  // as `update` takes it
    };
    static std::shared_ptr<CompLeagueTopBar> create(const Params& params);

    // Reads `leagueType`, `leagueTitle`, `leagueTitleColor` and a number `timeout` (server seconds).
    void update(const Value& data);
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    pellux::widgets::WidgetPtr titleLabel() const { return title_.lock(); }
    pellux::widgets::WidgetPtr countdownLabel() const { return timer_.lock(); }
    std::shared_ptr<widgets::DefaultButton> infoButton() const { return info_.lock(); }
    const Value& titleColour() const { return colour_; }
    double height() const { return height_; }

private:
    void showCountdown();
    void startCountdown();

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<CompLeagueTopBar> self_;
    std::weak_ptr<pellux::widgets::Widget> title_;
    std::weak_ptr<pellux::widgets::Widget> timer_;
    std::weak_ptr<widgets::DefaultButton> info_;
    std::optional<double> end_;
    Value colour_;
    double height_ = 0;
    bool entered_ = false;
    platform::runtime::Lifetime timers_;
};

}  // namespace ui::components::league
