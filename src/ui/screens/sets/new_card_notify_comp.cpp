/*
 * Builds the banner from its view definition and runs its animation as one chain: animateProgress
 * slides it in, arrived moves the bar and starts the hold, and leave slides it out and calls
 * onDone. The slides and the hold all go through lifetime_, which is bound to the view. The view
 * owns the banner, so the banner keeps only a weak pointer back to it.
 */
#include "ui/screens/sets/new_card_notify_comp.h"

#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"
#include "ui/screens/sets/new_card_notify_def.h"
#include "util/gfxutil.h"
#include "util/util.h"

namespace ui::screens::sets {

namespace {

using pellux::widgets::WidgetOptions;

void setText(const pellux::widgets::WidgetPtr& label, const std::string& text) {
    if (!label) return;
    WidgetOptions call;
    call.data = {{"txt", text}};
    label->update(call);
}

}  // namespace

std::shared_ptr<NewCardNotifyComp> NewCardNotifyComp::create(const Options& options, const Value& data) {
    const auto view = platform::display::Group::create(options.parent);
    const auto banner = view->own(std::shared_ptr<NewCardNotifyComp>(new NewCardNotifyComp()));
    banner->group_ = view;
    banner->lifetime_.bindTo(*view);
    // The layout entry, by id or inline, places the banner from its parent's centre.
    const Value place = pellux::layouts::LayoutManager::getInstance().getDataFor(options.layout);
    // A coordinate that the layout does not give as a number keeps the value the view already has.
    for (const auto& [key, coordinate] : {std::pair{"x", &view->x}, std::pair{"y", &view->y}}) {
        if (const auto value = qvlib::numberField(place, key)) *coordinate = *value;
    }
    banner->elements_ = common::ViewFactory::getInstance().createFromData(newCardNotifyDef(), view);
    setText(banner->element("description_lbl"), _T("Card added to Set:"));
    banner->update(data);
    util::destroyOnRemoval(*view, banner);
    return banner;
}

pellux::widgets::WidgetPtr NewCardNotifyComp::element(const std::string& name) const {
    const auto it = elements_.find(name);
    return it == elements_.end() ? nullptr : it->second.getWidget();
}

std::shared_ptr<components::CompProgressBarV2> NewCardNotifyComp::progressBar() const {
    const auto it = elements_.find("progressbar");
    return it == elements_.end() ? nullptr : it->second.get<components::CompProgressBarV2>();
}

// A field that is absent leaves what is shown unchanged. A `setName` that is not a string is shown
// in its JSON form, so the number 7 reads 7.
void NewCardNotifyComp::update(const Value& data) {
    if (!data.is_object()) return;
    if (const Value& name = qvlib::member(data, "setName"); !name.is_null()) {
        setText(element("set_lbl"), name.is_string() ? name.get<std::string>() : name.dump());
    }
    Value bar = {{"withTransition", false}};
    if (const auto count = qvlib::numberField(data, "cardsInSet")) {
        bar["min"] = 0;
        bar["max"] = *count;
    }
    if (const auto count = qvlib::numberField(data, "cardCount")) bar["current"] = *count;
    // `withTransition` is in `bar` from the start, so a size of 1 means that no bar value was
    // given and the bar is left alone.
    if (const auto shown = progressBar(); shown && bar.size() > 1) shown->update(bar);
}

// With a screen 480 wide and the view at x = 240, the slide starts at -240, ends at 240 and later
// leaves to 720. The slides and the hold add up to 1200 + 3000 + 1200 = 5400 ms before onDone.
void NewCardNotifyComp::animateProgress(double from, double to, std::function<void()> onDone) {
    const auto view = getViewObject();
    if (!view) return;
    if (const auto bar = progressBar()) bar->update({{"current", from}, {"withTransition", false}});
    homeX_ = view->x;
    view->x = homeX_ - util::gfxutil::getRealScreenWidth();
    slide(homeX_, [this, to, onDone = std::move(onDone)]() mutable { arrived(to, std::move(onDone)); });
}

void NewCardNotifyComp::slide(double to, std::function<void()> onArrived) {
    platform::transition::Params params;
    params.time = slideMs;
    params.easing = platform::transition::easing::inOutExpo;
    params.to = {{platform::transition::Property::x, to}};
    params.onComplete = std::move(onArrived);
    lifetime_.to(getViewObject(), std::move(params));
}

// `withTransition` is left out here, unlike in the other updates, so the bar's own default decides
// how it moves.
void NewCardNotifyComp::arrived(double to, std::function<void()> onDone) {
    if (const auto bar = progressBar()) bar->update({{"current", to}});
    lifetime_.performWithDelay(holdMs, *this, &NewCardNotifyComp::leave, std::move(onDone));
}

void NewCardNotifyComp::leave(std::function<void()> onDone) {
    slide(homeX_ + util::gfxutil::getRealScreenWidth(), [onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

void NewCardNotifyComp::enter() {
    if (entered_) return;
    entered_ = true;
    if (const auto bar = progressBar()) bar->enter();
}

// The flag makes a repeated call do nothing. A later enter does not resume a slide cancelled here.
void NewCardNotifyComp::exit() {
    if (!entered_) return;
    entered_ = false;
    lifetime_.cancelAll();
    if (const auto bar = progressBar()) bar->exit();
}

}  // namespace ui::screens::sets
