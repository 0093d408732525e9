/*
 * Shows a header, a text, an optional teaser picture and an "Ok" button on a dynamic popup frame.
 * assemble() builds the content first, wraps it in the frame, gives the component to the frame's
 * view and then runs the same apply() that update() uses. The button, a tap beside the frame and,
 * where the look asks for it, the back key all end in answer(), which runs the stored callback.
 * `entered_` keeps enter() and exit() paired, so the back handler is pushed and popped once per
 * showing.
 */
#include "ui/components/popups/notice_popup.h"

#include "factory/uifactory2.h"
#include "pellux-ui-lib/common/fonts.h"
#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/widgets/container.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "qvlib/loca/localizationmanager.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/components/popups/frame_pieces.h"
#include "util/util.h"

namespace ui::components::popups {

namespace {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;

// The text's distance below the teaser, or from the content's origin without one.
constexpr double textBelowTeaser = 38;

// The frame's look, set once at create.
CompDynamicDefaultPopup::Options frameLook(const WidgetPtr& content) {
    // The frame takes its content at creation, which is why assemble() has the container ready
    // before it asks for this look.
    return {.enableHeaderBorder = true,
            .headerBorderOffset = 7,
            .content = content,
            .paddingContent = {.top = 10, .bottom = 4},
            .paddingButtons = {.top = 5, .bottom = 10},
            .enableFullBackground = false,
            .border = promoFrame().border,
            .corner = promoFrame().corner,
            .borderOffset = 17};
}

// The lines a label shows, each once (a line follows its shadow copy).
void appendShown(const WidgetPtr& label, std::string& text) {
    // The lines "A", "A", "B", "B" come out as "A B". Each line is compared with the one just
    // before it, so a line that returns after a different one is kept. The space goes in only when
    // `text` already holds something, which also parts the header from the main text.
    if (!label) return;
    const auto it = label->renderer.lists.find("txtFields");
    if (it == label->renderer.lists.end()) return;
    std::string previous;
    for (const auto& field : it->second) {
        const auto line = std::dynamic_pointer_cast<platform::display::Text>(field);
        if (!line || line->text() == previous) continue;
        previous = line->text();
        if (!text.empty()) text += " ";
        text += previous;
    }
}

}  // namespace

// Gives nullptr when the container, the frame or the frame's view cannot be made. A teaser or a
// label that fails does not stop it.
std::shared_ptr<NoticePopup> NoticePopup::assemble(std::shared_ptr<NoticePopup> blank, const Params& params,
                                                   const Look& look) {
    auto holderOptions = std::make_shared<WidgetOptions>();
    holderOptions->data = {{"layout", {{"x", 0}, {"y", 0}, {"alignment", "center"}}}};
    const auto content = pellux::widgets::createContainer(holderOptions);
    if (!content) return nullptr;
    WidgetPtr teaserImg;
    if (look.teaser) {
        WidgetOptions teaser;
        teaser.parent = content;
        teaser.data = {{"layout", "compLeagueNotAvailablePopup.teaserImg"}, {"img", look.teaser}};
        teaserImg = factory::uifactory2::createImage(teaser);
    }
    Value labelLayout = pellux::layouts::LayoutManager::getInstance().getLayout("compLeagueNotAvailablePopup.mainTxtLbl");
    // Without a layout object of that name the label gets a box of 265 by 200. In both cases x and
    // y are set afterwards.
    if (!labelLayout.is_object()) labelLayout = {{"width", 265}, {"height", 200}, {"alignment", "center"}};
    labelLayout["x"] = 0;
    // A teaser at y = 10 that is 100 high and scaled by 0.5 puts the label at 10 + 50 + 38 = 98;
    // without a teaser it sits at 38.
    labelLayout["y"] = (teaserImg ? teaserImg->y + teaserImg->height() * teaserImg->yScale : 0) + textBelowTeaser;
    WidgetOptions label;
    label.parent = content;
    label.data = {{"layout", labelLayout},
                  {"txt", params.mainTxt},
                  {"fontSize", 18},
                  {"font", pellux::common::Fonts::getInstance().getBoldFont()},
                  {"txtAlignVertical", "top"},
                  {"shadowColor", pellux::common::Styles::getInstance().colors().value("black", Value())},
                  {"fitText", true},
                  {"fitStep", 0.5}};
    const auto mainLabel = factory::uifactory2::createLabel(label);

    const auto frame = CompDynamicDefaultPopup::create(
        {.layout = params.layout, .parent = params.parent, .options = frameLook(content)});
    if (!frame || !frame->getViewObject()) return nullptr;
    const auto view = frame->getViewObject();
    if (!view->parent()) platform::display::Stage::getInstance().root().insert(view);
    // From here on the view owns the component. `frame_` has to be set before apply() runs, or
    // apply() would return before the frame gets its header and button.
    const auto popup = view->own(std::move(blank));
    popup->frame_ = frame;
    popup->teaser_ = teaserImg;
    popup->mainLabel_ = mainLabel;
    popup->backKey_ = look.backKey;
    popup->lifetime_.bindTo(*view);
    // The label was created with this text already; the call is needed to store the callback and
    // to give the frame its header, button and tap handler.
    popup->apply({.headerTxt = params.headerTxt, .mainTxt = params.mainTxt, .callback = params.callback});
    util::destroyOnRemoval(*view, popup);
    return popup;
}

void NoticePopup::update(const Update& update) { apply(update); }

void NoticePopup::apply(const Update& update) {
    if (update.callback) callback_ = *update.callback;
    if (const auto label = mainLabel_.lock(); label && update.mainTxt) {
        WidgetOptions call;
        call.data = {{"txt", *update.mainTxt}};
        label->update(call);
    }
    const auto shown = frame();
    if (!shown) return;
    // One function serves both the button and the catcher. It goes through answer(), which reads
    // `callback_` at the tap, so a new callback takes effect without new wiring.
    const auto answer = lifetime_.guard([this] { this->answer(); });
    shown->update({.headerTxt = update.headerTxt,
                   .buttons = {{::_T("Ok"), answer}},
                   .clickCatcherCallback = answer});
    // This has to follow the frame's update: element("okBtn") takes the first button of the
    // frame's bar and gives null while there is none.
    if (const auto ok = element("okBtn")) ok->setWidgetId("tutorialId", okId);
}

WidgetPtr NoticePopup::getViewObject() const {
    const auto shown = frame();
    return shown ? shown->getViewObject() : nullptr;
}

WidgetPtr NoticePopup::element(const std::string& name) const {
    const auto shown = frame();
    if (!shown) return nullptr;
    if (name == "catcher") return shown->backgroundCatcher() ? shown->backgroundCatcher()->getViewObject() : nullptr;
    if (name == "teaser") return teaser_.lock();
    if (name == "mainLbl") return mainLabel_.lock();
    if (name == "headerLbl") return shown->header() ? shown->header()->label() : nullptr;
    if (name == "okBtn") {
        const auto bar = shown->buttonBar();
        // A frame without a button bar is treated like one with an empty bar, so both give null.
        const auto buttons = bar ? bar->buttons() : std::vector<WidgetPtr>{};
        return buttons.empty() ? nullptr : buttons.front();
    }
    return nullptr;
}

std::string NoticePopup::shownText() const {
    std::string text;
    appendShown(element("headerLbl"), text);
    appendShown(element("mainLbl"), text);
    return text;
}

void NoticePopup::enter() {
    if (entered_) return;
    entered_ = true;
    if (const auto shown = frame()) shown->enter();
    if (backKey_) ui::common::BackButtonManager::getInstance().pushCustomFn(lifetime_.guard([this] { answer(); }));
}

void NoticePopup::exit() {
    if (!entered_) return;
    entered_ = false;
    if (const auto shown = frame()) shown->exit();
    // popFn() is not told which handler to remove, so pushes and pops must match. `entered_`
    // allows one pop for each push, and `backKey_` is set in assemble() and not changed later, so
    // enter() and exit() take the same branch.
    if (backKey_) ui::common::BackButtonManager::getInstance().popFn();
}

void NoticePopup::answer() {
    // The callback removes the popup, and with it this component.
    const auto callback = callback_;
    // It has to be the copy that runs: `callback_` goes away with the component, and a
    // std::function must not be destroyed during its own call.
    if (callback) callback();
}

}  // namespace ui::components::popups
