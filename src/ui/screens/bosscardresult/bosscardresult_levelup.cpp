/*
 * Builds the popup, puts it on the back key between `enter` and `exit`, and takes it down again.
 * `create` hands ownership to the view, and the weak `view_` leads back from the popup to it. A
 * released tap and the back key meet in `close`, which fades the view, removes it and then tells
 * the opener.
 */
#include "ui/screens/bosscardresult/bosscardresult_levelup.h"

#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "qvlib/valuefields.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/components/comp_pvpresult_card_entry.h"
#include "util/gfxutil.h"

namespace ui::screens::bosscardresult {

namespace {

using platform::display::TouchPhase;

double levelOf(const Value& card) { return qvlib::numberOr(qvlib::member(card, "level"), 1); }

}  // namespace

std::shared_ptr<LevelUpPopup> LevelUpPopup::create(const platform::display::GroupPtr& parent, const Value& before,
                                                   const game::CardPtr& now, std::function<void()> onClosed) {
    if (!parent || !now) return nullptr;
    const auto view = platform::display::Group::create(parent.get());
    auto popup = std::make_shared<LevelUpPopup>();
    // Has to be set before `build`, which reaches the group through it.
    popup->view_ = view;
    popup->onClosed_ = std::move(onClosed);
    const auto handle = view->own(std::move(popup));
    handle->build(before, now);
    return handle;
}

void LevelUpPopup::build(const Value& before, const game::CardPtr& now) {
    const auto view = getViewObject();
    lifetime_.bindTo(*view);
    const double width = util::gfxutil::getRealScreenWidth(), height = util::gfxutil::getRealScreenHeight();
    const auto dim = platform::display::newRect(view.get(), -width / 2, -height / 2, width, height);
    dim->setFillColor(0, 0, 0, 0.6f);
    dim->addTouchListener([this](const platform::display::TouchEvent& event) { return onTouch(event); });
    card_ = components::CompCardV3::create(Value::object(), view);
    if (card_) {
        card_->update(now);
        card_->enter();
    }
    // A level equal to the maximum counts, 10 of 10 for instance; a card whose maximum is not
    // known does not.
    const bool atMax = [&] {
        const auto maxLevel = game::CardManager::getInstance().getCardMaxLevelOfCardData(*now);
        return maxLevel && levelOf(*now) >= *maxLevel;
    }();
    text_ = components::CompPvpresultCardEntry::levelTextOf(levelOf(before), false) + " > " +
            components::CompPvpresultCardEntry::levelTextOf(levelOf(*now), atMax);
    const auto label = platform::display::newText(view.get(), {.text = text_, .fontSize = 18});
    label->x = -label->width() / 2;
    label->y = 110;
}

void LevelUpPopup::enter() {
    // The flag pairs one push with one pop, so an `exit` that comes twice or too early leaves the
    // other handlers on the stack alone.
    if (entered_) return;
    entered_ = true;
    common::BackButtonManager::getInstance().pushCustomFn(lifetime_.guard([this] { close(); }));
}

void LevelUpPopup::exit() {
    if (!entered_) return;
    entered_ = false;
    common::BackButtonManager::getInstance().popFn();
}

bool LevelUpPopup::onTouch(const platform::display::TouchEvent& event) {
    if (event.phase == TouchPhase::ended) close();
    return true;
}

void LevelUpPopup::close() {
    // A second tap during the fade ends here.
    if (closing_) return;
    closing_ = true;
    exit();
    platform::transition::Params fade;
    fade.time = fadeMs;
    fade.to = {{platform::transition::Property::alpha, 0}};
    const auto closed = [this] {
        // Moved to a local first: removing the view can end this popup, which it owns, and
        // `onClosed_` with it.
        const auto done = std::move(onClosed_);
        if (const auto view = getViewObject()) view->removeSelf();
        if (done) done();
    };
    // The fade gets a copy, so `closed` can still be called below when no fade starts.
    fade.onComplete = closed;
    // A view that cannot fade (no longer on the stage) closes at once.
    if (!lifetime_.to(getViewObject(), std::move(fade))) closed();
}

}  // namespace ui::screens::bosscardresult
