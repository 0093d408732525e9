// The backend's game-data model: the versioned rules and configuration of the game (card
// templates, level tables, regeneration, prices, quests, animations, tutorial steps, help).
//
// The model is the backend's `metadatamodel` message as received, stamped with the backend
// address (`server`) and the locale (`locale`) it was taken under, and cached whole in
// "metadata.json" in the documents directory. It is replaced only as a whole and only by a
// newer version; a cache taken under another backend, locale or game is dropped at start.
// A cache file that is corrupt or foreign is copied aside to "metadata.rejected.json" before
// the game goes on without it, so its content is never lost.
//
// Lookups return the model's own records (shared, read-only) or null when absent. Card templates
// and enemy sets are indexed by id; the indexes are never emptied by a new model, so ids that
// only an earlier model of this process had stay reachable until `reset`.
//
// A model taken with `takeModel` is written out and indexed on the worker thread; the manager
// takes it on the main thread once that is done, in one step, as `setVersion` does at once, and
// its cache file is then written on the worker thread (the latest write of the file wins). Of
// the models offered while one is being prepared only the newest is taken.
//
// Emits "metadataUpdated" (no data) after a model has been taken.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/value.h"

namespace server {

using Record = std::shared_ptr<const Value>;

class MetadataManager : public qvlib::EventDispatcher {
public:
    static constexpr const char* cacheFile = "metadata.json";
    static constexpr const char* rejectedFile = "metadata.rejected.json";

    // Builds the instance on the first call, which loads the cache.
    static MetadataManager& getInstance();
    static void resetForTests();

    // Forgets the model and both indexes, then loads the cache again.
    void reset();

    Record getMetadata() const { return model_; }
    bool isMetadataAvailable() const { return model_ != nullptr; }
    // The model's `version` as a number; none without a model or a numeric version.
    std::optional<double> getCurrentVersion() const;
    // Offers a newly received model; true when it was taken.
    bool setVersion(const Value& model);
    // Offers a newly received model, which is prepared off the main thread and taken later;
    // `done` tells whether it was taken (at once when it is refused, as `setVersion` refuses).
    void takeModel(std::shared_ptr<Value> model, std::function<void(bool taken)> done);

    Record getCardTemplate(const Value& id) const;
    const std::map<std::string, Record>& getAllCardTemplates() const { return templates_; }
    Record getQuestEnemySet(const Value& id) const;
    Record getNamedAnimation(const Value& id) const;
    // `widgetHelp`, or an empty list.
    Record getAllWidgetHelpEntries() const;
    Record getTutorialv3() const { return field({"tutorialv3"}); }
    // The feature's entry, or the translated default title and text.
    Value getLockedFeatureMessages(const std::string& feature) const;
    // The first of the cheapest `shopItems` entries of that type.
    Record getCheapestItem(const std::string& itemType) const;
    Record getCardLevelData(const std::string& curve) const { return field({"cardLevelData", curve}); }
    Record getCardMaxLevels() const { return field({"cardMaxLevels"}); }
    Record getRarites() const { return field({"rarities"}); }
    Record getEnhance2Config() const { return field({"enhance2Config"}); }
    Record getSell2Config() const { return field({"sell2Config"}); }
    Value getStaminaLevel() const { return valueOr({"playerDefaults", "levelBeforeStamina"}, 0); }
    Value getRematchCost() const { return valueOr({"fightConfig", "rematchCost"}, 0); }
    Value getRandomCardPieceCosts() const { return valueOr({"cardPieceConfig", "randomCardPieceCosts"}, 0); }
    Value getMaxCardPieceCount() const { return valueOr({"cardPieceConfig", "maxCardPieceCount"}, 4); }
    Value getFightsimulatorVersion() const { return valueOr({"fightConfig", "version"}, 1); }
    // The `price` of the `shopItems` entry under that key.
    Value getPrice(const std::string& key) const;
    Record getTutorialImage(const std::string& id) const { return field({"tutorialImages", id}); }
    Record getTutorialSteps() const { return field({"tutorial"}); }
    Record getShopItems() const { return field({"shopItems"}); }
    Record getBoosterPacks() const { return field({"boosterPacks"}); }

private:
    // A model made ready to take: stamped, written out as the cache's text, its lists indexed.
    struct Prepared {
        std::shared_ptr<Value> model;
        std::string cacheText;
        std::map<std::string, Record> templates;
        std::map<std::string, Record> enemySets;
        std::vector<std::string> listsWithoutIds;  // a list name for each entry skipped
    };

    MetadataManager();

    void loadCache();
    // Whether the offered model is newer than the one held and the newest still being prepared;
    // logs why not.
    bool isNewer(const Value& model) const;
    Prepared stamped(std::shared_ptr<Value> model) const;
    // Touches nothing but the record it is given, so it runs on the worker thread.
    static void prepare(Prepared& prepared);
    // Takes the prepared model; its cache file is written on the worker thread when off the frame.
    void take(Prepared& prepared, bool offFrame);
    void writeCache(std::string text, bool offFrame);
    // Drops the model (and answers false) when it belongs to another backend, locale or game.
    bool belongsHere(bool alert);
    void mergeIndexes(std::map<std::string, Record>& templates, std::map<std::string, Record>& enemySets);
    // The record at the path inside the model (an alias that keeps the model alive), or null.
    Record field(std::initializer_list<std::string> path) const;
    Value valueOr(std::initializer_list<std::string> path, const Value& fallback) const;

    std::shared_ptr<Value> model_;
    std::map<std::string, Record> templates_;
    std::map<std::string, Record> enemySets_;
    // The version of the newest model being prepared, and a count of the models offered, so that
    // only the newest offer is taken.
    std::optional<double> preparingVersion_;
    // The cache file's writes, shared with those on the worker thread: only the latest is made.
    struct CacheWrites {
        std::mutex mutex;
        unsigned latest = 0;
    };
    std::shared_ptr<CacheWrites> cacheWrites_ = std::make_shared<CacheWrites>();
    unsigned offers_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace server
