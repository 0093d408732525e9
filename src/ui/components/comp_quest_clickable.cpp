/*
 * Runs a tap game on a quest background: a group of enemies appears, a tap chooses the nearest
 * live one and is announced as an event, and the kill is a separate call made from outside. An
 * enemy moves from the live list to the dying list when killed, and leaves the display once its
 * fade has ended. Places, mirroring and order of use draw on one random source. Touch handling,
 * delayed entrances and fades run through one lifetime, so that exit can end them together.
 * Entering also prepares the hit effects, which the kills then use in turn.
 */
#include "ui/components/comp_quest_clickable.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "game/hudmanager.h"
#include "game/widgetmanager.h"
#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/renderer/shadowedlabelrenderer.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/display/autohd.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/random.h"
#include "ui/common/screenhelper.h"
#include "util/questutils.h"
#include "util/util.h"

namespace ui::components {

namespace {

using platform::display::Point;
using platform::transition::Property;

const qvlib::logging::Logger& questsLogger() { return qvlib::logging::getLogger("QUESTS"); }

double processRandom() { return std::uniform_real_distribution<double>(0.0, 1.0)(qvlib::utils::randomEngine()); }

// An index below `size` from a uniform number in [0, 1).
std::size_t pick(double r, std::size_t size) {
    // With four entries 0.6 gives floor(2.4) = 2. The minimum keeps a number that rounds up to 1
    // inside the list. `size` must not be 0, because size - 1 would wrap around.
    return std::min(size - 1, static_cast<std::size_t>(std::floor(r * static_cast<double>(size))));
}

platform::transition::Params fadeTo(double alpha, double ms) {
    platform::transition::Params params;
    params.time = ms;
    params.to = {{Property::alpha, alpha}};
    return params;
}

}  // namespace

std::shared_ptr<CompQuestClickable> CompQuestClickable::create(const Options& options) {
    if (!options.parent) {
        questsLogger().error("The tap game needs the quest background");
        return nullptr;
    }
    const auto view = platform::display::Group::create(options.parent.get());
    if (options.layout.is_string()) common::screenhelper::placeAt(*view, options.layout.get<std::string>());
    const auto handle = view->own(std::shared_ptr<CompQuestClickable>(new CompQuestClickable()));
    handle->view_ = view;
    handle->parent_ = options.parent;
    // A given source replaces the shared engine, which makes places and mirroring repeatable for a
    // fixed sequence.
    handle->random_ = options.random ? options.random : game::UniformRandom(processRandom);
    handle->hintTimeout_ = options.timeout;
    handle->lifetime_.bindTo(*view);
    util::destroyOnRemoval(*view, handle);
    for (std::size_t i = 0; i < maxGroupSize; ++i) {
        const double y = 15 + handle->draw() * 55;
        // Each column gets one random height between 15 and 70, kept for the component's whole
        // life. Enemies further down are larger: y 70 gives a scale of about 0.78, while up to y
        // 45 the lower bound of 0.5 holds.
        handle->positions_[i] = {columns[i], y, std::max(y / 90, 0.5)};
    }
    return handle;
}

double CompQuestClickable::draw() { return random_(); }

void CompQuestClickable::enter() {
    const auto parent = parent_.lock();
    if (!parent) return;
    // The listener sits on the background, not on the component's view. The guarded call returns
    // nothing, so the answer travels through `handled`, which stays false when the guard no longer
    // lets the call through.
    const auto listener = parent->addTouchListener(
        [guarded = lifetime_.guard([this](const platform::display::TouchEvent& event, bool& handled) {
             onTouch(event, handled);
         })](const platform::display::TouchEvent& event) {
            bool handled = false;
            guarded(event, handled);
            return handled;
        });
    // Leaves the listener's removal to the lifetime, so exit needs no listener id; the background
    // is held weakly because it may go first.
    lifetime_.hold([weak = parent_, listener] {
        if (const auto background = weak.lock()) background->removeTouchListener(listener);
    });
    buildEffectSets();
}

void CompQuestClickable::exit() {
    // Comes before the clean-up, so that no delayed entrance or fade acts on enemies that are
    // being removed.
    lifetime_.cancelAll();
    freePositions_.clear();
    // Cleared by hand, because the fade that would have switched taps on again has just been
    // cancelled.
    touchDisabled_ = false;
    touchArmed_ = false;
    removeEnemies();
    for (const auto& set : effectSets_) {
        const std::array<platform::display::ObjectPtr, 3> views{
            set.perfect, set.coins ? set.coins->getViewObject() : nullptr,
            set.explosion ? set.explosion->getViewObject() : nullptr};
        for (const auto& object : views)
            if (object) object->removeSelf();
    }
    effectSets_.clear();
    nextEffect_ = 0;
}

void CompQuestClickable::buildEffectSets() {
    const auto view = view_.lock();
    // Sets that already exist are kept, so entering twice does not double them.
    if (!view || !effectSets_.empty()) return;
    // One set for each enemy of a full group: four quick kills each get their own effects before
    // the first set is used again.
    for (std::size_t i = 0; i < maxGroupSize; ++i) {
        EffectSet set;
        auto labelOptions = std::make_shared<pellux::widgets::WidgetOptions>();
        labelOptions->parent = view;
        labelOptions->data = {{"style", "perfectHit"}, {"txt", _T("PERFECT")}};
        labelOptions->renderer = &pellux::renderer::shadowedlabelrenderer;
        set.perfect = pellux::widgets::Ui::createLabel(labelOptions);
        if (set.perfect) set.perfect->isVisible = false;
        set.coins = CompAnimPlayer::create({{"anim_src", coinEffect}, {"speed", coinEffectSpeed}}, view.get());
        // Loaded ahead, so that the first kill does not have to wait for it.
        if (set.coins) set.coins->load();
        set.explosion = effects::FxExplosion::create();
        if (set.explosion) view->insert(set.explosion->getViewObject());
        effectSets_.push_back(std::move(set));
    }
}

// Taking a place removes it from the free list, so two enemies of one group never share a column.
// The list must not be empty; spawnEnemies refills it beforehand.
CompQuestClickable::Position CompQuestClickable::takeFreePosition() {
    const std::size_t index = pick(draw(), freePositions_.size());
    const std::size_t position = freePositions_[index];
    freePositions_.erase(freePositions_.begin() + static_cast<std::ptrdiff_t>(index));
    return positions_[position];
}

// Builds the whole group hidden and at its places first, then lets the enemies appear one after
// another. An empty list changes nothing, not even the tap lock.
void CompQuestClickable::spawnEnemies(const std::vector<std::string>& images) {
    const auto view = view_.lock();
    if (!view || images.empty()) return;
    std::size_t count = images.size();
    if (count > maxGroupSize) {
        questsLogger().warn("An enemy group holds more than four enemies; the rest are left out", count);
        count = maxGroupSize;
    }
    // Taps stay off until the last enemy of the group has faded in; see comeIn.
    touchDisabled_ = true;
    // A kill does not give its place back. Two groups of two use up all four places and the third
    // group refills the list; after a group of three, one place is left, so a second group of
    // three refills at once.
    if (freePositions_.size() < count) freePositions_ = {0, 1, 2, 3};
    std::vector<Enemy> group;
    for (std::size_t i = 0; i < count; ++i) {
        Enemy enemy{util::IdGenerator::getInstance().getId(), images[i], platform::display::Group::create(view.get()), 0};
        // Through the toolkit, which serves the backend's remote pictures from their cache.
        if (const auto image = pellux::common::Assets::getInstance().getImage(images[i])) {
            enemy.view->insert(image);
            enemy.width = image->width() * std::abs(image->xScale);
        }
        enemy.view->isVisible = false;
        enemy.view->tags["helpid"] = std::string("quest_mook");
        enemy.view->tags["tutorialid"] = "click_enemy_" + std::to_string(i + 1);
        const Position place = takeFreePosition();
        const double mirror = draw() < 0.5 ? -1 : 1;
        enemy.view->xScale = mirror * place.scale * enemyScale;
        enemy.view->yScale = place.scale * enemyScale;
        enemy.view->x = place.x;
        enemy.view->y = place.y;
        // The delayed call carries the id, not the enemy, because the enemy may be gone by then.
        // Its number and the group's size tell comeIn which one is the last.
        lifetime_.performWithDelay(static_cast<double>(i) * comingInStepMs, *this, &CompQuestClickable::comeIn, enemy.id,
                                   i + 1, count);
        group.push_back(std::move(enemy));
    }
    std::vector<Enemy> byHeight = group;
    // Sorts a copy, so the live list keeps the order of spawning. Bringing the views to the front
    // by rising y leaves the lowest enemy on top of those behind it.
    std::stable_sort(byHeight.begin(), byHeight.end(), [](const Enemy& a, const Enemy& b) { return a.view->y < b.view->y; });
    for (const auto& enemy : byHeight) enemy.view->toFront();
    live_.insert(live_.end(), group.begin(), group.end());
    markFirstEnemy();
    placeHint(byHeight.front());
}

// The first live enemy answers to "click_enemy_1" in the widget registry too, so that a
// tutorial arrow or an input script finds the enemy a tap goes to; none when all are dead.
void CompQuestClickable::markFirstEnemy() {
    auto& widgets = game::WidgetManager::getInstance();
    if (live_.empty()) {
        widgets.unregisterWidget(firstEnemyId);
        return;
    }
    widgets.registerWidget(firstEnemyId, live_.front().view);
}

void CompQuestClickable::placeHint(const Enemy& enemy) {
    // At most one hint exists; the old one goes before a new one is made.
    removeHint();
    const auto view = view_.lock();
    if (!view) return;
    hint_ = CompClickTutorial::create({.layout = "", .parent = view, .timeout = hintTimeout_});
    if (!hint_) return;
    const auto hintView = hint_->getViewObject();
    hintView->x = enemy.view->x;
    hintView->y = enemy.view->y;
    // Takes the enemy's size but not its mirroring, which is a negative xScale.
    hintView->xScale = std::abs(enemy.view->xScale);
    hintView->yScale = std::abs(enemy.view->yScale);
    hint_->enable(true);
}

void CompQuestClickable::removeHint() {
    if (!hint_) return;
    hint_->exit();
    if (const auto hintView = hint_->getViewObject()) hintView->removeSelf();
    hint_.reset();
}

// Starts a tiny, faint label at `place` and hands it with the callback to the HUD manager. If the
// view is gone or the label cannot be made, the method returns early and `onArrived` is not passed
// on.
void CompQuestClickable::showMoneyFlying(const std::string& text, Point place, std::function<void()> onArrived,
                                         const std::string& kind) {
    const auto view = view_.lock();
    if (!view) return;
    auto options = std::make_shared<pellux::widgets::WidgetOptions>();
    options->parent = view;
    options->data = {{"style", "defaultCenterBold"}, {"fontSize", 32}, {"txt", text}};
    options->renderer = &pellux::renderer::shadowedlabelrenderer;
    const auto label = pellux::widgets::Ui::createLabel(options);
    if (!label) return;
    label->x = place.x;
    label->y = place.y;
    label->alpha = 0.3;
    label->xScale = label->yScale = 0.001;
    // Not through the lifetime: the coins arrive also after the component exited.
    game::HudManager::getInstance().receiveObject(kind, label, std::move(onArrived));
}

void CompQuestClickable::comeIn(util::Id id, std::size_t number, std::size_t count) {
    const auto it = std::find_if(live_.begin(), live_.end(), [id](const Enemy& enemy) { return enemy.id == id; });
    // The enemy may have been killed or cleared during its delay; then there is nothing to show.
    if (it == live_.end()) return;
    // Made transparent before it becomes visible, so that it does not flash up at full strength
    // before the fade.
    it->view->alpha = 0;
    it->view->isVisible = true;
    qvlib::audio::AudioEngine::getInstance().playEffect(appearSound);
    auto fade = fadeTo(1, fadeInMs);
    // In a group of three only the enemy with number 3 carries this callback, so taps open once,
    // when its fade is done.
    if (number == count) fade.onComplete = lifetime_.guard([this] { touchDisabled_ = false; });
    lifetime_.to(it->view, std::move(fade));
}

// A lift counts only after a touch that began while taps were allowed. A finger put down during
// the entrance therefore triggers nothing when it is lifted later.
void CompQuestClickable::onTouch(const platform::display::TouchEvent& event, bool& handled) {
    if (touchDisabled_) return;
    if (event.phase == platform::display::TouchPhase::began) {
        touchArmed_ = true;
        handled = true;
        return;
    }
    if (event.phase != platform::display::TouchPhase::ended || !touchArmed_) return;
    touchArmed_ = false;
    handled = true;
    tap({event.x, event.y});
}

// The bounds test uses content coordinates, but enemies are placed in the view's own, so the point
// is converted before distances are measured. There is no greatest distance: any tap inside the
// background chooses an enemy, and the distance matters only for the rating.
void CompQuestClickable::tap(Point content) {
    const auto view = view_.lock();
    const auto parent = parent_.lock();
    if (!view || !parent || live_.empty() || !parent->contentBounds().contains(content)) return;
    const Point local = view->contentToLocal(content);
    std::vector<Point> places;
    for (const auto& enemy : live_) places.push_back({enemy.view->x, enemy.view->y});
    const auto nearest = util::questutils::getNearestEnemyIdx(local.x, local.y, places);
    // The result can be read without a test because the live list was checked above and gave at
    // least one place. `enemy` refers into that list.
    const Enemy& enemy = live_[nearest->index];
    const auto rating = util::questutils::getTapRatingCoins(nearest->distance, enemy.width);
    // The enemy's data is copied before the event goes out, since a listener may call killEnemy at
    // once and so change the live list.
    Value enemies = Value::array();
    enemies.push_back({{"id", enemy.id}, {"image", enemy.image}, {"x", enemy.view->x}, {"y", enemy.view->y}});
    // `allDead` looks ahead: it is true when the chosen enemy is the last live one, although it
    // has not been killed yet.
    emit(clickEvent, {{"name", clickEvent},
                      {"type", "click"},
                      {"tapRating", rating.rating},
                      {"tapRatingCoins", rating.coins},
                      {"allDead", live_.size() == 1},
                      {"killCount", 1},
                      {"enemies", std::move(enemies)}});
}

void CompQuestClickable::killEnemy(util::Id id, double tapRating) {
    const auto it = std::find_if(live_.begin(), live_.end(), [id](const Enemy& enemy) { return enemy.id == id; });
    if (it == live_.end()) {
        questsLogger().warn("No live enemy to kill", id);
        return;
    }
    // A copy, because erasing the entry ends the iterator's validity while the effects still need
    // the view.
    const Enemy enemy = *it;
    live_.erase(it);
    // Follows the erasure, so that the registry gets the next live enemy or none.
    markFirstEnemy();
    if (!live_.empty()) {
        live_.front().view->tags["eventid"] = std::string(firstEnemyId);
        placeHint(live_.front());
    }
    playKillEffect(enemy, tapRating);
}

// Fades the enemy out and plays one prepared effect set at its place. Without sets, as before
// entering, the fade alone runs.
void CompQuestClickable::playKillEffect(const Enemy& enemy, double tapRating) {
    auto fade = fadeTo(0, fadeOutMs);
    fade.onComplete = [weak = std::weak_ptr(enemy.view)] {
        if (const auto dead = weak.lock()) dead->removeSelf();
    };
    // Drops entries whose views no longer exist, so that the list does not grow with every kill.
    std::erase_if(dying_, [](const auto& gone) { return gone.expired(); });
    // Kept as a weak reference, so that removeEnemies can still find the view when exit has
    // cancelled the fade and its callback with it.
    dying_.push_back(enemy.view);
    lifetime_.to(enemy.view, std::move(fade));
    if (effectSets_.empty()) return;
    const EffectSet& set = effectSets_[nextEffect_];
    // Goes round the sets: with four, index 3 is followed by 0.
    nextEffect_ = (nextEffect_ + 1) % effectSets_.size();
    // The explosion is positioned in content coordinates, whereas the coins below take the enemy's
    // place within the view.
    const Point onScreen = enemy.view->localToContent({0, 0});
    if (set.explosion) {
        set.explosion->getViewObject()->toFront();
        set.explosion->setPosition(onScreen.x, onScreen.y);
        set.explosion->start();
    }
    const auto view = view_.lock();
    // The text appears only for a rating of exactly 1.
    if (tapRating == 1 && set.perfect && view) {
        set.perfect->toFront();
        util::bamTextPreloadedText(view, enemy.view, set.perfect, {});
    }
    if (set.coins) {
        const auto burst = set.coins->getViewObject();
        burst->x = enemy.view->x;
        burst->y = enemy.view->y;
        burst->toFront();
        // The player is used again for later kills, so it is set back to its start frame before it
        // runs.
        set.coins->setStartFrame();
        set.coins->start();
    }
}

// Clears the live enemies and the hint, but lets those already killed finish their fade.
void CompQuestClickable::resetEnemies() {
    for (const auto& enemy : live_) enemy.view->removeSelf();
    live_.clear();
    removeHint();
}

// Also takes away the fading enemies; exit needs this, having cancelled the fades that would have
// removed them.
void CompQuestClickable::removeEnemies() {
    resetEnemies();
    for (const auto& weak : dying_)
        if (const auto dead = weak.lock()) dead->removeSelf();
    dying_.clear();
}

}  // namespace ui::components
