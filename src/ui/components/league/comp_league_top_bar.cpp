/*
 * Builds the bar once, then keeps its title and countdown in step with the data given to `update`.
 * The view owns the bar, and the bar holds the view and its widgets weakly, so each access may
 * find them gone. An end time can arrive before or after `enter`: it is kept in `end_`, and the
 * repeating timer starts once both have happened. `exit` stops the timer and unhooks the button
 * but keeps `end_`, so a later `enter` resumes the countdown.
 */
#include "ui/components/league/comp_league_top_bar.h"

#include <cmath>
#include <cstdio>

#include "factory/uifactory2.h"
#include "pellux-ui-lib/common/fonts.h"
#include "platform/runtime/runtime.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/flooredinteger.h"
#include "qvlib/valuefields.h"
#include "server/server.h"
#include "ui/components/card_decoration.h"
#include "util/util.h"

namespace ui::components::league {

namespace {

using qvlib::member;

const Value shadow = {{"shadowColor", {{"r", 0}, {"g", 0}, {"b", 0}}}, {"shadowOffset", {{"x", 1.5}, {"y", 1.5}}}};

}  // namespace

// The sign is tested before flooring, so -0.5 already reads as finished while 0.5 still gives
// "0:00:00:00". A NaN passes that test and is left to the range check.
std::string CompLeagueTopBar::countdownText(double remainingSeconds) {
    if (remainingSeconds < 0) return _T("FINISHED");
    const auto checked = qvlib::utils::flooredInteger<long long>(remainingSeconds);
    if (!checked) {
        qvlib::logging::getLogger("LEAGUE").warn("the league's end lies out of range, its countdown shows as unknown:", std::to_string(remainingSeconds));
        return unknownCountdown;
    }
    const long long whole = *checked;
    char text[48];
    // Each unit is divided out and then wrapped by the next larger one, while days stay unwrapped:
    // 93784 seconds give "1:02:03:04".
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld:%02lld", whole / 86400, whole / 3600 % 24, whole / 60 % 60,
                  whole % 60);
    return text;
}

// An empty result tells `update` to leave both the text and the colour of the title alone. A
// `leagueTitleColor` that is no object is passed over in favour of the type.
std::optional<Value> CompLeagueTopBar::titleColor(const Value& league) {
    const Value& type = member(league, "leagueType");
    if (type.is_null()) return std::nullopt;
    if (const Value& given = member(league, "leagueTitleColor"); given.is_object()) return given;
    for (const char* known : {"bronze", "silver", "gold"})
        if (type == known) return card_parts::paletteColor(known);
    return card_parts::paletteColor("white");
}

std::shared_ptr<CompLeagueTopBar> CompLeagueTopBar::create(const Params& params) {
    const auto view = card_parts::container(params.parent.lock(), params.layout);
    if (!view) return nullptr;
    const auto bar = view->own(std::make_shared<CompLeagueTopBar>());
    // `enter` hands this weak pointer to the button's callback, so it must be set before the bar
    // is entered.
    bar->self_ = bar;
    bar->view_ = view;
    bar->timers_.bindTo(*view);
    const auto background =
        card_parts::container(view, "compLeagueTopBar.background", std::string("assets/gfx/hud/league/ligaboard_top_bg.png"));
    bar->height_ = background ? background->contentHeight() : 0;
    const std::string bold = pellux::common::Fonts::getInstance().getBoldFont();
    Value title = shadow;
    title.update({{"font", bold}, {"fontSize", 26}, {"helpId", "league_title"}});
    bar->title_ = card_parts::label(view, "compLeagueTopBar.leagueLbl", "defaultCenterBold", title);
    card_parts::container(view, "compLeagueTopBar.timerBackground", std::string("assets/gfx/hud/league/liga_timer_bg.png"));
    bar->timer_ = card_parts::label(view, "compLeagueTopBar.leagueTimer", "defaultCenterBold",
                                    {{"font", bold}, {"fontSize", 10}, {"helpId", "league_timer"}});
    pellux::widgets::WidgetOptions info;
    info.parent = view;
    info.data = {{"layout", "compLeagueTopBar.infoBtn"},
                 {"activeIcn", "assets/gfx/hud/icons/info_icon.png"},
                 {"helpId", "league_info"}};
    bar->info_ = factory::uifactory2::createCloseButton(info).get<widgets::DefaultButton>();
    util::destroyOnRemoval(*view, bar);
    bar->update(params.data);
    return bar;
}

void CompLeagueTopBar::update(const Value& data) {
    // The league type gates the whole title: without it a new `leagueTitle` is not shown either.
    // With it, a title that is not a string blanks the label.
    if (const auto colour = titleColor(data)) {
        colour_ = *colour;
        const Value& title = member(data, "leagueTitle");
        card_parts::setText(titleLabel(), title.is_string() ? title.get<std::string>() : "");
        card_parts::setTextColor(titleLabel(), colour_);
    }
    const Value& timeout = member(data, "timeout");
    if (!timeout.is_number()) return;
    // Data without a numeric timeout has returned by now and left a running countdown going. A new
    // end drops the old repeat first, or two would write to the same label.
    timers_.cancelAll();
    end_ = timeout.get<double>();
    if (entered_) startCountdown();
}

void CompLeagueTopBar::startCountdown() {
    // Writes the label at once instead of leaving it stale until the first repeat.
    showCountdown();
    timers_.repeatWithDelay(tickMs, 0, *this, &CompLeagueTopBar::showCountdown);
}

// Works the rest out afresh from the wall clock on each tick, so late ticks add up to no drift.
// Reaching the end does not stop the repeat.
void CompLeagueTopBar::showCountdown() {
    if (!end_) return;
    const double local = server::ServerInterface::getInstance().convertServerToLocalTime(*end_);
    const double now = static_cast<double>(platform::runtime::Runtime::getInstance().wallClockSeconds());
    card_parts::setText(countdownLabel(), countdownText(local - now));
}

void CompLeagueTopBar::enter() {
    if (entered_) return;
    entered_ = true;
    if (const auto button = infoButton())
        button->setCallback([weak = self_](pellux::widgets::WidgetOptions&) {
            if (const auto self = weak.lock()) self->emit(infoEvent, {{"name", infoEvent}});
        });
    if (end_) startCountdown();
}

void CompLeagueTopBar::exit() {
    if (!entered_) return;
    entered_ = false;
    if (const auto button = infoButton()) button->setCallback(nullptr);
    timers_.cancelAll();
}

}  // namespace ui::components::league
