/*
 * Builds a notice from a table of named widget definitions, then looks up the parts it must wire
 * by those same names. The click catcher, the "Ok" button and, between enter and exit, the back
 * key all lead to answer, which runs the caller's callback. The popup is owned by its view and
 * stays hidden until enter. Handlers pass through lifetime_, which is bound to the view, so
 * binding has to come before any of them is guarded.
 */
#include "ui/components/popups/comp_not_available_popup.h"

#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/widgets/container.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "qvlib/loca/localizationmanager.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/components/comp_clickcatcher.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components::popups {

namespace {

Value centred(double x, double y, double width, double height) {
    return {{"x", x}, {"y", y}, {"width", width}, {"height", height}, {"alignment", "center"}};
}

// The text box is 260 wide and centred on x = 0; y is its vertical middle, so the header at -60
// stands above the centre and the main text at 40 below it.
Value label(double y, double height, double fontSize, const std::string& text, int z) {
    return {{"type", "default_label"},
            {"layout", centred(0, y, 260, height)},
            {"zOrder", z},
            {"style", "defaultCenterBold"},
            {"fontSize", fontSize},
            {"txt", text}};
}

// The keys double as lookup names in elements_, so renaming one here also means changing create or
// shownText. The zOrder values run from the catcher at 1 up to the button at 5, which keeps the
// catcher beneath everything else.
Value definition(const CompNotAvailablePopup::Params& params) {
    const Value gray = pellux::common::Styles::getInstance().colors().value("grayTransparent", Value());
    return {{"catcher",
             {{"type", "ui.components.comp_clickcatcher"}, {"layout", centred(0, 0, 3000, 3000)}, {"zOrder", 1}, {"color", gray}}},
            {"teaser",
             {{"type", "default_image"},
              {"layout", centred(0, 0, 0, 0)},
              {"zOrder", 2},
              {"img", CompNotAvailablePopup::teaserImage}}},
            {"headerLbl", label(-60, 24, 16, params.headerTxt, 3)},
            {"mainLbl", label(40, 48, 12, params.mainTxt, 4)},
            {"okBtn",
             {{"type", "default_button"}, {"layout", centred(0, 95, 0, 0)}, {"zOrder", 5}, {"txt", ::_T("Ok")}}}};
}

}  // namespace

std::shared_ptr<CompNotAvailablePopup> CompNotAvailablePopup::create(const Params& params) {
    auto options = std::make_shared<pellux::widgets::WidgetOptions>();
    options->data = {{"layout", params.layout}};
    options->parent = params.parent;
    const auto view = pellux::widgets::createContainer(options);
    if (!view) return nullptr;
    // Without a parent the view would belong to no display tree, so it is put on the stage root.
    if (!view->parent()) platform::display::Stage::getInstance().root().insert(view);
    const auto popup = view->own(std::make_shared<CompNotAvailablePopup>());
    popup->view_ = view;
    popup->callback_ = params.callback;
    popup->lifetime_.bindTo(*view);
    popup->elements_ = ui::common::ViewFactory::getInstance().createFromData(definition(params), view);
    // The lambda holds a raw pointer so that the widgets storing it do not keep the popup alive;
    // it may therefore be handed out only in its guarded form.
    const auto answer = popup->lifetime_.guard([raw = popup.get()] { raw->answer(); });
    if (const auto it = popup->elements_.find("catcher"); it != popup->elements_.end()) {
        if (const auto catcher = it->second.get<CompClickCatcher>()) {
            catcher->enter();
            catcher->update({.callback = answer, .active = true});
        }
    }
    // The listener reports touches on the picture as handled, so that a tap there does not count
    // as a tap on the catcher beneath and close the popup.
    if (const auto teaser = popup->element("teaser")) {
        teaser->addTouchListener([](const platform::display::TouchEvent&) { return true; });
    }
    if (const auto it = popup->elements_.find("okBtn"); it != popup->elements_.end()) {
        if (const auto ok = it->second.get<ui::widgets::DefaultButton>()) {
            ok->setCallback([answer](pellux::widgets::WidgetOptions&) { answer(); });
        }
    }
    view->isVisible = false;
    // The view stores this hook and also owns the popup, so the hook holds it weakly to avoid a
    // cycle.
    view->addRemovalHook([weak = std::weak_ptr(popup)] {
        if (const auto self = weak.lock()) self->destroy();
    });
    return popup;
}

// An unknown name gives nullptr, which lets callers treat a part that was not created as simply
// absent.
pellux::widgets::WidgetPtr CompNotAvailablePopup::element(const std::string& name) const {
    const auto it = elements_.find(name);
    return it == elements_.end() ? nullptr : it->second.getWidget();
}

// Reads the text back from the widgets rather than from the parameters. With fields "Soon", "Soon"
// in the header and "Wait", "Wait" in the main label, the repeats are dropped and the result is
// "Soon Wait". The last line is remembered across both labels, so a main text equal to the header
// appears once.
std::string CompNotAvailablePopup::shownText() const {
    std::string text;
    std::string previous;
    for (const char* name : {"headerLbl", "mainLbl"}) {
        const auto shown = element(name);
        if (!shown) continue;
        const auto it = shown->renderer.lists.find("txtFields");
        if (it == shown->renderer.lists.end()) continue;
        // Each line follows its shadow copy.
        for (const auto& field : it->second) {
            const auto line = std::dynamic_pointer_cast<platform::display::Text>(field);
            if (!line || line->text() == previous) continue;
            previous = line->text();
            if (!text.empty()) text += " ";
            text += previous;
        }
    }
    return text;
}

void CompNotAvailablePopup::enter() {
    // A second enter would push another back key function, while exit pops only one.
    if (entered_) return;
    entered_ = true;
    if (const auto view = getViewObject()) view->isVisible = true;
    ui::common::BackButtonManager::getInstance().pushCustomFn(lifetime_.guard([this] { answer(); }));
}

void CompNotAvailablePopup::exit() {
    // popFn is not told which function to take off, so it must run only after a push made by
    // enter.
    if (!entered_) return;
    entered_ = false;
    ui::common::BackButtonManager::getInstance().popFn();
}

void CompNotAvailablePopup::answer() {
    // The callback removes the popup, and with it this component.
    const auto callback = callback_;
    // The local copy keeps the function object alive while the call destroys the popup and its
    // callback_ member.
    if (callback) callback();
}

}  // namespace ui::components::popups
