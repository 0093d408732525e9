/*
 * Shows one card set per page, reveals newly unlocked cards one after another and claims the
 * reward of a completed set. A page is always drawn by showPage, which stops running animations,
 * fills the places and then starts either the reveal or, with nothing new, the claim. A claim
 * waits at barrier_ for two signals, the end of the set animation and the sets manager's reward
 * event, and then runs completeClaim. The sets stay in the sets manager; index_ counts them from 1
 * and is 0 when there are none. While the screen is entered, automatic reward handling is off, and
 * exit turns it on again.
 */
#include "ui/screens/sets/set_detailed_screen.h"

#include "game/clientstatestore.h"
#include "game/hudmanager.h"
#include "game/setsmanager.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/server.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"
#include "ui/components/comp_progress_bar_v2.h"
#include "ui/screens/sets/set_detailed_def.h"
#include "ui/widgets/defaultbutton.h"
#include "util/util.h"

namespace ui::screens::sets {

namespace {

using pellux::widgets::WidgetOptions;
using qvlib::member;

const qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("SETS"); }

game::SetsManager& setsManager() { return game::SetsManager::getInstance(); }

bool isUnlocked(const Value& entry) { return member(entry, "unlocked") == true; }

// Returns a reference, so the fallback for a set without a card array has to be static to outlive
// the call.
const Value& cardsOf(const Value& set) {
    static const Value none = Value::array();
    const Value& cards = member(set, "cards");
    return cards.is_array() ? cards : none;
}

// Also turns card ids into the keys under which played animations are looked up, so ids that are
// not strings work too.
std::string textOf(const Value& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.is_null() ? "" : qvlib::logging::textForm(value);
}

}  // namespace

// Pages run from 1 to count, and the modulo by count + 1 yields 0 just past the end, which becomes
// 1. With 3 sets, page 2 leads to 3, and page 3 gives 4 % 4 = 0 and so page 1.
int nextPage(int index, int count) {
    if (count <= 0) return 0;
    const int next = (index + 1) % (count + 1);
    return next == 0 ? 1 : next;
}

// In C++ the remainder of a negative number is negative, so count + 1 is added before the second
// modulo. With 3 sets, page 1 gives 0 and so page 3, and index 0 gives -1, then 3.
int previousPage(int index, int count) {
    if (count <= 0) return 0;
    const int previous = ((index - 1) % (count + 1) + count + 1) % (count + 1);
    return previous == 0 ? count : previous;
}

// Lists the unlocked cards whose animation has not been recorded as played, in the order of the
// set. If `played` is not an object, every unlocked card with an id counts as new.
std::vector<Value> newCardsOf(const Value& set, const Value& played) {
    std::vector<Value> fresh;
    for (const Value& entry : cardsOf(set)) {
        const Value& id = member(entry, "card_template_id");
        if (!isUnlocked(entry) || id.is_null()) continue;
        if (played.is_object() && member(played, textOf(id).c_str()) == true) continue;
        fresh.push_back(id);
    }
    return fresh;
}

// The reward's own picture is not listed, since it is known only from the set's data.
const std::vector<std::string>& openingPictures() {
    static const std::vector<std::string> pictures = {"assets/gfx/nosheet_backgrounds/fullscreen_background.jpg",
                                                      "assets/gfx/hud/album/album_set_frame.png",
                                                      "assets/gfx/hud/album/albumreward_bg.png",
                                                      "assets/gfx/hud/commons/header_framer_big.png",
                                                      "assets/gfx/hud/commons/hud_bigbutton03_fill.png",
                                                      "assets/gfx/hud/icons/lock_small.png",
                                                      SetcardComp::lockImage,
                                                      "assets/gfx/hud/popupframe/smallframe/small_white_1.png",
                                                      "assets/gfx/hud/cardfx/newcardglow.png"};
    return pictures;
}

// The comparison with false is deliberate in its effect: a set whose reward has no `taken` field
// yields null here and is not claimable.
bool isClaimable(const Value& set) {
    const Value& cards = cardsOf(set);
    for (const Value& entry : cards) {
        if (!isUnlocked(entry)) return false;
    }
    return member(member(set, "reward"), "taken") == false;
}

std::shared_ptr<SetDetailedScreen> SetDetailedScreen::create(const Value& params) {
    auto screen = std::make_shared<SetDetailedScreen>();
    screen->build(params);
    return screen;
}

// The order matters: the lifetime is bound before callbacks are guarded with it, and showPage
// comes last because it needs the elements and the card places.
void SetDetailedScreen::build(const Value& params) {
    lifetime_.bindTo(*this);
    elements_ = common::ViewFactory::getInstance().createFromData(setDetailedDef(), getView());
    setText("rewardTitleLbl", _T("Reward:"));
    const auto arrowPressed = [this](const char* name, void (SetDetailedScreen::*action)()) {
        if (const auto it = elements_.find(name); it != elements_.end()) {
            if (const auto button = it->second.get<widgets::DefaultButton>()) {
                button->setCallback(lifetime_.guard([this, action](WidgetOptions&) { (this->*action)(); }));
            }
        }
    };
    arrowPressed("rightArrowBtn", &SetDetailedScreen::showNextPage);
    arrowPressed("leftArrowBtn", &SetDetailedScreen::showPreviousPage);
    // Stopping at the first missing place keeps items_ without gaps, so items_[k] is always the
    // place "card" + (k + 1), which showPage relies on.
    for (int i = 1; i <= cardPlaces; ++i) {
        const auto it = elements_.find("card" + std::to_string(i));
        if (it == elements_.end()) break;
        const auto item = it->second.get<SetcardComp>();
        if (!item) break;
        if (const auto view = item->getViewObject()) view->xScale = view->yScale = 0.78;
        items_.push_back(item);
    }
    // The handler only raises a signal at barrier_; completeClaim does the work. It captures
    // `this`, so destroy has to unsubscribe it from the manager.
    setsListener_.setHandler("cardSetRewardReceiedHandler",
                             [this](qvlib::EventDispatcher&, const Value&) { barrier_.set("rewardReceived"); });
    setsListener_.subscribeTo(setsManager(), "cardSetRewardReceied");
    addRemovalHook([this] { destroy(); });
    // A fraction is cut off, so 2.7 opens page 2; showPage corrects a number outside the range.
    const auto index = qvlib::numberField(params, "index");
    showPage(index ? static_cast<int>(*index) : 1);
}

pellux::widgets::WidgetPtr SetDetailedScreen::element(const std::string& name) const {
    const auto it = elements_.find(name);
    return it == elements_.end() ? nullptr : it->second.getWidget();
}

void SetDetailedScreen::setText(const char* name, const std::string& text) {
    if (const auto label = element(name)) {
        WidgetOptions call;
        call.data = {{"txt", text}};
        label->update(call);
    }
}

// Taps are off during a reveal and during the set animation. They come back in afterReveal, in
// setAnimationEnded or with the next page.
void SetDetailedScreen::setTapsActive(bool active) {
    for (const auto& item : items_) {
        if (active) item->activateFullScreenCard();
        else item->deactivateFullscreenCard();
    }
}

// Stops both the card animations and the set animation, so that nothing from the old page plays on
// over the next one.
void SetDetailedScreen::cancelAnimations() {
    for (const auto& item : items_) item->cancelAnimation();
    revealing_ = false;
    if (const auto running = setAnimation_.lock()) {
        running->exit();
        if (const auto view = running->getViewObject()) view->removeSelf();
    }
    setAnimation_.reset();
}

// Looks the set up again on each call, because processing rewards can replace it. The pointer
// leads into the manager's list and should not be kept across calls that change the list.
const Value* SetDetailedScreen::shownSet() const {
    const Value& sets = setsManager().getSets();
    if (index_ < 1 || static_cast<std::size_t>(index_) > sets.size()) return nullptr;
    return &sets[static_cast<std::size_t>(index_ - 1)];
}

void SetDetailedScreen::showNextPage() {
    // completeClaim redraws the reward of the page that index_ names, so the page must not change
    // while the reward is awaited.
    if (awaitingReward_) return;
    const int count = static_cast<int>(setsManager().getSets().size());
    if (count > 0) showPage(nextPage(index_, count));
}

void SetDetailedScreen::showPreviousPage() {
    if (awaitingReward_) return;
    const int count = static_cast<int>(setsManager().getSets().size());
    if (count > 0) showPage(previousPage(index_, count));
}

void SetDetailedScreen::showPage(int index) {
    cancelAnimations();
    setTapsActive(true);
    // Pending rewards are processed before the sets are read, so the page is drawn from their
    // result.
    setsManager().processPendingRewards();

    const Value& sets = setsManager().getSets();
    const int count = static_cast<int>(sets.size());
    // With 5 sets, a request for page 9 shows page 1; without sets the index becomes 0, for which
    // shownSet returns null.
    if (index < 1 || index > count) {
        if (count > 0) logger().info("Page " + std::to_string(index) + " lies beyond the " + std::to_string(count) + " sets: page 1 shows");
        index = count > 0 ? 1 : 0;
    }
    index_ = index;
    if (count == 0) {
        logger().info("The sets manager holds no card sets: the sets screen shows an empty page");
        for (const auto& item : items_) item->clear();
        shownSetId_ = Value();
        setText("headerLbl", "");
        setText("setIndexLbl", "(0/0)");
        setText("rewardLbl", "");
        if (const auto bar = elements_["progressbar"].get<components::CompProgressBarV2>())
            bar->update({{"min", 0}, {"max", 0}, {"current", 0}, {"withTransition", false}});
        if (const auto lock = element("rewardLockImg")) lock->isVisible = false;
        return;
    }

    const Value& set = sets[static_cast<std::size_t>(index - 1)];
    shownSetId_ = member(set, "id");
    // The ids are copied into a shared list because each animation callback carries it on to the
    // next step, after this function has returned.
    auto fresh = std::make_shared<std::vector<Value>>(newCardsOf(set, setsManager().getPlayedAnimationsInSet(shownSetId_)));
    const Value& cards = cardsOf(set);
    for (std::size_t k = 0; k < items_.size(); ++k) {
        if (k >= cards.size()) {
            items_[k]->clear();
            continue;
        }
        const Value& id = member(cards[k], "card_template_id");
        // A new card is first drawn locked, so that its reveal can unlock it in view. The bar
        // below counts it already: with 5 of 8 cards unlocked and 2 of them new, 3 places show
        // unlocked while the bar stands at 5.
        const bool isNew = std::find(fresh->begin(), fresh->end(), id) != fresh->end();
        items_[k]->update({{"templateId", id}, {"unlocked", isUnlocked(cards[k]) && !isNew}});
    }
    setText("headerLbl", textOf(member(set, "name")));
    setText("setIndexLbl", std::string("(").append(std::to_string(index)).append("/").append(std::to_string(count)).append(")"));
    setText("rewardLbl", textOf(member(member(set, "reward"), "txt")));
    drawReward(set);
    double unlocked = 0;
    for (const Value& entry : cards) unlocked += isUnlocked(entry) ? 1 : 0;
    if (const auto bar = elements_["progressbar"].get<components::CompProgressBarV2>()) {
        bar->update({{"min", 0}, {"max", cards.size()}, {"current", unlocked}, {"withTransition", false}});
    }

    // With new cards the claim is left to afterReveal, so the reward follows the last reveal.
    if (!fresh->empty()) {
        setTapsActive(false);
        revealing_ = true;
        revealNext(fresh, 0);
    } else if (isClaimable(set)) {
        claim();
    }
}

void SetDetailedScreen::drawReward(const Value& set) {
    const Value& reward = member(set, "reward");
    if (const auto image = element("rewardImg")) {
        WidgetOptions call;
        call.data = {{"scale", rewardImageScale}};
        if (const Value& img = member(reward, "rewardImg"); img.is_string()) call.data["img"] = img;
        image->update(call);
    }
    if (const auto lock = element("rewardLockImg")) {
        // The lock is hidden only when `taken` is true; a set without that field still shows it.
        lock->isVisible = member(reward, "taken") != true;
        lock->toFront();
    }
}

// Reveals the card at `next` and, when its animation ends, the ones after it.
void SetDetailedScreen::revealNext(std::shared_ptr<std::vector<Value>> cards, std::size_t next) {
    // The loop only skips cards that have no place. At the first card with one it starts the
    // animation and returns, and the animation's end calls this function again with next + 1. For
    // three new cards with the second lacking a place, the first call reveals card 0 and the
    // second call passes over 1 and reveals 2.
    for (; next < cards->size(); ++next) {
        const Value& id = (*cards)[next];
        // Recorded when the card's turn comes and not when its animation ends, so a reveal cut
        // short by a page change counts as played.
        setsManager().addPlayedAnimationToSet(id, shownSetId_);
        const auto item = std::find_if(items_.begin(), items_.end(),
                                       [&id](const std::shared_ptr<SetcardComp>& place) { return place->getTemplateId() == id; });
        // A card beyond the last place is recorded as played without a reveal.
        if (item == items_.end()) continue;
        (*item)->update({{"unlocked", true}});
        (*item)->playUnlockAnimation(lifetime_.guard([this, cards, next] { revealNext(cards, next + 1); }));
        return;
    }
    afterReveal();
}

// Reached once no card is left to reveal. The set is fetched anew, since several animations may
// have passed since showPage read it.
void SetDetailedScreen::afterReveal() {
    revealing_ = false;
    setTapsActive(true);
    if (const Value* set = shownSet(); set && isClaimable(*set)) claim();
}

// The barrier is cleared and given its callback before the reward is requested, so a signal left
// from an earlier claim does not count and an early answer is not lost.
void SetDetailedScreen::claim() {
    const Value setId = shownSetId_;
    barrier_.reset();
    barrier_.setCallback(lifetime_.guard([this] { completeClaim(); }));
    setTapsActive(false);
    setsManager().getRewardForSetId(setId);
    qvlib::audio::AudioEngine::getInstance().playEffect("shop_buy_big");
    if (const auto running = setAnimation_.lock()) {
        running->exit();
        if (const auto view = running->getViewObject()) view->removeSelf();
    }
    const auto frame = element("cardsetBg");
    const auto player = components::CompAnimPlayer::create(
        {{"anim_src", util::getAnimationSrc(std::string(setAnimation)).value_or(setAnimation)}, {"speed", setAnimationSpeed}},
        getView().get());
    setAnimation_ = player;
    // Centres the animation on the set frame; without that element the player stays at its default
    // position.
    if (frame) {
        player->getViewObject()->x = frame->x;
        player->getViewObject()->y = frame->y;
    }
    player->load();
    player->start(lifetime_.guard([this] { setAnimationEnded(); }));
}

void SetDetailedScreen::setAnimationEnded() {
    // The player keeps its view until its callback returns.
    if (const auto ended = setAnimation_.lock())
        if (const auto view = ended->getViewObject()) view->removeSelf();
    setAnimation_.reset();
    // The flag and the waiting indicator are set before the barrier is signalled. If the reward
    // has already arrived, that signal can complete the claim at once, and completeClaim then
    // takes both back.
    awaitingReward_ = true;
    game::HudManager::getInstance().showWaitingIndicator();
    setTapsActive(true);
    barrier_.set("completeSetAnim");
}

void SetDetailedScreen::completeClaim() {
    barrier_.reset();
    awaitingReward_ = false;
    game::HudManager::getInstance().hideWaitingIndicator();
    setsManager().processPendingRewards();
    // The reward answer replaced the set; its reward counts as taken from now on either way.
    if (const Value* set = shownSet()) {
        // Works on a copy, so the lock disappears without a change to the manager's own data.
        Value drawn = *set;
        drawn["reward"]["taken"] = true;
        drawReward(drawn);
    }
}

// The back key's handler is pushed on top of the existing ones, without clearing them, and exit
// pops it again, so the two calls must stay paired.
void SetDetailedScreen::enter() {
    auto& hud = game::HudManager::getInstance();
    hud.showHud();
    hud.updateBackBtn();
    hud.unlockHud();
    hud.setHighlightButton({"album"});
    // Turned off so that the screen can hold rewards back until its own animation has played.
    setsManager().handleRewardsAutomatically(false);
    common::BackButtonManager::getInstance().pushCustomFn(
        lifetime_.guard([] { common::NavControllerV3::getInstance().popScreen(); }));
    // The marker for new cards is emptied before hud.update(), so that the HUD refreshes with it
    // already gone.
    game::ClientStateStore::getInstance().set(game::SetsManager::newCardsUnlockedKey, Value());
    hud.update();
    server::ServerInterface::getInstance().requestSets();
}

void SetDetailedScreen::exit() {
    // A reward still on its way is granted by the sets manager once it arrives; the wait ends here.
    if (awaitingReward_) {
        awaitingReward_ = false;
        // Dropping the callback as well keeps a late reward event from running completeClaim for a
        // screen that has been left.
        barrier_.reset();
        barrier_.resetCallback();
        game::HudManager::getInstance().hideWaitingIndicator();
    }
    setsManager().processPendingRewards();
    setsManager().handleRewardsAutomatically(true);
    common::BackButtonManager::getInstance().popFn();
}

// `index` is the same 1-based number that build reads, so a restored screen opens on the page it
// was left at.
std::optional<Value> SetDetailedScreen::getRestoreParams() { return Value{{"index", index_}}; }

// Runs from the removal hook and may also be called directly; the flag makes the second call do
// nothing.
void SetDetailedScreen::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    cancelAnimations();
    barrier_.resetCallback();
    setsListener_.unsubscribeFrom(setsManager());
}

}  // namespace ui::screens::sets

namespace ui::screens::sets::set_detailed_screen {

void registerScreen() {
    // The card type is registered along with the screen because the view definition names it for
    // its eight places, and create needs it to build them.
    registerSetcardType();
    auto& registry = common::ScreenRegistry::getInstance();
    registry.add(screenPath,
                 [](const Value& params, const common::ScreenCallbacks&) { return SetDetailedScreen::create(params); });
    registry.setPictures(screenPath, openingPictures());
}

}  // namespace ui::screens::sets::set_detailed_screen
