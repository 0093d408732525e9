/*
 * Shows the level-up card over a dark veil and turns each way of dismissing it into one
 * "cardClicked" event. A tap on the card, a tap on the veil and the back key all meet in
 * clicked(), which dispatches only between enter() and exit(). The controller does not remove
 * itself: whoever listens to the event takes the view away. The back handler pushed in enter() is
 * popped in exit(), and the entered_ flag keeps the two paired.
 */
#include "ui/controls/ctrl_cardlevelup.h"

#include "ui/common/backbuttonmanager.h"
#include "ui/components/card_decoration.h"
#include "util/util.h"

namespace ui::controls {

std::shared_ptr<CtrlCardlevelup> CtrlCardlevelup::create(const Options& options) {
    const auto view = components::card_parts::container(options.parent, options.layout);
    if (!view) return nullptr;
    auto control = std::shared_ptr<CtrlCardlevelup>(new CtrlCardlevelup());
    control->self_ = control;
    control->view_ = view;
    // The view takes over the only strong reference; self_ and view_ are weak, so view and
    // controller do not keep each other alive.
    auto handle = view->own(std::move(control));
    handle->build(options);
    return handle;
}

void CtrlCardlevelup::build(const Options& options) {
    const auto view = getViewObject();
    lifetime_.bindTo(*view);
    veil_ = components::CompClickCatcher::create({.color = {{"r", 0}, {"g", 0}, {"b", 0}, {"a", 190}}, .parent = view});
    if (veil_)
        if (const auto veilView = veil_->getViewObject()) veilView->isVisible = false;
    card_ = components::CompLevelupCard::create({.parent = view});
    old_ = options.oldCardData;
    new_ = options.newCardData;
    listener_.setHandler("cardClickedHandler", [this](qvlib::EventDispatcher&, const Value&) { clicked(); });
    util::destroyOnRemoval(*view, self_.lock());
}

void CtrlCardlevelup::enter() {
    if (entered_) return;
    entered_ = true;
    if (card_) {
        listener_.subscribeTo(*card_, "cardClicked");
        card_->enter(old_, new_);
    }
    if (veil_) {
        veil_->enter();
        veil_->update({.callback = std::function<void()>(lifetime_.guard([this] { clicked(); })), .active = true});
        // Raising the card afterwards keeps it above the veil, undimmed.
        if (card_)
            if (const auto cardView = card_->getViewObject()) cardView->toFront();
        if (const auto veilView = veil_->getViewObject()) {
            veilView->isVisible = true;
            veilView->alpha = 0;
            platform::transition::Params fade;
            fade.time = veilFadeMs;
            fade.to = {{platform::transition::Property::alpha, 1}};
            lifetime_.to(veilView, std::move(fade));
        }
    }
    common::BackButtonManager::getInstance().pushCustomFn(lifetime_.guard([this] { clicked(); }));
}

void CtrlCardlevelup::exit() {
    // A second exit(), such as destroy() after the host's own call, must not pop a back handler
    // that belongs to someone else.
    if (!entered_) return;
    entered_ = false;
    lifetime_.cancelAll();
    common::BackButtonManager::getInstance().popFn();
    if (card_) {
        card_->exit();
        listener_.unsubscribeFrom(*card_, "cardClicked");
    }
}

void CtrlCardlevelup::clicked() {
    if (entered_) emit("cardClicked", {{"name", "cardClicked"}});
}

}  // namespace ui::controls
