#include "game/states/content_update.h"

#include <algorithm>
#include <functional>

#include "game/hudmanager.h"
#include "game/questmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/settings/settingsmanager.h"
#include "qvlib/valuefields.h"
#include "server/http.h"
#include "server/metadatamanager.h"
#include "server/remoteassetmanager.h"
#include "server/server.h"
#include "util/util.h"

namespace game::states {

namespace {

using server::RemoteAssetManager;

constexpr double imagePriority = 5;

qvlib::logging::Logger& contentLogger() { return qvlib::logging::getLogger("CONTENT"); }

void setFilesToLoad(bool flag) {
    auto& settings = qvlib::settings::SettingsManager::getInstance();
    settings.setValue("filesToLoad", flag);
    settings.saveSettings();
}

// Entries of a list, or the values of a map; nothing for anything else.
std::vector<const Value*> entriesOf(const Value& collection) {
    std::vector<const Value*> entries;
    if (collection.is_array() || collection.is_object()) {
        for (const auto& entry : collection) entries.push_back(&entry);
    }
    return entries;
}

using qvlib::member;

void addName(std::vector<std::string>& names, const Value& name) {
    if (name.is_string() && !name.get<std::string>().empty()) names.push_back(name.get<std::string>());
}

// A shipped picture (a name that is not a remote image name) counts as held: there is nothing to
// download for it.
bool isCached(const std::string& name) {
    if (!RemoteAssetManager::isRemoteName(name)) return true;
    auto& cache = RemoteAssetManager::getInstance();
    const auto image = cache.describe(name);
    return image && cache.fileExists(image->fileName);
}

}  // namespace

std::shared_ptr<ContentUpdate> ContentUpdate::create() { return std::make_shared<ContentUpdate>(); }

std::string ContentUpdate::getName() const { return "CONTENT_UPDATE"; }

void ContentUpdate::enter(StateMachine& machine) {
    machine.getSharedContext()["content_update_done"] = true;
    HudManager::getInstance().startContentUpdateProgress();
    listener_ = std::make_unique<qvlib::EventListener>();
    listener_->setHandler("metadataModelUpdatedHandler", [this, &machine](qvlib::EventDispatcher&, const Value& model) {
        onModel(machine, model);
    });
    auto& backend = server::ServerInterface::getInstance();
    listener_->subscribeTo(backend, "metadataModelUpdated");
    backend.requestMetadataModel();
}

void ContentUpdate::leave(StateMachine&) {
    if (listener_) listener_->unsubscribeFrom(server::ServerInterface::getInstance(), "metadataModelUpdated");
    listener_.reset();
    if (threads_) threads_->exit();
    running_ = false;
}

void ContentUpdate::onModel(StateMachine& machine, const Value& model) {
    // The model is written out and indexed off the frame; of models that come while one is being
    // prepared, the update goes on with the last.
    setFilesToLoad(true);
    const unsigned offer = ++offers_;
    const auto offered = server::ServerInterface::getInstance().keepMessage(model);
    server::MetadataManager::getInstance().takeModel(offered, lifetime_.guard([this, &machine, offer, offered](bool) {
        if (offer == offers_ && listener_) checkModel(machine, *offered);
    }));
}

void ContentUpdate::checkModel(StateMachine& machine, const Value& model) {
    running_ = true;
    ++run_;
    RemoteAssetManager::getInstance().resetCallbackTable();

    const auto stored = server::MetadataManager::getInstance().getMetadata();
    threads_ = qvlib::utils::ThreadManager::create({.maxRunTime = 0, .interval = pauseMs});
    threads_->addCoroutine(std::make_shared<qvlib::utils::Coroutine>(
        checkImages(machine, collectImageNames(stored ? *stored : model))));
    threads_->start();
}

std::vector<std::string> ContentUpdate::collectImageNames(const Value& model) {
    std::vector<std::string> names;
    for (const Value* animation : entriesOf(member(model, "animations"))) {
        for (const Value* image : entriesOf(member(*animation, "images"))) addName(names, member(*image, "src"));
    }
    for (const Value* step : entriesOf(member(model, "tutorialv3"))) {
        addName(names, member(member(*step, "texts"), "character"));
    }
    for (const Value* region : entriesOf(member(model, "questRegion2"))) {
        for (const Value* tile : entriesOf(member(*region, "tiles"))) addName(names, member(*tile, "img"));
        for (const Value* quest : entriesOf(member(*region, "quests"))) {
            for (const char* key : {"button", "buttonHighlight", "buttonBorderImg", "buttonFillImg"}) {
                addName(names, member(*quest, key));
            }
        }
    }
    // The first quest of the default region.
    if (const auto region = QuestManager::getInstance().getRegionData()) {
        const Value& quests = member(*region, "quests");
        if (quests.is_array() && !quests.empty()) {
            for (const auto& name : QuestManager::getInstance().getImageListForQuest(member(quests[0], "quest"))) {
                addName(names, name);
            }
        }
    }
    return names;
}

// Pauses after every eleventh name, so that a large model does not hold up the display.
qvlib::utils::Coroutine ContentUpdate::checkImages(StateMachine& machine, std::vector<std::string> names) {
    std::vector<std::string> toFetch;
    int walked = 0;
    for (const auto& name : names) {
        if (std::find(toFetch.begin(), toFetch.end(), name) == toFetch.end() && !isCached(name)) {
            toFetch.push_back(name);
        }
        if (++walked == namesPerPause) {
            walked = 0;
            co_yield {};
        }
    }
    server::Http::getInstance().setMaxDownloads(imagePriority, parallelDownloads);
    contentLogger().info("Files to update:", toFetch.size());
    prefetch(machine, toFetch);
}

void ContentUpdate::picturesWaitEnded(StateMachine& machine, unsigned run) {
    if (!running_ || run != run_) return;
    contentLogger().warn("Pictures still loading after", picturesWaitMs, "ms; the start goes on without them");
    finish(machine, run, false);
}

void ContentUpdate::prefetch(StateMachine& machine, const std::vector<std::string>& names) {
    const unsigned run = run_;
    if (names.empty()) {
        finish(machine, run, true);
        return;
    }
    const auto total = static_cast<double>(names.size());
    auto done = std::make_shared<double>(0);
    const util::Hook collector = util::generateCollectorCallback(
        static_cast<int>(names.size()), lifetime_.guard([this, &machine, run] { finish(machine, run, true); }));
    lifetime_.performWithDelay(picturesWaitMs, *this, &ContentUpdate::picturesWaitEnded, std::ref(machine), run);
    for (const auto& name : names) {
        if (!running_ || run != run_) return;
        RemoteAssetManager::getInstance().prefetchFile(name, lifetime_.guard([this, done, total, collector, run](int) {
            if (!running_ || run != run_) return;
            *done += 1;
            HudManager::getInstance().setContentUpdateProgress(*done, total);
            collector();
        }));
    }
}

void ContentUpdate::finish(StateMachine& machine, unsigned run, bool allLoaded) {
    if (!running_ || run != run_) return;
    server::Http::getInstance().setMaxDownloads(imagePriority, 1);
    HudManager::getInstance().stopContentUpdateProgress();
    // Pictures still loading when the wait ran out are fetched again by the next login's update.
    if (allLoaded) setFilesToLoad(false);
    else contentLogger().warn("Some pictures could not be loaded; the next login loads them again");
    machine.triggerTo("UPDATE_USER");
}

}  // namespace game::states
