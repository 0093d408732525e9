/*
 * Holds one JSON tree and answers lookups with pointers into it that share its ownership, so a
 * record handed out outlives the tree's replacement. Both ways in, the immediate and the deferred
 * one, run the same steps: the version check, stamping, serialising and indexing, then the swap,
 * cache write and event. Only serialising and indexing, and the deferred cache write, leave the
 * calling thread; they work on data handed to them, not on the manager's members. The cache load
 * takes a stricter path, where one malformed list rejects the whole tree.
 */
#include "server/metadatamanager.h"

#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "kestrune.h"
#include "platform/files/files.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/native/alerts.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/logger.h"
#include "qvlib/native/icloud.h"
#include "qvlib/utils/util.h"
#include "qvlib/utils/valuetext.h"
#include "qvlib/utils/workerthread.h"
#include "release.h"
#include "server/server.h"

namespace server {

namespace {

using platform::files::BaseDir;
using platform::files::Files;
using qvlib::logging::DebugLogger;
using qvlib::utils::valueText;

using MetadataManagerSlot = platform::Singleton<MetadataManager>;

// The member of an object, or null.
const Value* member(const Value& record, const std::string& key) {
    // The returned pointer refers into `record`, so it is valid only as long as that value lives
    // unchanged; a non-object has no members and gives null too.
    if (!record.is_object()) return nullptr;
    const auto it = record.find(key);
    return it == record.end() ? nullptr : &*it;
}

// A number, or a text that reads as one.
std::optional<double> numberOf(const Value* value) {
    if (!value) return std::nullopt;
    if (value->is_number()) return value->get<double>();
    if (!value->is_string()) return std::nullopt;
    const std::string& text = value->get_ref<const std::string&>();
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // strtod leaves `end` at the start when it read nothing, as for "" or "abc"; without this test
    // such texts would count as 0.
    if (end == text.c_str()) return std::nullopt;
    while (*end == ' ' || *end == '\t') ++end;
    // Only blanks and tabs may follow the number: "7 " reads as 7, "7b" as none.
    if (*end != '\0') return std::nullopt;
    return number;
}

// Ids are numbers or texts; 5 and "5" name the same entry.
std::optional<std::string> idKey(const Value& id) {
    if (!id.is_number() && !id.is_string()) return std::nullopt;
    return valueText(id);
}

// A stamp that is absent or not a text counts as a mismatch, so an unstamped tree never passes.
bool stampMatches(const Value& model, const char* key, const std::string& expected) {
    const Value* stamp = member(model, key);
    return stamp && stamp->is_string() && stamp->get_ref<const std::string&>() == expected;
}

std::string gameName(bool isKestrune) { return isKestrune ? "kestrune" : "zorvane"; }

void debugLine(const std::string& text) { DebugLogger::getInstance().msg({text}); }

qvlib::logging::Logger& contentLog() { return qvlib::logging::getLogger("CONTENT"); }

// Adds every entry of the model's list to `index` under its id (a later entry wins). A missing
// list or an entry without an id is malformed: strict checking throws, otherwise the entry is
// skipped and the list named in `skipped`.
void indexList(const std::shared_ptr<Value>& model, const char* listName, std::map<std::string, Record>& index,
               bool strict, std::vector<std::string>& skipped) {
    const Value* list = member(*model, listName);
    if (!list || !list->is_array()) {
        if (strict) throw std::invalid_argument(std::string("the list ") + listName + " is missing");
        // In the lenient mode a missing list leaves the index as it was and is not noted in
        // `skipped`, which only records entries.
        return;
    }
    for (const Value& entry : *list) {
        const Value* id = member(entry, "id");
        const auto key = id ? idKey(*id) : std::nullopt;
        if (!key) {
            if (strict) throw std::invalid_argument(std::string("an entry of ") + listName + " has no id");
            skipped.emplace_back(listName);
            continue;
        }
        // The aliasing constructor points at the entry but shares ownership of the whole model, so
        // one indexed entry keeps its entire tree in memory.
        index[*key] = Record(model, &entry);
    }
}

}  // namespace

MetadataManager& MetadataManager::getInstance() {
    return MetadataManagerSlot::get([] { return new MetadataManager(); });
}

void MetadataManager::resetForTests() { MetadataManagerSlot::reset(); }

MetadataManager::MetadataManager() { loadCache(); }

void MetadataManager::reset() {
    // Moving the count on makes the completion of any preparation still running see an outdated
    // offer, so it reports false and cannot put its model in after the reset.
    ++offers_;
    preparingVersion_.reset();
    model_.reset();
    templates_.clear();
    enemySets_.clear();
    loadCache();
}

// Leaves `model_` null unless the file parses, belongs here and has both lists intact. An absent
// file is the normal first start and is not logged.
void MetadataManager::loadCache() {
    Files& files = Files::getInstance();
    if (!files.exists(BaseDir::documents, cacheFile)) return;
    const auto text = files.read(BaseDir::documents, cacheFile);
    if (!text) {
        contentLog().warn("The cached game data", cacheFile, "cannot be read; starting without it");
        return;
    }

    std::string problem;
    auto parsed = platform::json::parse(*text);
    if (!parsed) {
        problem = "it is not JSON (" + parsed.error + ")";
    } else if (!parsed.value->is_object()) {
        problem = "it is not a model";
    } else {
        model_ = std::make_shared<Value>(std::move(*parsed.value));
        try {
            if (belongsHere(false)) {
                // Both lists are indexed into local maps first, so an exception from the second
                // one leaves the members without entries of a rejected model.
                std::map<std::string, Record> templates, enemySets;
                std::vector<std::string> none;
                indexList(model_, "card_templates", templates, true, none);
                indexList(model_, "questEnemySets", enemySets, true, none);
                mergeIndexes(templates, enemySets);
            } else {
                // `belongsHere` has already dropped the model at this point; only the reason is
                // still to be noted.
                problem = "it belongs to another backend, locale or game";
            }
        } catch (const std::invalid_argument& error) {
            model_.reset();
            problem = error.what();
        }
    }
    if (problem.empty()) return;

    // Keep the rejected content: the next model taken overwrites the cache file.
    const bool kept = files.write(BaseDir::documents, rejectedFile, *text);
    contentLog().warn("The cached game data", cacheFile, "is not used because", problem + ";",
                      kept ? std::string("kept as ") + rejectedFile : std::string("it could not be copied aside"));
}

// Needs a model in `model_`, which it dereferences unchecked. After a false answer `model_` is
// null, so references into the model must not be used any more.
bool MetadataManager::belongsHere(bool alert) {
    const Value& model = *model_;
    if (!stampMatches(model, "server", ServerInterface::getInstance().getUrl())) {
        debugLine("Discarding cached metadata due to server switch...");
        model_.reset();
        return false;
    }
    if (!stampMatches(model, "locale", qvlib::loca::LocaManager::getInstance().getLocale())) {
        debugLine("Discarding cached metadata due to locale switch...");
        model_.reset();
        return false;
    }
    // Release builds skip the comparison of games altogether; in the others a model whose flag is
    // absent or null passes.
    if (!release::enabled()) {
        const Value* modelGame = member(model, "isKestrune");
        // Comparing the texts lets a flag sent as a boolean match the same flag sent as a string.
        if (modelGame && !modelGame->is_null() && valueText(*modelGame) != valueText(Value(kestrune::enabled()))) {
            debugLine("Discarding cached metadata due to game switch...");
            if (alert) {
                const std::string message = "server is " + gameName(valueText(*modelGame) == "true") +
                                            " but client is " + gameName(kestrune::enabled());
                platform::native::Alerts::getInstance().show("  ", message, {::_T("Ok")}, [](int) {
                    platform::runtime::Runtime::getInstance().requestQuit();
                });
            }
            model_.reset();
            return false;
        }
    }

    return true;
}

void MetadataManager::mergeIndexes(std::map<std::string, Record>& templates, std::map<std::string, Record>& enemySets) {
    // Entries of the new model replace those with the same id, and all other ids stay. The
    // arguments are left with moved-from records.
    for (auto& [id, entry] : templates) templates_[id] = std::move(entry);
    for (auto& [id, entry] : enemySets) enemySets_[id] = std::move(entry);
}

std::optional<double> MetadataManager::getCurrentVersion() const {
    return model_ ? numberOf(member(*model_, "version")) : std::nullopt;
}

// Equal versions are refused as well. With version 7 held and 9 in preparation, an offer of 8 is
// refused and one of 10 passes.
bool MetadataManager::isNewer(const Value& model) const {
    if (!model.is_object()) {
        contentLog().warn("Ignoring a game-data model that is not a record");
        return false;
    }
    const Value* offeredVersion = member(model, "version");
    // The very first model is accepted without looking at its version, so one that has no numeric
    // version can still start the game.
    if (!model_ && !preparingVersion_) return true;
    const auto offered = numberOf(offeredVersion);
    if (!offered) {
        contentLog().warn("Ignoring a game-data model without a numeric version");
        return false;
    }
    auto current = getCurrentVersion();
    // The higher of the held and the preparing version is the one to beat.
    if (preparingVersion_ && (!current || *preparingVersion_ > *current)) current = preparingVersion_;
    if (current && *current >= *offered) {
        DebugLogger::getInstance().warn({"Ignoring metadata update, because version is smaller than current! self:" +
                                         qvlib::utils::numberText(*current) + " other:" + valueText(*offeredVersion)});
        return false;
    }
    return true;
}

// Changes the tree in place. It runs before `prepare`, so that the cached text carries the stamps
// `loadCache` will check, and on the caller's thread, because it asks other singletons.
MetadataManager::Prepared MetadataManager::stamped(std::shared_ptr<Value> model) const {
    (*model)["server"] = ServerInterface::getInstance().getUrl();
    (*model)["locale"] = qvlib::loca::LocaManager::getInstance().getLocale();
    return Prepared{std::move(model), {}, {}, {}, {}};
}

void MetadataManager::prepare(Prepared& prepared) {
    // The replace handler substitutes invalid UTF-8 in the texts; the default handler would throw
    // and the model could not be cached.
    prepared.cacheText = prepared.model->dump(-1, ' ', false, Value::error_handler_t::replace);
    indexList(prepared.model, "card_templates", prepared.templates, false, prepared.listsWithoutIds);
    indexList(prepared.model, "questEnemySets", prepared.enemySets, false, prepared.listsWithoutIds);
}

void MetadataManager::take(Prepared& prepared, bool offFrame) {
    // The model given way to is let go on the worker thread: freeing a large tree takes a while.
    qvlib::utils::WorkerThread::getInstance().post([old = std::exchange(model_, prepared.model)]() mutable { old.reset(); },
                                                   nullptr);
    writeCache(std::move(prepared.cacheText), offFrame);
    // Has to be read before `belongsHere`, which may set `model_` to null.
    const Value* version = member(*model_, "version");
    debugLine("loaded new metadata version " + valueText(version ? *version : Value()));

    // The stamps date from the moment of the offer, so a backend or locale switched during the
    // preparation is noticed here.
    if (belongsHere(true)) {
        for (const std::string& list : prepared.listsWithoutIds) {
            contentLog().warn("Skipping an entry of", list, "without an id");
        }
        mergeIndexes(prepared.templates, prepared.enemySets);
    }
    emit("metadataUpdated");
}

void MetadataManager::writeCache(std::string text, bool offFrame) {
    const auto path = Files::getInstance().pathFor(BaseDir::documents, cacheFile);
    if (!path) return;
    unsigned write = 0;
    {
        std::lock_guard lock(cacheWrites_->mutex);
        // Numbers are handed out under the mutex the jobs hold while writing. If writes 3 and 4
        // are both waiting, job 3 finds `latest` at 4 and leaves the file alone.
        write = ++cacheWrites_->latest;
    }
    auto failure = std::make_shared<std::optional<std::string>>();
    // Captures the shared counter and copies instead of `this`, so the job does not depend on the
    // manager still existing.
    auto job = [writes = cacheWrites_, path = *path, text = std::move(text), write, failure] {
        std::lock_guard lock(writes->mutex);
        if (write == writes->latest) *failure = platform::files::writeAtomicallyOrFail(path, text);
    };
    const auto done = [failure] {
        if (*failure) platform::log(platform::LogLevel::error, **failure);
        else if (qvlib::utils::Util::isIPhone()) qvlib::native::icloud().excludeFromiCloudBackup(cacheFile);
    };
    if (!offFrame) {
        job();
        done();
        return;
    }
    qvlib::utils::WorkerThread::getInstance().post(std::move(job), lifetime_.guard(done));
}

// Works on a copy, since stamping alters the tree and the caller's model is const. It leaves
// `offers_` alone, so a preparation under way is settled by the version comparison at its end.
bool MetadataManager::setVersion(const Value& model) {
    if (!isNewer(model)) return false;
    Prepared prepared = stamped(std::make_shared<Value>(model));
    prepare(prepared);
    take(prepared, false);
    return true;
}

// Takes over the caller's tree without copying it: it is stamped in place and then read on the
// worker thread, so the caller must not change it afterwards.
void MetadataManager::takeModel(std::shared_ptr<Value> model, std::function<void(bool taken)> done) {
    if (!model || !isNewer(*model)) {
        if (done) done(false);
        return;
    }
    // Must come before the model is moved into `stamped`.
    preparingVersion_ = numberOf(member(*model, "version"));
    const unsigned offer = ++offers_;
    auto prepared = std::make_shared<Prepared>(stamped(std::move(model)));
    qvlib::utils::WorkerThread::getInstance().post(
        [prepared] { prepare(*prepared); }, lifetime_.guard([this, prepared, offer, done = std::move(done)] {
            // A newer offer, a reset or a model taken at once in the meantime wins.
            const bool newest = offer == offers_;
            // An outdated completion must leave this value alone, because it then describes a
            // later offer.
            if (newest) preparingVersion_.reset();
            const auto version = numberOf(member(*prepared->model, "version"));
            const auto current = getCurrentVersion();
            // The version is compared again because `setVersion` may have run meanwhile: if 9 was
            // being prepared and 10 was taken at once, 9 is dropped here.
            const bool taken = newest && (!model_ || !current || (version && *version > *current));
            if (taken) take(*prepared, true);
            if (done) done(taken);
        }));
}

// A missing key, a step into something that is not an object and a JSON null at the end all give a
// null record, so callers need just one test.
Record MetadataManager::field(std::initializer_list<std::string> path) const {
    if (!model_) return nullptr;
    const Value* node = model_.get();
    for (const std::string& key : path) {
        node = member(*node, key);
        if (!node) return nullptr;
    }
    return node->is_null() ? nullptr : Record(model_, node);
}

Value MetadataManager::valueOr(std::initializer_list<std::string> path, const Value& fallback) const {
    const Record value = field(path);
    return value ? *value : fallback;
}

// Looks in the index and not in `model_`, so it can return a record of an earlier model, which
// that record keeps alive.
Record MetadataManager::getCardTemplate(const Value& id) const {
    const auto key = idKey(id);
    const auto it = key ? templates_.find(*key) : templates_.end();
    return it == templates_.end() ? nullptr : it->second;
}

Record MetadataManager::getQuestEnemySet(const Value& id) const {
    const auto key = idKey(id);
    const auto it = key ? enemySets_.find(*key) : enemySets_.end();
    return it == enemySets_.end() ? nullptr : it->second;
}

Record MetadataManager::getNamedAnimation(const Value& id) const {
    const Record animations = field({"animations"});
    if (!animations || !animations->is_structured()) return nullptr;
    for (const Value& entry : *animations) {
        const Value* entryId = member(entry, "id");
        // Compares JSON values directly, so unlike the indexed lookups the number 5 does not find
        // an entry whose id is "5".
        if (entryId && *entryId == id) return Record(model_, &entry);
    }
    return nullptr;
}

Record MetadataManager::getAllWidgetHelpEntries() const {
    // One shared empty array serves every call without entries, so the result can be iterated
    // without a null check.
    static const Record none = std::make_shared<const Value>(Value::array());
    const Record entries = field({"widgetHelp"});
    return entries ? entries : none;
}

Value MetadataManager::getLockedFeatureMessages(const std::string& feature) const {
    if (const Record entry = field({"lockedFeatureMessages", feature})) return *entry;
    return {{"title", ::_T("Please be patient")},
            {"text", ::_T("You can access the Leagues after you reached level 10")}};
}

Record MetadataManager::getCheapestItem(const std::string& itemType) const {
    const Record items = field({"shopItems"});
    if (!items || !items->is_structured()) return nullptr;
    const Value* best = nullptr;
    double bestAmount = 0;
    for (const Value& entry : *items) {
        const Value* type = member(entry, "itemType");
        if (!type || *type != itemType) continue;
        const Value* cost = member(entry, "cost");
        const auto amount = numberOf(cost ? member(*cost, "amount") : nullptr);
        // An entry without a readable amount is passed over instead of counting as free.
        if (!amount) continue;
        // The strict comparison keeps the earlier of equal amounts: with 30, 20, 20 the second
        // entry is returned.
        if (!best || *amount < bestAmount) {
            best = &entry;
            bestAmount = *amount;
        }
    }
    return best ? Record(model_, best) : nullptr;
}

// Finds a price only when `shopItems` is an object keyed by item; otherwise, or without a price,
// the result is a JSON null.
Value MetadataManager::getPrice(const std::string& key) const { return valueOr({"shopItems", key, "price"}, Value()); }

}  // namespace server
