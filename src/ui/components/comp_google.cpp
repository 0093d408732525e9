/*
 * Builds the Google sign-in panel and derives its whole look from one stored value, loggedIn_.
 * Every change goes through update, which stores the value and lets show apply it to the buttons
 * and the text; build ends with the same call for the first look. Clicks are separate: enter
 * connects the buttons to events raised on this component and exit disconnects them, and neither
 * touches the signed-in state.
 */
#include "ui/components/comp_google.h"

#include "factory/uifactory2.h"
#include "pellux-ui-lib/common/fonts.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"
#include "ui/components/popups/frame_pieces.h"

namespace ui::components {

namespace {

using pellux::widgets::WidgetOptions;

constexpr const char* hud = "assets/gfx/hud/";

// Takes the data by value so it can add the layout key to its own copy; "border" becomes
// "compGoogle.border". A layout already in the data is overwritten.
WidgetOptions at(const std::shared_ptr<pellux::widgets::Widget>& view, const char* layout, Value data = Value::object()) {
    WidgetOptions options;
    options.parent = view;
    data["layout"] = std::string("compGoogle.") + layout;
    options.data = std::move(data);
    return options;
}

// Derives both pictures from one name: "google_leaderboard" gives home/google_leaderboard.png for
// the active state and home/google_leaderboard_grey.png for the inactive one.
std::shared_ptr<widgets::DefaultButton> iconButton(const std::shared_ptr<pellux::widgets::Widget>& view,
                                                   const char* layout, const std::string& icon) {
    const auto options = at(view, layout,
                            {{"activeIcn", std::string(hud) + "home/" + icon + ".png"},
                             {"inactiveIcn", std::string(hud) + "home/" + icon + "_grey.png"}});
    return factory::uifactory2::createDefaultButton(options).get<widgets::DefaultButton>();
}

}  // namespace

std::shared_ptr<CompGoogle> CompGoogle::create(const Options& options) {
    return controls::createOnContainer<CompGoogle>(options);
}

void CompGoogle::build(const Options& options) {
    const auto view = getViewObject();
    const std::string google = std::string(hud) + "google/";
    login_ = widgets::DefaultButton::create(at(view, "googleLoginBtn", {{"fillImg", google + "google_sign_in.png"}}));
    logout_ = widgets::DefaultButton::create(at(view, "googleLogoutBtn", {{"fillImg", google + "google_sign_out.png"}}));
    body_ = factory::uifactory2::createLabel(
        at(view, "googleTextBodyLbl",
           {{"txt", ""},
            {"txtAlignHorizontal", "left"},
            {"fontSize", 11},
            {"txtColor", {{"r", 255}, {"g", 255}, {"b", 255}, {"a", 255}}},
            {"font", pellux::common::Fonts::getInstance().getFont(pellux::common::Fonts::GOOGLEBOLD)},
            {"lineSpacing", -4},
            {"shadowColor", {{"r", 0}, {"g", 0}, {"b", 0}, {"a", 0}}}}));
    leaderBoard_ = iconButton(view, "googleLeaderBoardBtn", "google_leaderboard");
    achievements_ = iconButton(view, "googleAchievementsBtn", "google_archievements");
    const auto& frame = popups::smallWhiteFrame();
    factory::uifactory2::createSlicedBorder(at(view, "border", {{"border", frame.border}, {"corner", frame.corner}}));
    // Has to stay last, because show skips pieces that do not exist yet and they would miss their
    // first state. A null option leaves the false that loggedIn_ starts with.
    update({{"loggedIn", options.loggedIn}});
}

void CompGoogle::update(const Value& params) {
    // A missing or null entry keeps the stored state, and show still runs, so an empty update
    // reapplies the current look.
    if (params.is_object() && params.contains("loggedIn") && !params["loggedIn"].is_null()) loggedIn_ = params["loggedIn"];
    show();
}

void CompGoogle::show() {
    if (!loggedIn_.is_boolean()) return;
    const bool signedIn = loggedIn_.get<bool>();
    // The pieces are held weakly, so each is checked before use and one that is gone does not stop
    // the others.
    for (const auto& button : {leaderBoardButton(), achievementsButton()}) {
        if (!button) continue;
        if (signedIn)
            button->unlock();
        else
            button->lock();
    }
    // Both visibilities come from the same flag with opposite sign, so signing in hides this
    // button and shows the sign-out button.
    if (const auto login = loginButton())
        if (const auto object = login->getViewObject()) object->isVisible = !signedIn;
    if (const auto logout = logoutButton())
        if (const auto object = logout->getViewObject()) object->isVisible = signedIn;
    if (const auto body = bodyLabel()) {
        WidgetOptions call;
        call.data = {{"txt", _T(signedIn ? signedInText : signedOutText)}};
        body->update(call);
    }
}

void CompGoogle::enter() {
    if (entered_) return;
    entered_ = true;
    const std::pair<std::shared_ptr<widgets::DefaultButton>, const char*> wiring[] = {
        {loginButton(), loginEvent},
        {logoutButton(), logoutEvent},
        {leaderBoardButton(), leaderBoardEvent},
        {achievementsButton(), achievementsEvent}};
    for (const auto& [button, event] : wiring) {
        if (!button) continue;
        // The callback keeps a copy of the name pointer, which stays valid after the loop because
        // the event names are static constants. It captures this, hence the guard.
        button->setCallback(lifetime_.guard([this, name = event](WidgetOptions&) { emit(name, {{"name", name}}); }));
    }
}

void CompGoogle::exit() {
    if (!entered_) return;
    // Clearing the flag lets a later enter connect the buttons again.
    entered_ = false;
    for (const auto& button : {loginButton(), logoutButton(), leaderBoardButton(), achievementsButton()})
        if (button) button->setCallback(nullptr);
}

}  // namespace ui::components
