/*
 * Exercises how the game's metadata model is offered, compared by version, stamped, cached and
 * loaded again. Tests hand a model to the manager either at once or through the path that prepares
 * it off the frame, then restart the manager to see what the cache file in the documents directory
 * yields. Listeners count the update events, and a table-driven comparison holds both paths to the
 * same results. The singletons keep their state between cases, so loops reset the process state
 * before each case.
 */
#include "server/metadatamanager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/files.h"
#include "platform/json/json.h"
#include "platform/native/alerts.h"
#include "platform/runtime/runtime.h"
#include "qvlib/eventlistener.h"
#include "qvlib/loca/localizationmanager.h"
#include "kestrune.h"
#include "release.h"
#include "server/server.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace {

using platform::files::BaseDir;
using platform::files::Files;
using server::MetadataManager;

// The helpers are static, so the lambdas in the case tables can call them without capturing the
// fixture.
class MetadataManagerTest : public support::GameTest {
protected:
    static std::string url() { return server::ServerInterface::getInstance().getUrl(); }
    static std::string locale() { return qvlib::loca::LocaManager::getInstance().getLocale(); }

    // A model of the given version as the backend sends it.
    static Value model(const Value& version, const Value& templateIds = {1, 2}) {
        Value templates = Value::array();
        // dump writes a numeric id bare, so id 2 gets the name "card 2".
        for (const Value& id : templateIds) templates.push_back({{"id", id}, {"name", "card " + id.dump()}});
        return {{"_type", "metadatamodel"},
                {"version", version},
                {"card_templates", templates},
                {"questEnemySets", {{{"id", 7}, {"enemies", Value::array()}}}}};
    }
    // The same model as the cache holds it, stamped for this backend and locale.
    static Value stamped(Value record) {
        // Works on a copy. Address and locale are read at the time of the call, so a stamp fits
        // the singletons that live at that moment.
        record["server"] = url();
        record["locale"] = locale();
        return record;
    }

    static void writeCache(const std::string& text) {
        // A failed write ends this helper, but the calling test goes on.
        ASSERT_TRUE(Files::getInstance().write(BaseDir::documents, MetadataManager::cacheFile, text));
    }
    static std::optional<std::string> readFile(const char* name) {
        return Files::getInstance().read(BaseDir::documents, name);
    }
    // Starts the process again: the new instance loads the cache.
    static MetadataManager& restart() {
        // Use the reference returned here; one taken earlier belongs to the instance before the
        // reset.
        MetadataManager::resetForTests();
        return MetadataManager::getInstance();
    }
};

// Counts "metadataUpdated".
struct UpdateCounter : qvlib::EventListener {
    int count = 0;
    UpdateCounter() {
        // The handler keeps the address of this object, so a counter must stay where it was built.
        setHandler("metadataUpdatedHandler", [this](qvlib::EventDispatcher&, const Value&) { ++count; });
        // Bound to the manager that exists now. A counter built before a restart would listen to
        // the old one, so create it after the reset and count from there.
        subscribeTo(MetadataManager::getInstance(), "metadataUpdated");
    }
};

TEST_F(MetadataManagerTest, WithoutCacheThereIsNoModel) {
    auto& metadata = MetadataManager::getInstance();
    EXPECT_FALSE(metadata.isMetadataAvailable());
    EXPECT_FALSE(metadata.getCurrentVersion());
    EXPECT_EQ(metadata.getCardTemplate(1), nullptr);
    // A missing cache is not a bad one: nothing is copied aside.
    EXPECT_FALSE(readFile(MetadataManager::rejectedFile));
}

TEST_F(MetadataManagerTest, CacheThatFailsIsCopiedAsideAndTheGameGoesOn) {
    struct Case {
        const char* name;
        std::function<std::string()> content;
    };
    // The contents are functions and not strings because the stamp must be made after each case
    // has reset the process state. The cases spoil one thing at a time in an otherwise valid
    // cache.
    const Case cases[] = {
        {"not JSON", [] { return std::string("{\"version\": 3, \"card_"); }},
        {"not a record", [] { return std::string("[1, 2, 3]"); }},
        {"other backend", [] { Value m = stamped(model(3)); m["server"] = "https://elsewhere.example.net/"; return m.dump(); }},
        {"unstamped", [] { return model(3).dump(); }},
        {"other locale", [] { Value m = stamped(model(3)); m["locale"] = "xx"; return m.dump(); }},
        {"no templates", [] { Value m = stamped(model(3)); m.erase("card_templates"); return m.dump(); }},
        {"template without id", [] { Value m = stamped(model(3)); m["card_templates"].push_back({{"name", "x"}}); return m.dump(); }},
    };
    for (const Case& c : cases) {
        support::resetProcessState();
        const std::string content = c.content();
        // Written before the first getInstance of the case, as the manager reads the cache when it
        // is created.
        writeCache(content);
        auto& metadata = MetadataManager::getInstance();
        EXPECT_FALSE(metadata.isMetadataAvailable()) << c.name;
        EXPECT_EQ(metadata.getCardTemplate(1), nullptr) << c.name;
        // The copy matches the original text exactly, even where that is not JSON.
        EXPECT_EQ(readFile(MetadataManager::rejectedFile), content) << c.name;
        // The next model is taken and replaces the cache.
        EXPECT_TRUE(metadata.setVersion(model(4))) << c.name;
        // The restarted manager has nothing but the file to go by, so version 4 shows that the
        // rejected cache was overwritten.
        EXPECT_EQ(restart().getCurrentVersion(), 4) << c.name;
    }
}

TEST_F(MetadataManagerTest, ModelIsStampedCachedAndLoadedAtTheNextStart) {
    UpdateCounter updates;
    ASSERT_TRUE(MetadataManager::getInstance().setVersion(model(12)));
    EXPECT_EQ(updates.count, 1);

    const auto cached = platform::json::parse(*readFile(MetadataManager::cacheFile));
    ASSERT_TRUE(cached);
    // The cache holds the model with its stamp, not as it was sent; the stamp is what the next
    // start checks.
    EXPECT_EQ(*cached.value, stamped(model(12)));

    auto& metadata = restart();
    ASSERT_TRUE(metadata.isMetadataAvailable());
    EXPECT_EQ(*metadata.getMetadata(), stamped(model(12)));
    EXPECT_EQ(metadata.getCardTemplate(2)->at("name"), "card 2");
    // An id may be given as a number or as text, and both lead to the same entry.
    EXPECT_EQ(metadata.getCardTemplate("2"), metadata.getCardTemplate(2));
    EXPECT_EQ(metadata.getQuestEnemySet(7)->at("id"), 7);
    EXPECT_FALSE(readFile(MetadataManager::rejectedFile));
}

TEST_F(MetadataManagerTest, OnlyAHigherNumericVersionReplacesTheModel) {
    struct Case {
        Value offered;
        bool taken;
    };
    // All are offered against version 12. The text "13" counts as the number 13 and is taken; an
    // equal version, a lower one, text that is no number and a missing version are refused.
    const Case cases[] = {{13, true},   {"13", true}, {12, false},   {11, false},
                          {"12", false}, {"abc", false}, {Value(), false}};
    for (const Case& c : cases) {
        support::resetProcessState();
        ASSERT_TRUE(MetadataManager::getInstance().setVersion(model(12)));
        // Created after version 12 was taken, so it counts the offered model alone.
        UpdateCounter updates;
        Value offered = model(c.offered, {9});
        // A null in the table stands for a model without the version key, not for one whose
        // version is null.
        if (c.offered.is_null()) offered.erase("version");

        EXPECT_EQ(MetadataManager::getInstance().setVersion(offered), c.taken) << c.offered;
        EXPECT_EQ(updates.count, c.taken ? 1 : 0) << c.offered;
        EXPECT_EQ(MetadataManager::getInstance().getCurrentVersion(), c.taken ? 13 : 12) << c.offered;
        // A refused model must not reach the file either: the next start has to find 12 there.
        EXPECT_EQ(restart().getCurrentVersion(), c.taken ? 13 : 12) << "cache after offering " << c.offered;
    }
}

TEST_F(MetadataManagerTest, FirstModelIsTakenWhateverItsVersion) {
    Value unversioned = model(0);
    unversioned.erase("version");
    // With no model held there is nothing to compare with, so even a missing version is accepted.
    EXPECT_TRUE(MetadataManager::getInstance().setVersion(unversioned));
    EXPECT_TRUE(MetadataManager::getInstance().isMetadataAvailable());
    EXPECT_FALSE(MetadataManager::getInstance().getCurrentVersion());
    // A loaded model without a version gives way to a numbered one.
    EXPECT_TRUE(MetadataManager::getInstance().setVersion(model(1)));
    // An array is refused because it is no record, whatever version is held.
    EXPECT_FALSE(MetadataManager::getInstance().setVersion(Value::array()));
}

TEST_F(MetadataManagerTest, IndexesKeepEarlierEntriesUntilReset) {
    auto& metadata = MetadataManager::getInstance();
    ASSERT_TRUE(metadata.setVersion(model(1, {1, 2})));
    ASSERT_TRUE(metadata.setVersion(model(2, {2, 3})));
    EXPECT_NE(metadata.getCardTemplate(1), nullptr);
    // Templates 1 and 2 followed by 2 and 3 give three entries: 1 stays from the first model, and
    // 2 is counted once.
    EXPECT_EQ(metadata.getAllCardTemplates().size(), 3u);

    // Reset rebuilds the index from the model held, version 2, so template 1 goes while 3 stays.
    // The model itself is kept.
    metadata.reset();
    EXPECT_EQ(metadata.getCurrentVersion(), 2);
    EXPECT_EQ(metadata.getCardTemplate(1), nullptr);
    EXPECT_NE(metadata.getCardTemplate(3), nullptr);
}

TEST_F(MetadataManagerTest, GettersAndTheirDefaults) {
    auto& metadata = MetadataManager::getInstance();
    // Defaults have to work before any model is loaded.
    EXPECT_EQ(metadata.getMaxCardPieceCount(), 4);
    EXPECT_EQ(metadata.getLockedFeatureMessages("leagues")["title"], "Please be patient");

    Value record = model(1);
    record["shopItems"] = {
        {{"itemType", "potion"}, {"cost", {{"amount", 5}}}, {"tag", "first"}},
        {{"itemType", "potion"}, {"cost", {{"amount", 3}}}, {"tag", "cheap"}},
        {{"itemType", "potion"}, {"cost", {{"amount", 3}}}, {"tag", "equally cheap"}},
        {{"itemType", "ticket"}, {"cost", {{"amount", 1}}}, {"tag", "other type"}},
    };
    record["animations"] = {{{"id", "reward"}, {"images", Value::array()}}};
    record["lockedFeatureMessages"] = {{"arena", {{"title", "Soon"}, {"text", "Level 5"}}}};
    ASSERT_TRUE(metadata.setVersion(record));

    // Of the potions at 5, 3 and 3 the first of the cheapest wins. The ticket costs 1 but is of
    // another type.
    EXPECT_EQ(metadata.getCheapestItem("potion")->at("tag"), "cheap");
    EXPECT_EQ(metadata.getCheapestItem("gold"), nullptr);
    EXPECT_EQ(metadata.getNamedAnimation("reward")->at("id"), "reward");
    EXPECT_EQ(metadata.getNamedAnimation("missing"), nullptr);
    EXPECT_EQ(metadata.getLockedFeatureMessages("arena")["title"], "Soon");
    // The model has messages for the arena only, so another feature still gets the built-in text.
    EXPECT_EQ(metadata.getLockedFeatureMessages("leagues")["text"],
              "You can access the Leagues after you reached level 10");
    // A list the model lacks comes back as an empty one, not as null, so callers can walk it.
    EXPECT_TRUE(metadata.getAllWidgetHelpEntries()->empty());
    EXPECT_EQ(metadata.getMaxCardPieceCount(), 4);
    EXPECT_EQ(metadata.getRematchCost(), 0);
    EXPECT_EQ(metadata.getRandomCardPieceCosts(), 0);
    EXPECT_EQ(metadata.getStaminaLevel(), 0);
    EXPECT_EQ(metadata.getFightsimulatorVersion(), 1);
}

TEST_F(MetadataManagerTest, DebugBuildDropsTheModelOfTheOtherGame) {
    if (release::enabled()) GTEST_SKIP() << "the game check runs in debug builds only";
    auto& metadata = MetadataManager::getInstance();
    Value record = model(1);
    // The opposite of this build's own setting, so the model is foreign in either kind of build.
    record["isKestrune"] = !kestrune::enabled();

    UpdateCounter updates;
    // The model counts as taken and is announced, although it is no longer available afterwards. A
    // listener can therefore be called while there is no model.
    EXPECT_TRUE(metadata.setVersion(record));
    EXPECT_EQ(updates.count, 1);
    EXPECT_FALSE(metadata.isMetadataAvailable());
    const auto alerts = platform::native::Alerts::getInstance().openAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "  ");
    EXPECT_EQ(alerts[0].text, kestrune::enabled() ? "server is zorvane but client is kestrune"
                                                  : "server is kestrune but client is zorvane");
    // The alert is answered by the button with index 1, which asks the runtime to quit.
    platform::native::Alerts::getInstance().press(alerts[0].id, 1);
    EXPECT_TRUE(platform::runtime::Runtime::getInstance().quitRequested());

    // The cache of the other game is dropped, without an alert, at the next start.
    EXPECT_FALSE(restart().isMetadataAvailable());
    EXPECT_EQ(platform::native::Alerts::getInstance().openAlerts().size(), 0u);
}

// What the game sees of a model once it was offered: the manager's state, the cache at the next
// start, the updates announced and the lines logged.
struct Outcome {
    bool taken = false;
    bool available = false;
    std::optional<double> version;
    std::vector<std::string> templateIds;
    Value enemySet;
    std::optional<std::string> cache;
    int updates = 0;
    std::string log;
    // Compares all members, so a field added here is checked without further code.
    bool operator==(const Outcome&) const = default;
};

// Lets a failed comparison print readable text; -1 stands for no version. Template ids, enemy set
// and cache are compared but not printed in full.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << "taken " << o.taken << ", version " << o.version.value_or(-1) << ", " << o.templateIds.size()
               << " templates, " << o.updates << " updates, log:\n" << o.log;
}

TEST_F(MetadataManagerTest, AModelTakenOffTheFrameEndsAsOneTakenAtOnce) {
    Value withoutId = model(3);
    withoutId["card_templates"].push_back({{"name", "no id"}});
    Value unversioned = model(0);
    unversioned.erase("version");
    struct Case {
        const char* name;
        Value held;  // the model taken before, if any
        Value offered;
    };
    // A null in the second place means that no model is held. The table mixes accepted and refused
    // models, because both ways must also agree on refusals and on what they log.
    const Case cases[] = {
        {"first model", Value(), model(3)},
        {"newer model", model(2, {1}), model(3, {2, 3})},
        {"older model", model(5), model(3)},
        {"not a record", Value(), Value::array({1, 2})},
        {"template without id", Value(), withoutId},
        {"no version after a versioned one", model(2), unversioned},
    };
    for (const Case& c : cases) {
        Outcome outcomes[2];
        // The flag also serves as the index: outcome 0 is the model taken at once, outcome 1 the
        // one taken off the frame.
        for (const bool offFrame : {false, true}) {
            support::resetProcessState();
            auto& metadata = MetadataManager::getInstance();
            if (!c.held.is_null()) {
                ASSERT_TRUE(metadata.setVersion(c.held)) << c.name;
            }
            // Started after the held model was taken, so its log lines do not enter the
            // comparison.
            support::LogRecorder log;
            UpdateCounter updates;
            Outcome& o = outcomes[offFrame];
            if (offFrame) {
                // Left empty until the callback runs, which tells a missing answer from a refusal.
                std::optional<bool> answer;
                metadata.takeModel(std::make_shared<Value>(c.offered), [&](bool taken) { answer = taken; });
                // The managers hear of it once it is complete, not before.
                EXPECT_EQ(updates.count, 0) << c.name;
                // Runs the work that is due without moving the clock, which lets the prepared
                // model be completed.
                platform::runtime::Runtime::getInstance().advance(0);
                ASSERT_TRUE(answer) << c.name;
                o.taken = *answer;
            } else {
                o.taken = metadata.setVersion(c.offered);
            }
            o.available = metadata.isMetadataAvailable();
            o.version = metadata.getCurrentVersion();
            for (const auto& [id, entry] : metadata.getAllCardTemplates()) o.templateIds.push_back(id);
            if (const auto set = metadata.getQuestEnemySet(7)) o.enemySet = *set;
            o.updates = updates.count;
            o.log = log.take();
            // The raw text is kept, so both ways must write the same bytes.
            o.cache = readFile(MetadataManager::cacheFile);
        }
        EXPECT_EQ(outcomes[true], outcomes[false]) << c.name;
    }
}

TEST_F(MetadataManagerTest, OfModelsOfferedWhileOneIsPreparedTheNewestIsTaken) {
    auto& metadata = MetadataManager::getInstance();
    ASSERT_TRUE(metadata.setVersion(model(4, {1})));
    UpdateCounter updates;
    std::vector<std::pair<int, bool>> answers;
    const auto offer = [&](int version) {
        // The template id follows from the version, 50 for version 5 and 70 for version 7, so a
        // lookup shows whose templates were indexed.
        metadata.takeModel(std::make_shared<Value>(model(version, {version * 10})),
                           [&answers, version](bool taken) { answers.emplace_back(version, taken); });
    };
    offer(5);
    offer(7);
    offer(6);  // older than the one being prepared: refused at once
    EXPECT_EQ(answers, (std::vector<std::pair<int, bool>>{{6, false}}));
    EXPECT_EQ(metadata.getCurrentVersion(), 4);

    platform::runtime::Runtime::getInstance().advance(0);
    // Version 5 gave way to 7 but hears of it only when the work completes, whereas 6 was refused
    // inside its own call. Each offer gets one answer.
    EXPECT_EQ(answers, (std::vector<std::pair<int, bool>>{{6, false}, {5, false}, {7, true}}));
    // One update for three offers: the overtaken version 5 is never announced, and its template 50
    // is not indexed.
    EXPECT_EQ(updates.count, 1);
    EXPECT_EQ(metadata.getCurrentVersion(), 7);
    EXPECT_NE(metadata.getCardTemplate(70), nullptr);
    EXPECT_EQ(metadata.getCardTemplate(50), nullptr);
    EXPECT_EQ(restart().getCurrentVersion(), 7);
}

TEST_F(MetadataManagerTest, AModelTakenAtOnceOrAResetWinsOverOneBeingPrepared) {
    auto& metadata = MetadataManager::getInstance();
    std::vector<bool> answers;
    metadata.takeModel(std::make_shared<Value>(model(5)), [&](bool taken) { answers.push_back(taken); });
    // Version 8 is taken while 5 is still being prepared, so 5 is out of date by the time it is
    // ready.
    ASSERT_TRUE(metadata.setVersion(model(8)));
    metadata.takeModel(std::make_shared<Value>(model(9)), [&](bool taken) { answers.push_back(taken); });
    // Version 9 would be newer than 8, so it is the reset and not the comparison that drops it.
    metadata.reset();
    platform::runtime::Runtime::getInstance().advance(0);
    // Dropped offers are still answered, with false, so a caller waiting for its callback is not
    // left hanging.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(metadata.getCurrentVersion(), 8);
    // The cache must agree as well: neither dropped model may have been written over version 8.
    EXPECT_EQ(restart().getCurrentVersion(), 8);
}

}  // namespace
