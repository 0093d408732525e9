/*
 * Turns a backend answer about opponents into banners and a scrolling list. The request leaves in
 * refresh, the answer arrives in onEnemies, which may first wait for banner pictures, and show
 * then replaces the former content and starts the build coroutine. That coroutine reaches the
 * control through a weak pointer, so it ends quietly when the control goes in the middle of a
 * build. The waiting_ and subscribed_ flags pair the indicator and the subscription with their
 * release, so neither is released twice.
 */
#include "ui/controls/ctrl_pvpenemy_list.h"

#include "factory/uifactory2.h"
#include "game/hudmanager.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/remoteassetmanager.h"
#include "server/server.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/components/banner_stack.h"
#include "ui/components/fade_in.h"
#include "util/gfxutil.h"
#include "util/util.h"

namespace ui::controls {

namespace {

using components::CompScrollList;
using components::pvp::CompEnemyEntry;
using qvlib::member;

// The comparison is strict on both sides: against an own strength of 5000, opponents from 4000 to
// 6000 are medium, 6001 is hard and 3999 is easy.
constexpr double strengthMargin = 1000;
const Difficulty easy{"easy", "pvpEasy", "assets/gfx/hud/popupframe/pvpbackgrounds/pvp_bg_green.png"};
const Difficulty medium{"medium", "pvpMedium", "assets/gfx/hud/popupframe/pvpbackgrounds/pvp_bg_orange.png"};
const Difficulty hard{"hard", "pvpHard", "assets/gfx/hud/popupframe/pvpbackgrounds/pvp_bg_red.png"};

qvlib::logging::Logger& pvpEnemyListLogger() { return qvlib::logging::getLogger("PVPENEMYLIST"); }
using server::backend;

}  // namespace

Difficulty difficultyOf(const Value& enemy, const Value& ownStrength) {
    const Value& strength = member(member(enemy, "pvp"), "strength");
    if (!strength.is_number() || !ownStrength.is_number()) return medium;
    const double theirs = strength.get<double>();
    const double own = ownStrength.get<double>();
    if (theirs > own + strengthMargin) return hard;
    if (theirs < own - strengthMargin) return easy;
    return medium;
}

std::shared_ptr<CtrlPvpenemyList> CtrlPvpenemyList::create(const Params& params) {
    const auto controller = mount(std::unique_ptr<CtrlPvpenemyList>(new CtrlPvpenemyList()), params,
                                  {.logger = "PVPENEMYLIST",
                                   .name = "The arena list",
                                   .emptyText = emptyText,
                                   .list = [](double areaHeight) {
                                       return CompScrollList::Options{
                                           .layout = {{"x", 0}, {"y", 0}, {"alignment", "center"}},
                                           .margin = util::gfxutil::getRealScreenHeight() - areaHeight};
                                   }});
    if (!controller) return nullptr;
    // Set before the handler below copies it; a copy taken earlier would be empty and its lock
    // would fail at each answer.
    controller->self_ = controller;
    auto& listener = controller->listener_;
    listener.setHandler("enemiesReceivedHandler", [weak = controller->self_](qvlib::EventDispatcher&, const Value& message) {
        if (const auto self = weak.lock()) self->onEnemies(message);
    });
    listener.setHandler("attackEnemyHandler", [](qvlib::EventDispatcher&, const Value& data) {
        common::NavControllerV3::getInstance().pushScreen(
            preparePath, {{"notStackableScreen", true}, {"data", member(data, "enemyInfo")}});
    });
    listener.subscribeTo(backend(), "enemiesReceived");
    controller->subscribed_ = true;
    return controller;
}

void CtrlPvpenemyList::refresh() {
    clearList();
    backend().requestEnemies();
    game::HudManager::getInstance().scheduleWaitingIndicator(waitingDelayMs, _T(waitingText));
    waiting_ = true;
}

void CtrlPvpenemyList::enter() {
    if (list_) list_->enter();
}

void CtrlPvpenemyList::exit() {
    if (list_) list_->exit();
    entries_.clear();
    fades_.cancelAll();
    abortWaiting();
}

void CtrlPvpenemyList::destroy() {
    if (subscribed_) listener_.unsubscribeFrom(backend(), "enemiesReceived");
    subscribed_ = false;
    abortBuild();
    exit();
}

// The indicator belongs to the shared HudManager, so it is cancelled only if refresh scheduled it
// here; show and exit may both call this for one request.
void CtrlPvpenemyList::abortWaiting() {
    if (!waiting_) return;
    waiting_ = false;
    game::HudManager::getInstance().abortWaitingIndicator();
}

void CtrlPvpenemyList::clearList() {
    if (list_) list_->destroyAllItems();
    entries_.clear();
}

// The banners' pictures come first, so that the list is laid out below them once.
void CtrlPvpenemyList::onEnemies(const Value& message) {
    std::vector<std::string> images;
    const Value& banners = member(message, "banners");
    if (banners.is_array())
        for (const Value& banner : banners)
            if (const Value& image = member(banner, "image"); image.is_string()) images.push_back(image.get<std::string>());
    if (images.empty()) {
        show(message);
        return;
    }
    // The message is captured by value because the download may finish after the caller's
    // reference has ended.
    server::RemoteAssetManager::getInstance().prefetchFiles(
        images, lifetime_.guard([weak = self_, message] {
            if (const auto self = weak.lock()) self->show(message);
        }));
}

void CtrlPvpenemyList::show(const Value& message) {
    abortWaiting();
    // The old build stops before the list is emptied, or it could resume and put opponents of the
    // former answer among the new ones.
    abortBuild();
    removeBanners();
    clearList();
    Value banners = member(message, "banners");
    if (!banners.is_null() && !banners.is_array()) pvpEnemyListLogger().warn("the promotion banners are not a list:", banners.dump());
    buildBanners(banners.is_array() ? banners : Value::array());
    Value enemies = member(message, "enemies");
    if (!enemies.is_array()) {
        if (!enemies.is_null()) pvpEnemyListLogger().warn("the opponents are not a list:", enemies.dump());
        enemies = Value::array();
    }
    startBuild(build(self_, enemies, member(message, "ownstrength")));
    // Judged by the answer and not by entries_, which is still filling up while the coroutine
    // runs.
    if (const auto empty = emptyLabel()) empty->isVisible = enemies.empty();
}

void CtrlPvpenemyList::removeBanners() {
    for (const auto& banner : banners_) util::safeRemoveObject(banner->getViewObject());
    banners_.clear();
    bannersHeight_ = 0;
}

// Stacks the banners by a running height: with banners 80 and 60 high the offsets are 0 and 80,
// and bannersHeight_ ends at 140. One that cannot be made adds no height, so the next takes its
// place. The first offset is 0 because removeBanners has reset the height.
void CtrlPvpenemyList::buildBanners(const Value& banners) {
    const auto view = getViewObject();
    const auto listView = list_ ? list_->getViewObject() : nullptr;
    if (!view || !listView) return;
    const auto group = std::dynamic_pointer_cast<platform::display::Group>(view);
    for (const Value& banner : banners) {
        const auto made = components::stackBanner(banner, group, listView->x, listView->y + bannersHeight_, *list_);
        if (!made) continue;
        components::fadeIn(fades_, made->getViewObject(), fadeInMs);
        bannersHeight_ += made->height();
        banners_.push_back(made);
    }
}

// Takes its arguments by value because they must outlive the suspensions; a reference could dangle
// at a later resumption. The control is locked for the stretches between yields and released
// before each co_yield, since a strong pointer kept in the suspended coroutine would hold the
// control alive after its view is gone. A lock that fails ends the build.
qvlib::utils::Coroutine CtrlPvpenemyList::build(std::weak_ptr<CtrlPvpenemyList> weak, Value enemies, Value ownStrength) {
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        auto self = weak.lock();
        if (!self || !self->list_) co_return;
        const Difficulty difficulty = difficultyOf(enemies[i], ownStrength);
        const auto listView = std::dynamic_pointer_cast<platform::display::Group>(self->list_->getViewObject());
        // The entry comes back unfinished and is completed by the buildNext loop below. Just the
        // second opponent, index 1, gets the help text, so a list of one shows none.
        const auto entry = CompEnemyEntry::create({.parent = listView,
                                                   .data = enemies[i],
                                                   .width = util::gfxutil::getRealScreenWidth(),
                                                   .yieldable = true,
                                                   .enemyStrengthFontStyle = difficulty.style,
                                                   .enemyStrengthFrame = difficulty.frame,
                                                   .helpText = i == 1});
        self.reset();
        if (!entry) continue;
        const std::weak_ptr<CompEnemyEntry> built = entry;
        // Spreads the entry's work over several resumptions: if buildNext returns true three
        // times, the coroutine yields three times before the entry is added.
        while (true) {
            const auto part = built.lock();
            if (!part || !part->buildNext()) break;
            co_yield {};
        }
        self = weak.lock();
        const auto done = built.lock();
        if (!self || !done) co_return;
        self->addEntry(done, self->entries_, {CompEnemyEntry::showInfoEvent, CompEnemyEntry::attackEvent});
        self.reset();
        co_yield {};
    }
}

}  // namespace ui::controls
