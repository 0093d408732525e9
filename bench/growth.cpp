// How the costs grow with the player's data: the client synchronises with the local backend on
// the virtual clock, headless at 320 x 480, with the worker thread running beside the main thread
// as in the app; then
//   - the collection at 500, 2,000, 4,000 and 10,000 cards: taking the card list (as the
//     start-up's synchronisation hands it to the card manager), building the deck screen until it
//     is on top and settled, and the heap memory per card held; then, on the deck screen, the
//     longest tick of its opening, of a flick of its card slider and of its closing, and the heap
//     memory per card the shown screen holds (goals at every size: 33 ms to open or close and 8 ms
//     a flick; 15 KB a card at 10,000 cards);
//   - the game-data model at 1, 5 and 10 MB, with the account's own cards and with 2,000 cards
//     held: the model answer goes through
//     the backend client as it comes from the network and is taken as the content update takes it;
//     the time from its arrival until the managers have it, per MB, and the longest tick meanwhile.
// A tick is the main thread's processor time of one runtime frame with its timers (drawing left
// out: bench_screen_frames measures that); the goal is that no tick after "SERVER_SYNCED" passes
// 33 ms with a 5 MB model and 2,000 cards.
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/game_process.h"
#include "platform/headless/headless_device.h"
#include "platform/network/network.h"
#include "platform/network/recorded_transport.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "qvlib/eventlistener.h"
#include "qvlib/utils/workerthread.h"
#include "server/http.h"
#include "server/metadatamanager.h"
#include "server/server.h"
#include "support/local_backend.h"
#include "game/widgetmanager.h"
#include "platform/input/input.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/components/comp_cardslider2.h"
#include "ui/screens/dev/script_targets.h"

namespace {

using Json = nlohmann::json;
using platform::runtime::Runtime;

constexpr double longestTickGoalMs = 33;
constexpr double flickTickGoalMs = 8;
constexpr double deckBytesPerCardGoal = 15'000;
constexpr int flicks = 3;
constexpr int largestCollection = 10000;
constexpr int goalCards = 2000;
constexpr int goalModelMb = 5;
constexpr double budgetMs = 60000;  // virtual time a step may take
constexpr int settleTicks = 60;
constexpr const char* deckScreen = "ui.screens.deck.deck_screen";
constexpr const char* homeScreen = "ui.screens.landingpage.landingpage_screen";

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double wallMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

std::size_t heapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::string format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Runtime frames on the virtual clock, each timed on the main thread's processor clock.
class Ticks {
public:
    void tick() {
        const double start = threadCpuMs();
        Runtime::getInstance().advance(Runtime::frameMs);
        longest_ = std::max(longest_, threadCpuMs() - start);
    }
    // Ticks until done, for at most the budget in virtual time and in real time alike: the
    // worker thread takes real time, however fast the ticks pass.
    bool tickUntil(const std::function<bool()>& done) {
        const double end = Runtime::getInstance().getTimer() + budgetMs;
        const double wallEnd = wallMs() + budgetMs;
        while (!done() && (Runtime::getInstance().getTimer() < end || wallMs() < wallEnd)) tick();
        return done();
    }
    void ticks(int count) {
        for (int i = 0; i < count; ++i) tick();
    }
    void resetLongest() { longest_ = 0; }
    double longest() const { return longest_; }

private:
    double longest_ = 0;
};

bool idle() {
    auto& queue = server::Http::getInstance();
    return queue.pendingCount() + queue.runningCount() == 0 && platform::network::Network::getInstance().pendingCount() == 0 &&
           qvlib::utils::WorkerThread::getInstance().pendingCount() == 0;
}

std::string goalNote(bool hasGoal, double longest) {
    if (!hasGoal) return "no goal";
    return std::string("goal at most 33 ms: ") + (longest <= longestTickGoalMs ? "met" : "MISSED");
}

// The account's card records as the backend sends them in its card list.
std::vector<Json> backendCards(support::LocalBackend& backend) {
    std::vector<Json> cards;
    for (const Json& account : backend.control("state").value("accounts", Json::array())) {
        for (const Json& card : account.value("cards", Json::array())) cards.push_back(card);
    }
    return cards;
}

// The account's own card records, copied under new ids until there are `count`.
server::MessagePtr collectionOf(const std::vector<Json>& own, int count) {
    Json cards = Json::array();
    for (int i = 0; i < count; ++i) {
        Json card = own[static_cast<std::size_t>(i) % own.size()];
        card["id"] = 5'000'000 + i;
        cards.push_back(std::move(card));
    }
    return std::make_shared<Json>(Json{{"_type", "playercards"}, {"cards", std::move(cards)}});
}

void takeCards(const server::MessagePtr& message) { server::ServerInterface::getInstance().managerHooks().updateUserCards(message); }

std::string met(bool ok) { return ok ? "met" : "MISSED"; }

// The longest tick of a few flicks of the deck screen's slider, each from the touch until the
// slider is still again; negative when the slider is not found.
double flickSlider(Ticks& ticks) {
    const auto slider =
        ui::components::CompCardslider2::fromView(game::WidgetManager::getInstance().getWidget("deck_slider"));
    const auto view = slider ? slider->getViewObject() : nullptr;
    if (!view) return -1;
    auto& input = platform::input::Input::getInstance();
    using platform::display::TouchPhase;
    double longest = 0;
    for (int flick = 0; flick < flicks; ++flick) {
        const auto at = view->localToContent({0, 0});
        ticks.resetLongest();
        input.touch(1, TouchPhase::began, at.x, at.y);
        ticks.tick();
        for (int step = 1; step <= 4; ++step) {
            input.touch(1, TouchPhase::moved, at.x - 30 * step, at.y);
            ticks.tick();
        }
        input.touch(1, TouchPhase::ended, at.x - 120, at.y);
        ticks.tickUntil([&slider] { return slider->getVelocity() == 0; });
        longest = std::max(longest, ticks.longest());
    }
    return longest;
}

// One row of the collection's curve; false when a goal of the row is missed.
bool measureCollection(Ticks& ticks, const std::vector<Json>& own, std::size_t heapBefore, int count) {
    const server::MessagePtr message = collectionOf(own, count);
    ticks.resetLongest();
    const double takeStart = threadCpuMs();
    takeCards(message);
    const double takeMs = threadCpuMs() - takeStart;
    ticks.ticks(settleTicks);
    const double perCard = (static_cast<double>(heapBytes()) - static_cast<double>(heapBefore)) / count;

    const double longest = std::max(ticks.longest(), takeMs);

    const std::size_t heapBeforeDeck = heapBytes();
    ticks.resetLongest();
    const double deckStart = wallMs();
    ui::common::NavControllerV3::getInstance().pushScreen(deckScreen);
    const bool shown = ticks.tickUntil([] { return ui::screens::dev::isOnTop(deckScreen); });
    const double deckMs = wallMs() - deckStart;
    ticks.ticks(settleTicks);
    const double openMs = ticks.longest();
    const double deckPerCard = (static_cast<double>(heapBytes()) - static_cast<double>(heapBeforeDeck)) / count;
    const double flickMs = shown ? flickSlider(ticks) : -1;
    ticks.resetLongest();
    ui::common::NavControllerV3::getInstance().popScreen();
    const bool closed = ticks.tickUntil([] { return !ui::screens::dev::isOnTop(deckScreen); });
    ticks.ticks(settleTicks);
    const double closeMs = closed ? ticks.longest() : -1;

    const bool hasGoal = count == goalCards;
    std::printf("  %6d cards   %9.1f ms   %9s   %9.0f B   %9.1f ms   (%s)\n", count, takeMs,
                shown ? format("%.0f ms", deckMs).c_str() : "never", perCard, longest, goalNote(hasGoal, longest).c_str());
    const bool openMet = openMs <= longestTickGoalMs, closeMet = closed && closeMs <= longestTickGoalMs;
    // The screen's own parts weigh more than a small collection's cards, so the memory goal holds
    // at the largest size.
    const bool flickMet = flickMs >= 0 && flickMs <= flickTickGoalMs;
    const bool memoryMet = count != largestCollection || deckPerCard <= deckBytesPerCardGoal;
    std::printf("  %6d cards   deck screen: open %.1f ms (goal at most 33 ms: %s), flick %s (goal at most 8 ms: %s), "
                "close %s (goal at most 33 ms: %s), %.0f B a card (%s)\n",
                count, openMs, met(openMet).c_str(), flickMs >= 0 ? format("%.1f ms", flickMs).c_str() : "never",
                met(flickMet).c_str(), closed ? format("%.1f ms", closeMs).c_str() : "never", met(closeMet).c_str(), deckPerCard,
                count == largestCollection ? ("goal at most 15 KB: " + met(memoryMet)).c_str() : "no goal");
    return shown && (!hasGoal || longest <= longestTickGoalMs) && openMet && flickMet && closeMet && memoryMet;
}

// The model answer the replayed "model/" command gets, and the model it carries grown to size.
std::string modelAnswer;

std::string grownModelAnswer(const Json& base, double megabytes, long long version) {
    Json model = base;
    model["_type"] = "metadatamodel";
    model["version"] = version;
    Json& templates = model["card_templates"];
    const Json originals = templates;
    const double target = megabytes * 1e6;
    const double templateBytes = static_cast<double>(originals.dump().size()) / originals.size();
    const double missing = target - static_cast<double>(model.dump().size());
    const auto copies = static_cast<long long>(std::max(0.0, missing / templateBytes));
    for (long long i = 0; i < copies; ++i) {
        Json card = originals[static_cast<std::size_t>(i) % originals.size()];
        card["id"] = 9'000'000 + i;
        templates.push_back(std::move(card));
    }
    return Json::array({model}).dump();
}

// One row of the model's curve; false when a goal of the row is missed.
bool measureModel(Ticks& ticks, const Json& base, int megabytes, long long version, int cards) {
    modelAnswer = grownModelAnswer(base, megabytes, version);
    auto& backend = server::ServerInterface::getInstance();
    qvlib::EventListener takesModel;
    bool taken = false;
    takesModel.setHandler("metadataModelUpdatedHandler", [&](qvlib::EventDispatcher&, const Json& model) {
        server::MetadataManager::getInstance().takeModel(backend.keepMessage(model), [&](bool took) { taken = took; });
    });
    takesModel.subscribeTo(backend, "metadataModelUpdated");
    ticks.resetLongest();
    const double start = wallMs();
    backend.requestMetadataModel();
    const bool done = ticks.tickUntil([&] { return taken && idle(); });
    const double totalMs = wallMs() - start;
    takesModel.unsubscribeFrom(backend);
    if (!done) {
        auto& queue = server::Http::getInstance();
        std::fprintf(stderr, "bench: the %d MB model: taken %d, queue %zu + %zu, network %zu, worker %zu\n", megabytes, taken,
                     queue.pendingCount(), queue.runningCount(), platform::network::Network::getInstance().pendingCount(),
                     qvlib::utils::WorkerThread::getInstance().pendingCount());
    }
    ticks.ticks(settleTicks);

    const double mb = static_cast<double>(modelAnswer.size()) / 1e6;
    const bool hasGoal = cards == goalCards && megabytes == goalModelMb;
    std::printf("  %6.1f MB model, %4d cards   %9s   %9s   %9.1f ms   (%s)\n", mb, cards,
                done ? format("%.0f ms", totalMs).c_str() : "never",
                done ? format("%.1f ms", totalMs / mb).c_str() : "-", ticks.longest(),
                goalNote(hasGoal, ticks.longest()).c_str());
    return done && (!hasGoal || ticks.longest() <= longestTickGoalMs);
}

// From here on the backend's answers are recorded ones: the grown model to "model/", an empty
// list to everything else.
void replayAnswers(const std::string& baseUrl) {
    auto transport = std::make_unique<platform::network::RecordedTransport>();
    transport->setResponder([baseUrl](const platform::network::Request& request)
                                -> std::optional<platform::network::RecordedTransport::Answer> {
        if (request.url == baseUrl + "model/") return platform::network::RecordedTransport::Answer{200, modelAnswer};
        return platform::network::RecordedTransport::Answer{200, "[]"};
    });
    platform::network::Network::getInstance().setTransport(std::move(transport));
}

int run() {
    support::LocalBackend backend;
    const auto device = bench::startSyncedClient(backend);
    if (!device) return 1;
    Ticks ticks;
    if (!ticks.tickUntil(idle)) {
        std::fprintf(stderr, "bench: the synchronised client never came to rest\n");
        return 1;
    }
    // The deck screen opens from home and closes back to it, as a player goes.
    ui::common::NavControllerV3::getInstance().pushScreen(homeScreen);
    if (!ticks.tickUntil([] { return ui::screens::dev::isOnTop(homeScreen); })) {
        std::fprintf(stderr, "bench: the home screen never opened\n");
        return 1;
    }
    ticks.ticks(settleTicks);
    replayAnswers(backend.baseUrl());
    qvlib::utils::WorkerThread::getInstance().setThreaded(true);

    const std::vector<Json> own = backendCards(backend);
    const auto metadata = server::MetadataManager::getInstance().getMetadata();
    if (own.empty() || !metadata) {
        std::fprintf(stderr, "bench: the synchronised account has no cards or no model\n");
        return 1;
    }
    bool allMet = true;

    std::printf("growth of the collection (the account's %zu cards copied)\n", own.size());
    std::printf("  %12s   %12s   %9s   %11s   %12s\n", "collection", "take cards", "deck shown", "heap a card",
                "longest tick");
    takeCards(collectionOf(own, static_cast<int>(own.size())));
    ticks.ticks(settleTicks);
    const std::size_t heapBefore = heapBytes();
    for (const int count : {500, 2000, 4000, largestCollection}) allMet = measureCollection(ticks, own, heapBefore, count) && allMet;

    const Json base = *metadata;
    long long version = static_cast<long long>(server::MetadataManager::getInstance().getCurrentVersion().value_or(0));
    // With the account's own cards the rows show the model's own cost; with 2,000 cards they add
    // the card manager's rebuild, which the new model starts.
    for (const int cards : {static_cast<int>(own.size()), goalCards}) {
        std::printf("growth of the game-data model, with %d cards held\n", cards);
        std::printf("  %25s   %9s   %9s   %12s\n", "model", "taken in", "per MB", "longest tick");
        takeCards(collectionOf(own, cards));
        ticks.ticks(settleTicks);
        for (const int megabytes : {1, 5, 10}) {
            allMet = measureModel(ticks, base, megabytes, ++version, cards) && allMet;
        }
    }
    std::fflush(stdout);
    return allMet ? 0 : 1;
}

}  // namespace

int main() {
    const int status = run();
    platform::destroySingletons();
    return status;
}
