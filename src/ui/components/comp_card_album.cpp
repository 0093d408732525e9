/*
 * Shows one card as a thumbnail in a list cell and reports taps on it. A card is set in three
 * steps, drop the old picture, build the new one, show it, run by a coroutine that can pause
 * between them so that a long list spreads its work. The stored record feeds both `update`, which
 * swaps the thumbnail when its name changes, and the tap event. `lifetime_` carries the fades, the
 * download callbacks and the touch listener's removal, and touches are handled only between
 * `enter` and `exit`.
 */
#include "ui/components/comp_card_album.h"

#include <cmath>

#include "game/cardmanager.h"
#include "game/usermanager.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/shapes.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/valuefields.h"
#include "ui/components/card_decoration.h"
#include "ui/components/comp_card_v3.h"
#include "util/util.h"

namespace ui::components {

namespace {

using platform::display::TouchPhase;

// Fits the picture into the album's grid cell.
void fitIntoCell(const pellux::widgets::WidgetPtr& picture) {
    if (picture) card_parts::fitInto(*picture, card_parts::layoutSize(CompCardAlbum::imageLayout));
}

}  // namespace

std::shared_ptr<CompCardAlbum> CompCardAlbum::create(const Options& options) {
    const auto view = card_parts::container(options.parent, options.layout);
    if (!view) return nullptr;
    view->setEventId(CompCardV3::containerEventId);
    const auto item = view->own(std::shared_ptr<CompCardAlbum>(new CompCardAlbum()));
    item->view_ = view;
    item->self_ = item;
    item->yieldAllowed_ = options.yieldAllowed;
    item->lifetime_.bindTo(*view);
    const auto frame = card_parts::container(view, imageLayout);
    if (frame) {
        const auto [width, height] = card_parts::layoutSize(imageLayout);
        // The item's content spans its cell from its top-left corner, where the list places it.
        frame->x = width / 2;
        frame->y = height / 2;
        // The frame's origin is the middle of the cell, hence the negative half sizes: a cell of
        // 100 by 140 starts at (-50, -70). Being hit-testable, the rectangle offers a touch area
        // before a picture is there.
        auto box = platform::display::newRect(frame.get(), -width / 2, -height / 2, width, height);
        box->setFillColor(0, 0, 0);
        box->isHitTestable = true;
        // Made after the rectangle, so the picture lies above it.
        item->pictureGroup_ = card_parts::container(frame, imageLayout);
    }
    util::destroyOnRemoval(*view, item);
    return item;
}

// The choice depends on whether the user knows the card at the time of the call, so the same
// record can give a different name later; `update` relies on this.
std::string CompCardAlbum::pictureNameOf(const Value& record) {
    if (game::UserManager::getInstance().knowsCard(qvlib::member(record, "card_template_id")))
        return game::CardManager::getThumbImageOfCard(record);
    return game::CardManager::getThumbSwImageOfCard(record);
}

// Measures the picture while there is one, otherwise the whole view, and gives 0 once the view is
// gone.
double CompCardAlbum::getWidth() const {
    if (const auto picture = picture_.lock()) return picture->contentWidth();
    const auto view = view_.lock();
    return view ? view->contentWidth() : 0;
}

double CompCardAlbum::getHeight() const {
    if (const auto picture = picture_.lock()) return picture->contentHeight();
    const auto view = view_.lock();
    return view ? view->contentHeight() : 0;
}

double CompCardAlbum::pictureAlpha() const {
    const auto group = pictureGroup_.lock();
    return group ? group->alpha : 1;
}

bool CompCardAlbum::isPictureShown() const {
    const auto group = pictureGroup_.lock();
    const auto picture = picture_.lock();
    return group && picture && group->isVisible && picture->isVisible;
}

void CompCardAlbum::update() {
    const auto picture = picture_.lock();
    if (record_.is_null() || !picture) return;
    const std::string name = pictureNameOf(record_);
    // An unchanged name means the right thumbnail is already set, so repeated calls do not load it
    // again.
    if (name == pictureName_) return;
    pictureName_ = name;
    showPictureOf(name);
}

qvlib::utils::Coroutine CompCardAlbum::setCardData(const Value& record, bool animate) { return load(self_, record, animate); }

// Takes a weak pointer and a copy of the record because the coroutine can outlive both the item
// and the caller's record while suspended. Each step locks the pointer anew and lets go before the
// next yield, so a waiting load does not keep a removed item alive.
qvlib::utils::Coroutine CompCardAlbum::load(std::weak_ptr<CompCardAlbum> weak, Value record, bool animate) {
    bool yields = false;
    if (const auto self = weak.lock()) {
        self->dropPicture();
        yields = self->yieldAllowed_;
    } else {
        co_return;
    }
    if (yields) co_yield {};
    if (const auto self = weak.lock()) self->buildPicture(record);
    else co_return;
    if (yields) co_yield {};
    if (const auto self = weak.lock()) self->showPicture(animate);
}

void CompCardAlbum::stopFades() {
    for (const auto id : fades_) lifetime_.cancel(id);
    fades_.clear();
}

void CompCardAlbum::dropPicture() {
    // A fade still running for the picture dropped would carry on over the next one.
    stopFades();
    if (const auto group = pictureGroup_.lock()) group->isVisible = false;
    if (const auto picture = picture_.lock()) {
        picture->isVisible = false;
        picture->removeSelf();
    }
    picture_.reset();
    // With the name cleared, a download that finishes late for the dropped picture no longer
    // matches and is ignored.
    pictureName_.clear();
}

void CompCardAlbum::buildPicture(const Value& record) {
    // Stored before the group is checked, since the tap event sends this record.
    record_ = record;
    const auto group = pictureGroup_.lock();
    if (!group) return;
    pictureName_ = pictureNameOf(record);
    picture_ = card_parts::container(group, "default.center");
    showPictureOf(pictureName_);
    // Keeps the new picture transparent across the pause before `showPicture`, and gives the fade
    // its starting value.
    group->alpha = 0;
}

void CompCardAlbum::showPictureOf(const std::string& name) {
    const auto picture = picture_.lock();
    if (!picture) return;
    card_parts::setImage(picture, name);
    fitIntoCell(picture);
    // A download's placeholder is smaller than the picture: it is fitted again once it is there.
    card_parts::whenDownloaded(name, lifetime_.guard([this, name] {
        // The card may have changed during the download; only the name still wanted is set and
        // fitted again.
        if (name == pictureName_) showPictureOf(name);
    }));
}

void CompCardAlbum::showPicture(bool animate) {
    const auto group = pictureGroup_.lock();
    const auto picture = picture_.lock();
    if (!group || !picture) return;
    picture->toFront();
    group->toFront();
    picture->isVisible = true;
    group->isVisible = true;
    if (!animate) {
        group->alpha = 1;
        return;
    }
    platform::transition::Params fade;
    fade.time = fadeMs;
    fade.to = {{platform::transition::Property::alpha, 1}};
    // The id is kept so that `stopFades` can cancel this fade when the picture is dropped or the
    // item exits.
    if (const auto id = lifetime_.to(group, std::move(fade))) fades_.push_back(id);
}

void CompCardAlbum::enter() {
    const auto view = view_.lock();
    // A listener already in place makes a second `enter` do nothing, so a tap is not reported
    // twice.
    if (touchListener_ || !view) return;
    // The view holds this listener and also owns the item, so a strong pointer here would form a
    // cycle that keeps the item alive.
    const auto id = view->addTouchListener([weak = self_](const platform::display::TouchEvent& event) {
        const auto self = weak.lock();
        return self && self->touch(event);
    });
    touchListener_ = lifetime_.hold([weak = std::weak_ptr<pellux::widgets::Widget>(view), id] {
        if (const auto alive = weak.lock()) alive->removeTouchListener(id);
    });
}

void CompCardAlbum::exit() {
    // Emptying the member lets a later `enter` add a listener again.
    if (touchListener_) lifetime_.cancel(*std::exchange(touchListener_, std::nullopt));
    stopFades();
    // A fade stopped halfway would leave the picture half transparent, so it is set to full.
    if (const auto group = pictureGroup_.lock()) group->alpha = 1;
}

bool CompCardAlbum::touch(const platform::display::TouchEvent& event) {
    switch (event.phase) {
        case TouchPhase::began:
            touchStart_ = event.time;
            moved_ = false;
            startX_ = event.x;
            startY_ = event.y;
            break;
        case TouchPhase::moved:
            // Distance is measured from the starting point: 6 across and 8 down count as 10. Once
            // set, `moved_` stays set until the next touch begins, so returning to the start does
            // not make a tap.
            if (touchStart_ && std::hypot(event.x - startX_, event.y - startY_) >= tapDistance) moved_ = true;
            break;
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            if (!moved_ && touchStart_ && event.time - *touchStart_ < tapMs) {
                // The touch is closed before the event goes out, so code that the event calls
                // finds no touch in progress.
                touchStart_.reset();
                emit("albumCardClicked", {{"cardData", record_}});
                qvlib::audio::AudioEngine::getInstance().playEffect("ui_button_card");
            }
            touchStart_.reset();
            break;
    }
    // The result is false in every phase, a recognised tap included.
    return false;
}

}  // namespace ui::components
