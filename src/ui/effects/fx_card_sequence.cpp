#include "ui/effects/fx_card_sequence.h"

#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/valuefields.h"
#include "ui/common/screenhelper.h"
#include "ui/effects/effect_support.h"
#include "util/util.h"

namespace ui::effects {

namespace {

namespace support = effect_support;
qvlib::audio::AudioEngine& audio() { return qvlib::audio::AudioEngine::getInstance(); }

// The catcher's layout is laid out for a view standing where every screen's view stands. The
// effect can stand elsewhere (inside an overlay's view, which is placed so itself): the catcher is
// moved by the difference, so it covers the screen wherever the effect is.
void coverScreen(platform::display::DisplayObject& catcher, const platform::display::DisplayObject& effect) {
    const Value place = pellux::layouts::LayoutManager::getInstance().getDataFor("default.center");
    const double x = qvlib::numberOr(qvlib::member(place, "x"), 0), y = qvlib::numberOr(qvlib::member(place, "y"), 0);
    const auto offset = effect.contentToLocal({x, y});
    catcher.x += offset.x;
    catcher.y += offset.y;
}

}  // namespace

void FxCardSequence::adopt(const std::shared_ptr<FxCardSequence>& effect, const platform::display::GroupPtr& view,
                           const Value& layout) {
    effect->view_ = view;
    effect->lifetime_.bindTo(*view);
    if (layout.is_string()) common::screenhelper::placeAt(*view, layout.get<std::string>());
    util::destroyOnRemoval(*view, effect);
}

void FxCardSequence::makeCatcher() {
    if (!catcher_) {
        catcher_ = components::CompClickCatcher::create({.parent = getViewObject()});
        if (!catcher_) return;
        coverScreen(*catcher_->getViewObject(), *getViewObject());
    }
    catcher_->getViewObject()->toFront();
    catcher_->enter();
}

bool FxCardSequence::makePlayers() {
    const Value one = support::documentWith(script_.name, script_.partOne, script_.partOneSlots);
    const Value two = support::documentWith(script_.name, script_.partTwo, script_.partTwoSlots);
    if (one.is_null() || two.is_null()) return false;
    const auto view = getViewObject();
    partOne_ = support::makePlayer(one, view.get(), false);
    partTwo_ = support::makePlayer(two, view.get(), true);
    partOne_->getViewObject()->isVisible = partTwo_->getViewObject()->isVisible = true;
    return true;
}

void FxCardSequence::playPartOne(const std::string& music, const components::CompAnimPlayer::Bindings& bindings) {
    audio().playMusic(music);
    partOne_->start(lifetime_.guard([this] { partOneEnded(); }), bindings);
    if (catcher_) catcher_->update({.callback = lifetime_.guard([this] { skip(); }), .active = true});
}

void FxCardSequence::skip() {
    audio().playMusic("music_ambient");
    audio().playEffect("ui_decksetup_card_enhance_skip");
    partOne_->stop();
}

void FxCardSequence::partOneEnded() {
    showNewValues();
    if (catcher_) {
        catcher_->getViewObject()->toFront();
        catcher_->update({.callback = lifetime_.guard([this] { playPartTwo(); }), .active = true});
    }
}

void FxCardSequence::playPartTwo() {
    leavePartOne();
    partOne_->clearTemplates();
    support::remove(partOne_->getViewObject());
    if (catcher_) catcher_->update({.callback = [] {}});
    audio().playEffect("shop_card_collect");
    partTwo_->start(lifetime_.guard([this] { partTwoEnded(); }), partTwoBindings());
}

void FxCardSequence::partTwoEnded() {
    afterPartTwo();
    support::remove(partTwo_->getViewObject());
    if (catcher_) catcher_->setActive(false);
    dispatchDone();
}

void FxCardSequence::skipToEnd(const std::string& why) {
    support::logger().warn(std::string(script_.name) + ": " + why + "; the sequence skips to its end");
    lifetime_.performWithDelay(0, *this, &FxCardSequence::dispatchDone);
}

void FxCardSequence::dispatchDone() { emit(script_.doneEvent, {{"name", script_.doneEvent}}); }

void FxCardSequence::removeCard(const CardPtr& card) {
    if (card) support::remove(card->getViewObject());
}

void FxCardSequence::exit() {
    lifetime_.cancelAll();
    for (const auto& player : {partOne_, partTwo_})
        if (player) player->exit();
    if (catcher_) {
        catcher_->setActive(false);
        catcher_->exit();
    }
}

}  // namespace ui::effects
