#include "game/gamefeaturemanager.h"

#include "appversion.h"
#include "build_flags.h"
#include "game/gamefeaturehelper.h"
#include "game/usermanager.h"
#include "platform/singleton.h"
#include "server/server.h"

namespace game {

namespace {

using Slot = platform::Singleton<GameFeatureManager>;

}  // namespace

GameFeatureManager& GameFeatureManager::getInstance() {
    return Slot::get([] { return new GameFeatureManager(); });
}

void GameFeatureManager::resetForTests() { Slot::reset(); }

GameFeatureManager::GameFeatureManager() {
    takeFeatureMap();
    setHandler("userDataUpdatedHandler", [this](qvlib::EventDispatcher&, const Value&) { takeFeatureMap(); });
    setHandler("unlockGameFeatureHandler",
               [this](qvlib::EventDispatcher&, const Value& message) { unlockGameFeatureHandler(message); });
    subscribeTo(UserManager::getInstance(), "userDataUpdated");
    subscribeTo(server::ServerInterface::getInstance(), "unlockGameFeature");
}

void GameFeatureManager::takeFeatureMap() {
    const auto user = UserManager::getInstance().getUserData();
    const auto map = user->find("unlockedFeatures");
    owner_ = map != user->end() && map->is_object()
                 ? user
                 : std::make_shared<Value>(Value{{"unlockedFeatures", Value::object()}});
    features()["mana"] = true;
}

const Value& GameFeatureManager::features() const {
    static const Value none = Value::object();
    const auto it = owner_->find("unlockedFeatures");
    return it == owner_->end() ? none : *it;
}

bool GameFeatureManager::isGameFeatureUnlocked(const std::string& id) const {
    if (!build_flags::release && appversion::get().cheatMode) return true;
    const auto it = features().find(id);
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
    if (entry == forwards.end() || !entry->contains("feature")) return true;
    return isGameFeatureUnlocked(entry->at("feature").get<std::string>());
}

std::string GameFeatureManager::getFallbackScene(const std::string& screen) const {
    const Value& forwards = gamefeaturehelper::getScreenForwards();
    const auto entry = forwards.find(screen);
    return entry == forwards.end() ? screen : entry->at("fallbackScene").get<std::string>();
}

void GameFeatureManager::unlockGameFeatureHandler(const Value& message) {
    const auto list = message.is_object() ? message.find("features") : message.end();
    if (list == message.end() || !list->is_array()) return;
    for (const auto& id : *list) {
        if (id.is_string()) unlock(id.get<std::string>());
    }
}

void GameFeatureManager::unlock(const std::string& id) {
    Value& map = features();
    if (map.value(id, Value()) == true) return;
    map[id] = true;
    emit("gameFeatureUnlocked", {{"feature", id}});
    // The popup may be confirmed long after; the callback reaches whichever manager is current.
    gamefeaturehelper::showPopup(id, [](const std::string& event) { getInstance().emit(event, Value::object()); });
}

}  // namespace game
