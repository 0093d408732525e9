#include "ui/components/facebook/view_facebook_login.h"

#include "factory/uifactory2.h"
#include "pellux-ui-lib/common/fonts.h"
#include "pellux-ui-lib/widgets/container.h"
#include "platform/display/stage.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"
#include "ui/components/facebook/iron_frame.h"
#include "util/util.h"

namespace ui::components::facebook {

namespace {

using pellux::widgets::WidgetOptions;

constexpr double buttonImageScale = 0.85;

WidgetOptions at(const pellux::widgets::WidgetPtr& view, const char* layout, Value data = Value::object()) {
    WidgetOptions options;
    options.parent = view;
    data["layout"] = std::string("compFacebookLogin.") + layout;
    options.data = std::move(data);
    return options;
}

// A label or a button.
template <class Shown>
void setText(const std::shared_ptr<Shown>& shown, const std::string& text) {
    if (!shown) return;
    WidgetOptions call;
    call.data = {{"txt", text}};
    shown->update(call);
}

}  // namespace

std::shared_ptr<ViewFacebookLogin> ViewFacebookLogin::create(const Options& options) {
    auto viewOptions = std::make_shared<WidgetOptions>();
    viewOptions->parent = options.parent;
    viewOptions->data = {{"layout", options.layout}};
    const auto view = pellux::widgets::createContainer(viewOptions);
    if (!view) return nullptr;
    if (!view->parent()) platform::display::Stage::getInstance().root().insert(view);
    const auto component = view->own(std::make_shared<ViewFacebookLogin>());
    component->view_ = view;
    component->lifetime_.bindTo(*view);
    component->build();
    component->update({{"loggedIn", options.loggedIn}});
    util::destroyOnRemoval(*view, component);
    return component;
}

void ViewFacebookLogin::build() {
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
}

void ViewFacebookLogin::update(const Value& params) {
    const Value& loggedIn = qvlib::member(params, "loggedIn");
    if (!loggedIn.is_boolean()) return;
    const bool linked = loggedIn.get<bool>();
    setText(bodyLabel(), _T(linked ? linkedText : unlinkedText));
    const auto shown = button();
    if (!shown) return;
    setText(shown, _T(linked ? logOutText : logInText));
    shown->setCallback(lifetime_.guard([this, linked](WidgetOptions&) {
        if (linked)
            press(loggingOutText, logoutEvent);
        else
            press(loggingInText, loginEvent);
    }));
}

void ViewFacebookLogin::press(const char* pressedText, const char* event) {
    setText(button(), _T(pressedText));
    emit(event, {{"name", event}});
}

void ViewFacebookLogin::exit() {
    if (const auto shown = button()) shown->setCallback(nullptr);
}

}  // namespace ui::components::facebook
