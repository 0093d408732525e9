// Which game features the player may use (arena, leagues, card training and fusion, deck slots,
// landing page, ...). The feature map is the user record's own `unlockedFeatures` map while the
// record has one, so features unlocked here show in the record too; "mana" is always unlocked.
// The backend's "unlockGameFeature" unlocks features until the next user record; each newly
// unlocked feature is announced ("gameFeatureUnlocked" {feature}) and gets its unlock popup,
// whose confirmation is announced under the popup's own event name (empty record). A popup not yet
// confirmed is remembered in the settings under the player's id ("gamefeatures.unconfirmedPopups",
// id -> feature ids): the game may close before the player saw it, and it is queued again with
// the first user record of the next start.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qvlib/eventdispatcher.h"
#include "qvlib/eventlistener.h"
#include "qvlib/value.h"

namespace game {

class GameFeatureManager : public qvlib::EventDispatcher, public qvlib::EventListener {
public:
    static GameFeatureManager& getInstance();
    static void resetForTests();

    bool isGameFeatureUnlocked(const std::string& id) const;
    Value getUnlockedGameFeatures() const { return features(); }
    // Every id in the map, the locked ones included, in no particular order.
    std::vector<std::string> getUnlockedGameFeaturesIndexList() const;
    bool isSceneUnlocked(const std::string& screen) const;
    std::string getFallbackScene(const std::string& screen) const;
    // The message `unlock_game_feature`: unlocks each id of its `features`, in order.
    void unlockGameFeatureHandler(const Value& message);

private:
    GameFeatureManager();
    void takeFeatureMap();
    void unlock(const std::string& id);
    // Queues the unlock popup of the feature, remembered until the player confirms it.
    void announce(const std::string& id);
    // The first user record of this start queues the popups an earlier start did not get confirmed.
    void announceUnconfirmed();
    Value& features() { return (*owner_)["unlockedFeatures"]; }
    const Value& features() const;

    // The record that holds the feature map: the user record, or one of our own when the user
    // record has no map.
    std::shared_ptr<Value> owner_;
    bool unconfirmedAnnounced_ = false;
};

}  // namespace game
