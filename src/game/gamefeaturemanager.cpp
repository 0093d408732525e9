/*
 * Answers which features are unlocked from one shared feature map, and changes that map when the
 * backend unlocks more. A new user record replaces the map through `takeFeatureMap`; an unlock
 * message runs through `unlock`, which writes the map, emits the event and then calls `announce`.
 * The list of unconfirmed popups lives in the settings: `announce` adds to it, the popup's
 * callback takes away from it, and `announceUnconfirmed` replays it once a player id is known.
 */
#include "game/gamefeaturemanager.h"

#include <algorithm>

#include "appversion.h"
#include "build_flags.h"
#include "game/gamefeaturehelper.h"
#include "game/usermanager.h"
#include "platform/singleton.h"
#include "qvlib/settings/settingsmanager.h"
#include "server/server.h"

namespace game {

namespace {

using GameFeatureManagerSlot = platform::Singleton<GameFeatureManager>;

constexpr const char* unconfirmedKey = "gamefeatures.unconfirmedPopups";

// The player's id as text, "" before a user record.
std::string playerId() {
    const Value id = UserManager::getInstance().getUserData()->value("id", Value());
    if (id.is_string()) return id.get<std::string>();
    // A numeric id becomes its digits, 42 giving "42", because the settings map needs text keys.
    return id.is_number() ? id.dump() : std::string();
}

Value unconfirmed() {
    Value all = qvlib::settings::SettingsManager::getInstance().getValue(unconfirmedKey);
    return all.is_object() ? all : Value::object();
}

// Adds the feature to the player's unconfirmed popups, or takes it away.
void rememberUnconfirmed(const std::string& player, const std::string& feature, bool remember) {
    // Without a player id there is no key to file the feature under, so its popup is not
    // remembered.
    if (player.empty()) return;
    Value all = unconfirmed();
    // Creates a null entry for a player not yet listed; the next line makes it a list. This
    // happens in a copy, so nothing is stored unless `setValue` is reached.
    Value& list = all[player];
    if (!list.is_array()) list = Value::array();
    const auto at = std::find(list.begin(), list.end(), Value(feature));
    // Nothing to write when the list already says so: adding a feature that is present, or
    // removing one that is absent.
    if (remember == (at != list.end())) return;
    if (remember) list.push_back(feature);
    else list.erase(at);
    // A player whose last popup was confirmed leaves no empty list behind in the settings.
    if (list.empty()) all.erase(player);
    qvlib::settings::SettingsManager::getInstance().setValue(unconfirmedKey, all);
}

}  // namespace

GameFeatureManager& GameFeatureManager::getInstance() {
    return GameFeatureManagerSlot::get([] { return new GameFeatureManager(); });
}

void GameFeatureManager::resetForTests() { GameFeatureManagerSlot::reset(); }

GameFeatureManager::GameFeatureManager() {
    // Gives `owner_` its record before anything can ask for a feature. Remembered popups are not
    // queued here but with the next "userDataUpdated".
    takeFeatureMap();
    setHandler("userDataUpdatedHandler", [this](qvlib::EventDispatcher&, const Value&) {
        takeFeatureMap();
        announceUnconfirmed();
    });
    setHandler("unlockGameFeatureHandler",
               [this](qvlib::EventDispatcher&, const Value& message) { unlockGameFeatureHandler(message); });
    subscribeTo(UserManager::getInstance(), "userDataUpdated");
    subscribeTo(server::ServerInterface::getInstance(), "unlockGameFeature");
}

void GameFeatureManager::takeFeatureMap() {
    const auto user = UserManager::getInstance().getUserData();
    const auto map = user->find("unlockedFeatures");
    // Shares the user record instead of copying its map, so later unlocks are written into the
    // record itself. The pointer has to be taken again for each new record, or queries would go on
    // reading the old one.
    owner_ = map != user->end() && map->is_object()
                 ? user
                 : std::make_shared<Value>(Value{{"unlockedFeatures", Value::object()}});
    features()["mana"] = true;
}

const Value& GameFeatureManager::features() const {
    // A const lookup cannot create the missing map, so an empty one that outlives the call stands
    // in for it.
    static const Value none = Value::object();
    const auto it = owner_->find("unlockedFeatures");
    return it == owner_->end() ? none : *it;
}

bool GameFeatureManager::isGameFeatureUnlocked(const std::string& id) const {
    if (!build_flags::release && appversion::get().cheatMode) return true;
    const auto it = features().find(id);
    // An entry can be present and still locked: only the value true counts.
    return it != features().end() && *it == true;
}

std::vector<std::string> GameFeatureManager::getUnlockedGameFeaturesIndexList() const {
    std::vector<std::string> ids;
    for (const auto& [id, unlocked] : features().items()) ids.push_back(id);
    return ids;
}

bool GameFeatureManager::isSceneUnlocked(const std::string& screen) const {
    const Value& forwards = gamefeaturehelper::getScreenForwards();
    const auto entry = forwards.find(screen);
    // A screen that is not in the forwards table depends on no feature and is open.
    if (entry == forwards.end() || !entry->contains("feature")) return true;
    return isGameFeatureUnlocked(entry->at("feature").get<std::string>());
}

// Does not look at the lock: a listed screen gives its fallback even when unlocked, so ask
// `isSceneUnlocked` first. A screen that is not listed gives itself.
std::string GameFeatureManager::getFallbackScene(const std::string& screen) const {
    const Value& forwards = gamefeaturehelper::getScreenForwards();
    const auto entry = forwards.find(screen);
    return entry == forwards.end() ? screen : entry->at("fallbackScene").get<std::string>();
}

void GameFeatureManager::unlockGameFeatureHandler(const Value& message) {
    const auto list = message.is_object() ? message.find("features") : message.end();
    // A message that is no record arrives here as `end()` too, so one test covers both cases.
    if (list == message.end() || !list->is_array()) return;
    for (const auto& id : *list) {
        if (id.is_string()) unlock(id.get<std::string>());
    }
}

void GameFeatureManager::unlock(const std::string& id) {
    Value& map = features();
    // A repeated unlock message brings neither a second event nor a second popup.
    if (map.value(id, Value()) == true) return;
    // Written before the event, so a listener that asks about the feature already finds it
    // unlocked.
    map[id] = true;
    emit("gameFeatureUnlocked", {{"feature", id}});
    announce(id);
}

void GameFeatureManager::announce(const std::string& id) {
    // Fixed now and captured below, so a late confirmation clears the entry of the player who got
    // the popup, even if another one is logged in by then.
    const std::string player = playerId();
    if (gamefeaturehelper::hasPopup(id)) rememberUnconfirmed(player, id, true);
    // The popup may be confirmed long after; the callback reaches whichever manager is current.
    gamefeaturehelper::showPopup(id, [player, id](const std::string& event) {
        rememberUnconfirmed(player, id, false);
        getInstance().emit(event, Value::object());
    });
}

void GameFeatureManager::announceUnconfirmed() {
    const std::string player = playerId();
    // While the id is still missing the flag stays unset, so a later record with an id gets its
    // turn.
    if (unconfirmedAnnounced_ || player.empty()) return;
    unconfirmedAnnounced_ = true;
    const Value list = unconfirmed().value(player, Value::array());
    for (const Value& id : list)
        if (id.is_string()) announce(id.get<std::string>());
}

}  // namespace game
