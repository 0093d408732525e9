/*
 * Runs a scrollable map of quest buttons for one region, on which concrete map screens build.
 * build() must come first: it loads the region into numbered entries and creates the map and the
 * turning marker. enter() chooses the opening view and places the buttons near it at once, then a
 * placement pass, a coroutine on the screen's thread manager, goes through all entries one by one.
 * A quest status event reloads the entries and starts another pass. Passes may repeat or overlap,
 * because placeEntry() compares the quest's state with `buttons_` and changes just the difference.
 */
#include "ui/screens/map2/questmap_screen.h"

#include <algorithm>
#include <cmath>

#include "game/gamefeaturemanager.h"
#include "game/hudmanager.h"
#include "game/questmanager.h"
#include "game/tutorial/tutorialmanagerv3.h"
#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/widgets/button.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/screens/map2/questmaplog.h"
#include "util/gfxutil.h"

namespace ui::screens::map2 {

namespace {

using game::maphelper::MapPoint;
using game::maphelper::questKey;
using qvlib::member;

game::QuestManager& quests() { return game::QuestManager::getInstance(); }

constexpr const char* statusEvent = "questStatusUpdated";
constexpr const char* homePath = "ui.screens.landingpage.landingpage_screen";

// The back key leaves the map for the screen the player came from. A quest screen below the map
// was left for it (the quest ended, or the player chose the map), so the way back passes it; with
// nothing else to go back to, the map leaves for home.
void leaveMap() {
    auto& navigation = common::NavControllerV3::getInstance();
    const auto& history = navigation.history();
    // The newest entry is taken as the map itself and skipped; with an empty history nothing is
    // skipped and the loop does not run. For home, quest, map the quest is passed over and the way
    // leads home.
    for (auto entry = history.rbegin() + (history.empty() ? 0 : 1); entry < history.rend(); ++entry) {
        if (entry->notStackableScreen || entry->name == questScreenPath) continue;
        navigation.popToScreen(entry->name);
        return;
    }
    navigation.pushScreen(homePath);
}

}  // namespace

// The button comes back without a parent, and placeEntry() puts it on the map. Number 7 gives the
// label "7" and one id, the prefix followed by 7, for events, help and tutorial alike.
std::shared_ptr<widgets::DefaultButton> createQuestButton(const Value& entry, int number,
                                                          const std::optional<std::string>& regionCid) {
    const std::string id = questButtonPrefix + std::to_string(number);
    widgets::WidgetOptions options;
    options.data = {{"layout", "default.center"},
                    {"borderImg", member(entry, "buttonBorderImg")},
                    {"fillImg", member(entry, "buttonFillImg")},
                    {"txt", std::to_string(number)},
                    {"style", "mapButton"},
                    {"txtxoffset", 1},
                    {"eventid", id},
                    {"helpId", id},
                    {"tutorialId", id}};
    auto button = widgets::DefaultButton::create(options);
    if (!button) return nullptr;
    Value questParams = {{"id", member(entry, "quest")}};
    // Added for an event region alone, so the quest screen receives the event map the quest was
    // opened from.
    if (regionCid) questParams["eventMapId"] = *regionCid;
    // Holds its own copy of the parameters and nothing of the screen, so it does not depend on the
    // entry it was made from.
    button->setCallback([questParams](widgets::WidgetOptions&) {
        common::NavControllerV3::getInstance().pushScreen(questScreenPath, questParams);
    });
    return button;
}

// Must run once before enter(). `self` has to be the screen's own weak pointer, since the
// placement passes reach the screen through it.
void QuestMapScreen::build(const Value& params, const std::string& regionCid, std::optional<std::string> eventMapId,
                           const std::weak_ptr<QuestMapScreen>& self) {
    lifetime_.bindTo(*this);
    self_ = self;
    params_ = params.is_object() ? params : Value::object();
    regionCid_ = regionCid;
    eventMapId_ = std::move(eventMapId);
    // Created ahead of the map, which is given this manager.
    threads_ = qvlib::utils::ThreadManager::create({threadBudgetMs, threadTickMs});
    const server::Record record = quests().getRegionData(regionCid_);
    if (!record) questMapLogger().warn("there is no quest region", regionCid_, "; the map stays empty");
    // An unknown region becomes an empty object, so the map is still built, with no tiles and no
    // quests.
    setRegion(record ? *record : Value::object());

    if (const Value banner = quests().getBanner(); banner.is_object()) {
        banner_ = components::MicroBannerComp::create(
            banner, getView(), Value{{"x", 0}, {"y", 81}, {"width", 0}, {"height", 0}, {"alignment", "topCenter"}});
    }
    const Value& tiles = member(region_, "tiles");
    if (!tiles.is_array() || tiles.empty()) questMapLogger().warn("the region", regionCid_, "has no tiles");
    const Value& mapSize = member(region_, "mapSize");
    pellux::widgets::WidgetOptions options;
    options.parent = getView();
    options.data = {{"layout", "default.center"},
                    {"tileData", tiles.is_array() ? tiles : Value::array()},
                    {"width", util::gfxutil::getRealScreenWidth()},
                    {"height", util::gfxutil::getRealScreenHeight() - hudHeight - windowShrink()},
                    {"mapWidth", qvlib::numberOr(member(mapSize, "width"), 0)},
                    {"mapHeight", qvlib::numberOr(member(mapSize, "height"), 0)}};
    // Passed on if the region names one; otherwise the map component is left to its own choice.
    if (const auto tileSize = qvlib::numberField(region_, "tileSize")) options.data["tileSize"] = *tileSize;
    map_ = components::CompScrollableMap::create(options, threads_.get());
    // The banner was created before the map in the same view and would lie beneath it.
    if (banner_) {
        if (const auto view = banner_->getViewObject()) view->toFront();
    }

    auto markerOptions = std::make_shared<pellux::widgets::WidgetOptions>();
    markerOptions->data = {{"layout", "default.center"}, {"helpId", "map_highlight"}};
    marker_ = pellux::widgets::Ui::createContainer(markerOptions);
    if (marker_) {
        if (const auto glow = pellux::common::Assets::getInstance().getImage(markerImage)) marker_->insert(glow);
        marker_->xScale = marker_->yScale = markerScale;
        if (map_) map_->setMarkerObject(marker_);
        turnMarker();
    }
    // Just the handler is set here; the subscription waits for enter().
    questListener_.setHandler(std::string(statusEvent) + "Handler",
                              lifetime_.guard([this](qvlib::EventDispatcher&, const Value&) { onQuestStatusUpdated(); }));
}

// Rebuilds the entries from the region's list. Skipped records use up no number: of three records
// whose second has no position, the others become 1 and 2. An entry's number is thus its index
// plus one, which enter() relies on.
void QuestMapScreen::setRegion(const Value& region) {
    region_ = region;
    entries_.clear();
    const Value& list = member(region_, "quests");
    if (!list.is_array()) return;
    for (const Value& record : list) {
        const Value& quest = member(record, "quest");
        const auto position = game::maphelper::mapPosition(record);
        if (quest.is_null() || !quests().getQuestDefinition(quest)) {
            questMapLogger().warn("skipping an entry of", regionCid_, "that names no known quest:", record.dump());
            continue;
        }
        if (!position) {
            questMapLogger().warn("skipping the entry of quest", questKey(quest), "in", regionCid_, "without a position");
            continue;
        }
        Value numbered = record;
        // The number also goes into the copied record, because enter() hands the records, not the
        // entries, to the bounds helper.
        numbered["number"] = static_cast<int>(entries_.size()) + 1;
        entries_.push_back({numbered, static_cast<int>(entries_.size()) + 1, *position});
    }
}

std::shared_ptr<widgets::DefaultButton> QuestMapScreen::questButton(const Value& questId) const {
    const auto it = buttons_.find(questKey(questId));
    return it == buttons_.end() ? nullptr : it->second;
}

// Empty when the region has no last active quest, and also when that quest was skipped by
// setRegion(); callers then leave marker and view alone.
std::optional<QuestMapScreen::Entry> QuestMapScreen::currentEntry() const {
    const auto last = quests().getLastActiveQuest(regionCid_);
    if (!last) return std::nullopt;
    for (const Entry& entry : entries_) {
        if (questKey(member(entry.record, "quest")) == *last) return entry;
    }
    return std::nullopt;
}

// Brings one quest in line with its present state and can be called any number of times: a
// playable quest without a button gets one, a button whose quest is no longer playable goes, and
// other cases stay as they are.
void QuestMapScreen::placeEntry(const Entry& entry) {
    if (!map_) return;
    const Value& quest = member(entry.record, "quest");
    const std::string key = questKey(quest);
    const bool playable = quests().isQuestPlayable(quest, regionCid_);
    const auto it = buttons_.find(key);
    if (it == buttons_.end() && playable) {
        if (auto button = createQuestButton(entry.record, entry.number, eventMapId_)) {
            map_->addItem(entry.position.x, entry.position.y, button->getViewObject());
            buttons_[key] = std::move(button);
        }
    } else if (it != buttons_.end() && !playable) {
        if (const auto view = it->second->getViewObject()) {
            // Taken from the map before the button is erased, since the view is reached through
            // the button.
            map_->removeItem(view);
            view->removeSelf();
        }
        buttons_.erase(it);
    }
    // Comes last, because the extras are placed according to whether the quest has a button now.
    placeExtras(entry, buttons_.count(key) != 0);
}

void QuestMapScreen::placeMarker(const Entry& entry) {
    if (map_) map_->setMarkerPosition(entry.position.x, entry.position.y);
}

// The marker turns once every `markerTurnMs`, in steps that move its corners by a pixel on the
// output: a timer falls due when the turn reaches the next step, so that nothing runs and nothing
// is drawn between two steps.
void QuestMapScreen::turnMarker() {
    // Starts a turn from zero and notes the time; stepMarker() comes back here after a full turn.
    if (!marker_) return;
    marker_->rotation = 0;
    markerTurnBegan_ = platform::runtime::Runtime::getInstance().getTimer();
    stepMarkerLater();
}

void QuestMapScreen::stepMarkerLater() {
    const double elapsed = platform::runtime::Runtime::getInstance().getTimer() - markerTurnBegan_;
    // Capped at a full turn, so the last wait ends when the next turn is due. If the next step is
    // at 90 degrees, it is due after a quarter of `markerTurnMs`; with 24 percent gone, the wait
    // is 1 percent plus half a millisecond.
    const double next = std::min(marker_->rotation + markerStepDegrees(), 360.0);
    // A little late rather than early, so that the step finds the turn on the next step.
    const double delay = std::max(1.0, next / 360 * markerTurnMs - elapsed + 0.5);
    markerTurn_ = lifetime_.performWithDelay(delay, *this, &QuestMapScreen::stepMarker);
}

void QuestMapScreen::stepMarker() {
    // The angle comes from the clock and not from counting steps, so a late timer skips steps and
    // the turn keeps its speed.
    const double turned = (platform::runtime::Runtime::getInstance().getTimer() - markerTurnBegan_) / markerTurnMs * 360;
    if (turned >= 360) {
        turnMarker();
        return;
    }
    const double step = markerStepDegrees();
    // Rounds down to a whole step: with steps of 4 degrees, a turn of 9.3 shows as 8.
    marker_->rotation = std::floor(turned / step) * step;
    stepMarkerLater();
}

// A corner moves on a circle whose radius is half the diagonal in pixels, so one pixel of arc is
// 180 / (pi * radius) degrees. A radius of 50 gives about 1.15 degrees, some 314 steps a turn. A
// radius of one pixel or less gets 1 degree, which also avoids dividing by zero.
double QuestMapScreen::markerStepDegrees() const {
    const double pixelsPerUnit = platform::display::Stage::getInstance().contentToPixels().meanScale() *
                                 marker_->contentTransform().meanScale();
    const double corner = std::hypot(marker_->width(), marker_->height()) / 2 * pixelsPerUnit;
    return corner > 1 ? 180 / (M_PI * corner) : 1;
}

void QuestMapScreen::startPlacementPass() {
    threads_->addCoroutine(std::make_shared<qvlib::utils::Coroutine>(placementPass(self_)));
}

// The weak pointer is taken by value, so it lives in the coroutine's own frame across the pauses.
qvlib::utils::Coroutine QuestMapScreen::placementPass(std::weak_ptr<QuestMapScreen> weak) {
    std::vector<Entry> order;
    {
        const auto screen = weak.lock();
        if (!screen || !screen->map_) co_return;
        // A copy, because a status event can rebuild `entries_` while the pass is paused.
        order = screen->entries_;
        const auto& map = *screen->map_;
        // Quests nearest to the map's position at this moment come first; those at equal distance
        // keep the region's order.
        std::stable_sort(order.begin(), order.end(), [&](const Entry& a, const Entry& b) {
            return map.getDistanceTo(a.position.x, a.position.y) < map.getDistanceTo(b.position.x, b.position.y);
        });
    }
    co_yield {};
    for (const Entry& entry : order) {
        // The screen is looked up again for each entry, and the pass ends once it is gone. One
        // entry is placed per resume, which spreads the work out.
        const auto screen = weak.lock();
        if (!screen) co_return;
        screen->placeEntry(entry);
        co_yield {};
    }
}

void QuestMapScreen::enter() {
    entered_ = true;
    auto& backKey = common::BackButtonManager::getInstance();
    backKey.clear();
    backKey.pushCustomFn(leaveMap);
    platform::input::Input::getInstance().setMultitouch(true);
    auto& hud = game::HudManager::getInstance();
    hud.showHud();
    hud.unlockHud();
    hud.updateBackBtn();
    hud.setHighlightButton({"map"});
    const auto current = currentEntry();
    if (map_) {
        map_->update({{"scrollable", game::GameFeatureManager::getInstance().isGameFeatureUnlocked("map_scrolling")}});
        const Value& lastQuest = member(params_, "lastQuest");
        // There is an old position to start from if the screen was given a last quest and it
        // differs from the current one.
        const Value old = lastQuest.is_null() || !current || questKey(lastQuest) == questKey(member(current->record, "quest"))
                              ? Value()
                              : game::maphelper::getPositionDataForQuest(region_, lastQuest);
        const auto oldPosition = game::maphelper::mapPosition(old);
        MapPoint offset;
        // The opening view is chosen in this order: from the old quest towards the current one,
        // else the saved view, else straight at the current quest. The offset is the way still to
        // go: from (200, 500) to (350, 420) it is (150, -80).
        if (current && oldPosition) {
            map_->jumpTo(current->position.x, current->position.y);
            map_->jumpTo(oldPosition->x, oldPosition->y);
            offset = {current->position.x - oldPosition->x, current->position.y - oldPosition->y};
        } else if (member(params_, "map").is_object()) {
            map_->applyMemento(member(params_, "map"));
        } else if (current) {
            map_->jumpTo(current->position.x, current->position.y);
        }
        // Read after the jumps, because they decide which part of the map is visible.
        const auto visible = map_->getVisiblePixels();
        const auto bounds = game::maphelper::getBounds(visible.minX, visible.minY, visible.maxX, visible.maxY, offset);
        Value records = Value::array();
        for (const Entry& entry : entries_) records.push_back(entry.record);
        // Buttons for these bounds are placed right away, the others by the pass started below.
        // Numbers count from one, so number 3 is `entries_[2]`.
        game::maphelper::ensureQuestButtonForBounds(bounds, records,
                                                    [&](const Value&, int number) { placeEntry(entries_[number - 1]); });
        if (current) placeMarker(*current);
        threads_->enter();
        map_->enter();
        if (banner_) banner_->enter();
        hud.unlockHud();
        // The view was left at the old quest above, and now the map glides to the current one.
        if (current && oldPosition) map_->moveTo(current->position.x, current->position.y);
    }
    afterEnter();
    if (map_) startPlacementPass();
    // Subscribed just for the visit. What changes in between is met by the next enter(), whose
    // pass asks for each quest's state again.
    questListener_.subscribeTo(quests(), statusEvent);
    qvlib::audio::AudioEngine::getInstance().setAtmoState("ambient", ambientLevel);
    common::NavControllerV3::getInstance().allowOverlays();
    questMapLogger().info("quest map", regionCid_, "shown with", entries_.size(), "quests");
}

void QuestMapScreen::onQuestStatusUpdated() {
    // Reloaded first, because currentEntry() below searches the new entries.
    reloadRegion();
    startPlacementPass();
    const auto current = currentEntry();
    if (!current || !map_) return;
    placeMarker(*current);
    map_->moveTo(current->position.x, current->position.y);
}

void QuestMapScreen::refresh() {
    game::tutorial::TutorialManagerV3::getInstance().process();
    game::HudManager::getInstance().setHighlightButton({"map"});
}

void QuestMapScreen::exit() {
    // A second call does nothing; it would otherwise take a function off the back key's stack that
    // this screen did not push.
    if (!entered_) return;
    entered_ = false;
    questListener_.unsubscribeFrom(quests(), statusEvent);
    if (map_) {
        const auto& layer = *map_->mapLayer();
        questMapLogger().info("quest map", regionCid_, "left at", layer.x, layer.y, "zoom", layer.xScale, "with",
                      buttons_.size(), "quest buttons");
    }
    // Subclasses stop their own work here, while the map and the thread manager are still running.
    beforeExit();
    if (markerTurn_) lifetime_.cancel(markerTurn_);
    // Zero means that no step is pending.
    markerTurn_ = 0;
    threads_->exit();
    if (map_) map_->exit();
    if (banner_) banner_->exit();
    auto& audio = qvlib::audio::AudioEngine::getInstance();
    audio.playMusic("music_ambient");
    audio.setAtmoState("ambient", 0);
    common::BackButtonManager::getInstance().popFn();
    pellux::widgets::Buttons::getInstance().resetAllButtons();
    // Undoes the setting from enter(), since it belongs to the input as a whole and not to this
    // screen.
    platform::input::Input::getInstance().setMultitouch(false);
}

// Writes the keys that enter() reads from its parameters. A map rebuilt with them glides to the
// new quest if the active one has changed since, and otherwise returns to the saved view.
std::optional<Value> QuestMapScreen::getRestoreParams() {
    Value restore = Value::object();
    if (map_) restore["map"] = map_->getMemento();
    if (const auto last = quests().getLastActiveQuest(regionCid_)) restore["lastQuest"] = *last;
    return restore;
}

}  // namespace ui::screens::map2
