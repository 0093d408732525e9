/*
 * Plays a card draw as a chain of animation players, where the end of one step starts or permits
 * the next. The shuffle ends by asking the host for a card; each card is then drawn, waits for a
 * tap and is collected, which asks the host again. The last card takes its own collect player and
 * leads to the dimmer's fade and the closing event. One card, one draw player and one click
 * catcher serve the whole draw, so the old card goes before the next one is shown.
 */
#include "ui/effects/fx_drawcards2.h"

#include "game/cardmanager.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/display/autohd.h"
#include "ui/common/screenhelper.h"
#include "ui/effects/effect_support.h"
#include "util/util.h"

namespace ui::effects {

namespace {

using platform::display::Group;
using platform::transition::Property;
namespace support = effect_support;

void play(const char* sound) { qvlib::audio::AudioEngine::getInstance().playEffect(sound); }

}  // namespace

std::shared_ptr<FxDrawCards2> FxDrawCards2::create(const Options& options) {
    const auto view = Group::create(options.parent.get());
    if (!options.parent) platform::display::Stage::getInstance().root().insert(view);
    // The view owns the effect and the effect refers back to it only weakly, so the two form no
    // ownership cycle.
    auto effect = view->own(std::make_shared<FxDrawCards2>());
    // Must be set before build, which reaches the view through getViewObject.
    effect->view_ = view;
    effect->lifetime_.bindTo(*view);
    effect->build(options);
    util::destroyOnRemoval(*view, effect);
    return effect;
}

void FxDrawCards2::build(const Options& options) {
    const auto view = getViewObject();
    // A layout that is not a string, such as the default null, leaves the view where it was
    // created.
    if (options.layout.is_string()) common::screenhelper::placeAt(*view, options.layout.get<std::string>());
    const double width = util::gfxutil::getRealScreenWidth(), height = util::gfxutil::getRealScreenHeight();
    dimmer_ = platform::display::newRect(view.get(), -width / 2, -height / 2, width, height);
    dimmer_->setFillColor(0, 0, 0);
    dimmer_->isVisible = false;
    dimmer_->alpha = 0;
    const auto document = [](const char* file, const char* slot) {
        return support::documentWith("fx_drawcards2", std::string("assets/animations/") + file, {slot});
    };
    // The slot named for each document is the key under which the object is later bound in start,
    // so both must change together.
    shufflePlayer_ = support::makePlayer(document("cardshop1b.json", "cardposition"), view.get(), true);
    drawPlayer_ = support::makePlayer(document("cardshop2a.json", "result2"), nullptr, false);
    collectPlayer_ = support::makePlayer(document("cardshop2b.json", "result"), nullptr, true);
    lastCollectPlayer_ = support::makePlayer(document("cardshop3b.json", "result"), nullptr, true);
    catcher_ = components::CompClickCatcher::create({.parent = view});
}

void FxDrawCards2::dispatch(const char* name) { emit(name, {{"name", name}}); }

void FxDrawCards2::fadeDimmer(double alpha, double ms, std::function<void()> onComplete) {
    platform::transition::Params params;
    params.time = ms;
    params.to = {{Property::alpha, alpha}};
    params.onComplete = std::move(onComplete);
    lifetime_.to(dimmer_, std::move(params));
}

// Without a stack the event goes out during this call, so the host must be listening before it
// calls update.
void FxDrawCards2::update(std::optional<util::gfxutil::ContentArea> stackPosition) {
    dimmer_->isVisible = true;
    fadeDimmer(dimAlpha, dimInMs);
    if (stackPosition)
        shuffle(*stackPosition);
    else
        dispatch("readyForCard");
    if (catcher_) catcher_->enter();
}

void FxDrawCards2::shuffle(const util::gfxutil::ContentArea& stack) {
    const auto view = getViewObject();
    cardBack_ = qvlib::display::AutoHD::getInstance().newImage(view.get(), cardBackImage);
    const auto at = view->contentToLocal({stack.x, stack.y});
    // The corner is half the stack's size away from its centre. Converting both points to local
    // coordinates takes the view's own scale into account, and doubling their distance gives the
    // full size. In an unscaled view a stack 200 wide gives a distance of 100, so a picture 400
    // wide gets xScale 2 * 100 / 400 = 0.5.
    const auto corner = view->contentToLocal({stack.x + stack.dx / 2, stack.y + stack.dy / 2});
    cardBack_->x = at.x;
    cardBack_->y = at.y;
    // A picture without a size keeps its scale, which avoids a division by zero.
    if (cardBack_->width() > 0 && cardBack_->height() > 0) {
        cardBack_->xScale = 2 * (corner.x - at.x) / cardBack_->width();
        cardBack_->yScale = 2 * (corner.y - at.y) / cardBack_->height();
    }
    shufflePlayer_->getViewObject()->isVisible = true;
    play("shop_shuffle_cards2");
    components::CompAnimPlayer::Binding back(cardBack_);
    back.easeIn = true;
    shufflePlayer_->start(lifetime_.guard([this] { shuffled(); }), {{"cardposition", back}});
}

void FxDrawCards2::shuffled() {
    shufflePlayer_->getViewObject()->isVisible = false;
    support::remove(cardBack_);
    cardBack_.reset();
    dispatch("readyForCard");
}

void FxDrawCards2::drawCard(const game::CardPtr& cardData) {
    // The previous card goes even when no new record was given; in that case no event follows and
    // the host is not asked again.
    removeCard();
    if (!cardData) {
        support::logger().warn("fx_drawcards2: drawCard without a card record");
        return;
    }
    show(cardData, &FxDrawCards2::collect);
}

void FxDrawCards2::drawingFinished(const game::CardPtr& cardData) {
    if (!cardData) {
        support::logger().info("fx_drawcards2: the draw ends without a last card");
        dispatch("drawCardsDone");
        return;
    }
    removeCard();
    // The last card is built anew from its template id, so the values shown are those of level 1
    // and not those of the record passed in.
    show(game::CardManager::getInstance().createEnemyCard(
             {{"card_template_id", cardData->value("card_template_id", Value())}, {"level", 1}}),
         &FxDrawCards2::collectLast);
}

// Draws the card; taps are swallowed until it stands, then one tap runs `onTap`.
void FxDrawCards2::show(const game::CardPtr& record, void (FxDrawCards2::*onTap)()) {
    card_ = components::CompCardV3::create(
        {{"layout", "default.center"}, {"stats", true}, {"showArrows", true}, {"highRes", true}, {"xpBar", false}},
        getViewObject());
    if (!card_) return;
    card_->update(record);
    card_->enter();
    // The card stands above the catcher: its taps go on to the catcher.
    card_->setEmitClickEvent(false);
    drawPlayer_->getViewObject()->isVisible = true;
    play("shop_draw_card");
    // The tap handler is installed only when the draw animation ends. It is a member pointer, so
    // drawCard and drawingFinished share this method and differ only in how the card is collected.
    drawPlayer_->start(lifetime_.guard([this, onTap] {
        if (catcher_) catcher_->update({.callback = lifetime_.guard([this, onTap] { (this->*onTap)(); })});
    }),
                       {{"result2", card_->getViewObject()}});
    // Switches the catcher on for the time of the animation; collectLast switches it off again.
    if (catcher_) catcher_->update({.callback = [] {}, .active = true});
}

void FxDrawCards2::collectWith(const std::shared_ptr<components::CompAnimPlayer>& player,
                               void (FxDrawCards2::*onEnd)()) {
    // The same card view passes from the draw player's result2 slot to the result slot of the
    // collect player, so the draw player lets go of it first. A card must exist here, which holds
    // because the tap handler is installed only after show has made one.
    drawPlayer_->clearTemplates();
    drawPlayer_->getViewObject()->isVisible = false;
    player->getViewObject()->isVisible = true;
    play("shop_card_collect");
    player->start(lifetime_.guard([this, onEnd] { (this->*onEnd)(); }), {{"result", card_->getViewObject()}});
}

void FxDrawCards2::collect() {
    // The empty callback comes first, so a second tap during the collect animation cannot start it
    // again.
    catcher_->update({.callback = [] {}});
    collectWith(collectPlayer_, &FxDrawCards2::collected);
}

// The card itself stays in card_ until the next drawCard or drawingFinished removes it.
void FxDrawCards2::collected() {
    collectPlayer_->getViewObject()->isVisible = false;
    dispatch("readyForCard");
}

void FxDrawCards2::collectLast() {
    catcher_->setActive(false);
    collectWith(lastCollectPlayer_, &FxDrawCards2::lastCollected);
}

void FxDrawCards2::lastCollected() {
    lastCollectPlayer_->getViewObject()->isVisible = false;
    removeCard();
    // The end is reported only once the dimmer is fully transparent.
    fadeDimmer(0, dimOutMs, [this] { dispatch("drawCardsDone"); });
}

void FxDrawCards2::removeCard() {
    if (card_) support::remove(card_->getViewObject());
    // Forgetting the card makes a repeated call harmless, as when destroy follows lastCollected.
    card_.reset();
}

void FxDrawCards2::destroy() {
    removeCard();
    for (const auto& player : {shufflePlayer_, drawPlayer_, collectPlayer_, lastCollectPlayer_})
        if (player) support::remove(player->getViewObject());
    exit();
}

}  // namespace ui::effects
