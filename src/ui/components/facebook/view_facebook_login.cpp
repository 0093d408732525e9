/*
 * Builds the panel's widgets once and leaves their texts to `update` and `press`. `build` ends by
 * calling `update`, which sets both texts and gives the button a callback that remembers the form
 * shown; a press then goes through `press` to the view's listeners. The button and label are held
 * weakly, so the code reaches them through getters that give null once the widget has gone.
 */
#include "ui/components/facebook/view_facebook_login.h"

#include "factory/uifactory2.h"
#include "pellux-ui-lib/common/fonts.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"
#include "ui/components/facebook/iron_frame.h"
#include "ui/components/shown_text.h"

namespace ui::components::facebook {

namespace {

using pellux::widgets::WidgetOptions;

constexpr double buttonImageScale = 0.85;

// Prefixes the layout name, so "facebookIcon" becomes "compFacebookLogin.facebookIcon". It writes
// "layout" last: one already in `data` is overwritten.
WidgetOptions at(const pellux::widgets::WidgetPtr& view, const char* layout, Value data = Value::object()) {
    WidgetOptions options;
    options.parent = view;
    data["layout"] = std::string("compFacebookLogin.") + layout;
    options.data = std::move(data);
    return options;
}

}  // namespace

std::shared_ptr<ViewFacebookLogin> ViewFacebookLogin::create(const Options& options) {
    return controls::createOnContainer<ViewFacebookLogin>(options);
}

void ViewFacebookLogin::build(const Options& options) {
    const auto view = getViewObject();
    createIronFrame(view, "compFacebookLogin.border");
    factory::uifactory2::createImage(at(view, "facebookIcon", {{"img", logoImage}}));
    button_ = factory::uifactory2::createLongOvalButton(
                  at(view, "facebookLoginBtn",
                     {{"txt", ""}, {"imgxscale", buttonImageScale}, {"imgyscale", buttonImageScale}}))
                  .get<widgets::DefaultButton>();
    body_ = factory::uifactory2::createLabel(
        at(view, "facebookTextBodyLbl",
           {{"txt", ""},
            {"font", pellux::common::Fonts::getInstance().getBoldFont()},
            {"fontSize", 11},
            {"txtColor", {{"r", 255}, {"g", 255}, {"b", 255}, {"a", 255}}},
            {"txtAlignHorizontal", "left"},
            {"lineSpacing", -4},
            {"shadowColor", {{"r", 0}, {"g", 0}, {"b", 0}, {"a", 0}}}}));
    // Must stay last, since `update` finds the label and button through the handles set above. A
    // null `loggedIn` ends at its first check and leaves the button without a callback.
    update({{"loggedIn", options.loggedIn}});
}

void ViewFacebookLogin::update(const Value& params) {
    const Value& loggedIn = qvlib::member(params, "loggedIn");
    if (!loggedIn.is_boolean()) return;
    const bool linked = loggedIn.get<bool>();
    setShownText(bodyLabel(), _T(linked ? linkedText : unlinkedText));
    const auto shown = button();
    if (!shown) return;
    setShownText(shown, _T(linked ? logOutText : logInText));
    // `linked` is captured by value, so a press acts on the form shown when this callback was set.
    // Each update with a form replaces the callback.
    shown->setCallback(lifetime_.guard([this, linked](WidgetOptions&) {
        if (linked)
            press(loggingOutText, logoutEvent);
        else
            press(loggingInText, loginEvent);
    }));
}

void ViewFacebookLogin::press(const char* pressedText, const char* event) {
    // The text changes before the event goes out, so a listener that calls `update` at once has
    // the last word on the button.
    setShownText(button(), _T(pressedText));
    emit(event, {{"name", event}});
}

void ViewFacebookLogin::exit() {
    if (const auto shown = button()) shown->setCallback(nullptr);
}

}  // namespace ui::components::facebook
