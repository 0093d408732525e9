// Decoding and dispatching the full synchronisation: the answers the local backend sends from the
// login to "SERVER_SYNCED" (the game-data model, grown to the size of a live game's, and the
// synchronised parts), each parsed with the size and depth limits and dispatched through the
// message table into the game-state managers of a synced client, beside nlohmann parsing the same
// bytes alone. The model is taken as on a first start: every replay offers a newer version, which
// the metadata manager stores and indexes and the managers then read.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/game_process.h"
#include "common/ratios.h"
#include "qvlib/eventlistener.h"
#include "qvlib/utils/workerthread.h"
#include "platform/network/curl_transport.h"
#include "platform/network/network.h"
#include "platform/network/recorded_transport.h"
#include "platform/runtime/runtime.h"
#include "server/http.h"
#include "server/metadatamanager.h"
#include "server/server.h"
#include "support/local_backend.h"

namespace {

using platform::network::Network;
using platform::network::RecordedTransport;
using platform::network::Request;
using Json = nlohmann::json;

// One backend command of the synchronisation and its answer, the sequence message left out
// (a replay carries the sequence of the command it answers).
struct Exchange {
    std::string path;
    Json fields;           // the command's own fields, without the envelope
    std::string answer;    // the answer as sent
    std::string restText;  // the answer's other messages, as a JSON array
};

// The messages of an answer but its sequence message, as a JSON array.
std::string withoutSequence(const Json& answer) {
    Json rest = Json::array();
    for (const Json& message : answer) {
        if (message.value("_type", "") != "sequence") rest.push_back(message);
    }
    return rest.dump();
}

// Hands requests to the real transport and keeps each backend command with its answer.
class Recorder : public platform::network::Transport {
public:
    Recorder(std::unique_ptr<Transport> inner, std::string baseUrl)
        : inner_(std::move(inner)), baseUrl_(std::move(baseUrl)) {}

    void start(platform::network::RequestId id, const Request& request, platform::network::Done done) override {
        inner_->start(id, request, [this, request, done = std::move(done)](platform::network::Event event) {
            keep(request, event);
            done(std::move(event));
        });
    }
    void cancel(platform::network::RequestId id) override { inner_->cancel(id); }
    bool awaitActivity(int maxMs) override { return inner_->awaitActivity(maxMs); }
    void handleActivity() override { inner_->handleActivity(); }

    std::vector<Exchange> exchanges;

private:
    void keep(const Request& request, const platform::network::Event& event) {
        if (request.url.rfind(baseUrl_, 0) != 0 || event.status != 200) return;
        Json fields = Json::parse(request.body, nullptr, false);
        Json answer = Json::parse(event.response, nullptr, false);
        if (!fields.is_object() || !fields.contains("sequence") || !answer.is_array()) return;
        Exchange exchange{request.url.substr(baseUrl_.size()), Json::object(), event.response, {}};
        for (const char* envelope : {"v", "sessionid", "locale", "sequence"}) fields.erase(envelope);
        exchange.fields = std::move(fields);
        exchange.restText = withoutSequence(answer);
        exchanges.push_back(std::move(exchange));
    }

    std::unique_ptr<Transport> inner_;
    std::string baseUrl_;
};

// The commands of the synchronisation, from the first after the login to "SERVER_SYNCED".
std::vector<Exchange> syncExchanges;
std::map<std::string, const Exchange*> exchangeByPath;
std::size_t syncBytes = 0;
std::size_t answersServed = 0;  // replayed answers, so that a replay that skipped some shows
constexpr int maxFramesPerSync = 10000;
constexpr std::size_t modelBytes = 1'000'000;
// The model's answer around its version, so that each replay can offer a newer one.
constexpr long long versionMark = 900'000'000;
std::string modelBeforeVersion, modelAfterVersion;
long long offeredVersion = versionMark;

// The local backend's model carries a few dozen card templates; a live game's is about 1 MB.
// More templates, copies under ids of their own, bring the recorded one to that size.
void growModel(Exchange& exchange) {
    Json answer = Json::parse(exchange.answer);
    for (Json& message : answer) {
        Json& templates = message["card_templates"];
        if (message.value("_type", "") != "metadatamodel" || !templates.is_array() || templates.empty()) continue;
        const Json originals = templates;
        for (int copy = 1; answer.dump().size() < modelBytes; ++copy) {
            for (Json card : originals) {
                card["id"] = card["id"].is_number() ? Json(card["id"].get<long long>() + copy * 100000)
                                                    : Json(card["id"].dump() + "-" + std::to_string(copy));
                templates.push_back(std::move(card));
            }
        }
    }
    for (Json& message : answer) {
        if (message.value("_type", "") == "metadatamodel") message["version"] = versionMark;
    }
    exchange.answer = answer.dump();
    exchange.restText = withoutSequence(answer);
    const std::string key = "\"version\":", mark = key + std::to_string(versionMark);
    const auto at = exchange.restText.find(mark);
    if (at == std::string::npos) return;
    modelBeforeVersion = exchange.restText.substr(0, at + key.size());
    modelAfterVersion = exchange.restText.substr(at + mark.size());
}

// The next replay's model answer carries a version newer than the one the manager holds.
void offerNewerModel(Exchange& exchange) {
    if (modelBeforeVersion.empty()) return;
    exchange.restText = modelBeforeVersion + std::to_string(++offeredVersion) + modelAfterVersion;
}

bool recordSynchronisation() {
    bench::freshProcess();
    support::LocalBackend backend;
    if (!backend.start()) return false;
    support::useLocalBackend(backend);
    auto recorder = std::make_unique<Recorder>(
        std::make_unique<platform::network::CurlTransport>(platform::network::CurlTransport::Options{5}),
        backend.baseUrl());
    Recorder* recorded = recorder.get();
    Network::getInstance().setTransport(std::move(recorder));
    if (!bench::runClientUntilSynced(backend.baseUrl())) return false;
    // What the synced game still has under way ends before the transport changes.
    auto& queue = server::Http::getInstance();
    if (!support::pumpUntil([&] { return queue.pendingCount() + queue.runningCount() == 0 &&
                                         Network::getInstance().pendingCount() == 0; })) {
        return false;
    }
    const std::set<std::string> account = {"register", "login", "maintenance"};
    for (const Exchange& exchange : recorded->exchanges) {
        if (account.count(exchange.path)) continue;
        syncExchanges.push_back(exchange);
        if (exchange.path == "model/") growModel(syncExchanges.back());
        syncBytes += syncExchanges.back().answer.size();
    }
    for (const Exchange& exchange : syncExchanges) exchangeByPath[exchange.path] = &exchange;
    std::printf("full synchronisation: %zu answers, %.2f MB\n", syncExchanges.size(), syncBytes / 1e6);
    // The synced client stays; from here on its commands are answered with the recorded answers.
    auto& replay = Network::getInstance();
    auto transport = std::make_unique<RecordedTransport>();
    transport->setResponder([base = backend.baseUrl()](const Request& request) -> std::optional<RecordedTransport::Answer> {
        const auto found = request.url.rfind(base, 0) == 0 ? exchangeByPath.find(request.url.substr(base.size()))
                                                             : exchangeByPath.end();
        if (found == exchangeByPath.end()) return RecordedTransport::Answer{200, "[]"};
        ++answersServed;
        const Json body = Json::parse(request.body, nullptr, false);
        const std::string sequence = R"([{"_type":"sequence","sequence":)" + body.value("sequence", Json(0)).dump() + "}";
        const std::string& rest = found->second->restText;
        return RecordedTransport::Answer{200, rest == "[]" ? sequence + "]" : sequence + "," + rest.substr(1)};
    });
    replay.setTransport(std::move(transport));
    return !syncExchanges.empty();
}

void answerDispatch(benchmark::State& state) {
    auto& backend = server::ServerInterface::getInstance();
    auto& queue = server::Http::getInstance();
    auto& runtime = platform::runtime::Runtime::getInstance();
    auto& worker = qvlib::utils::WorkerThread::getInstance();
    // The model is taken as the content update takes it on a first start (its preparation runs
    // on the main thread here, on the virtual clock, so that it counts to the processor time).
    qvlib::EventListener takesModel;
    bool taken = false;
    takesModel.setHandler("metadataModelUpdatedHandler", [&](qvlib::EventDispatcher&, const qvlib::Value& model) {
        server::MetadataManager::getInstance().takeModel(backend.keepMessage(model),
                                                         [&](bool took) { taken = took; });
    });
    takesModel.subscribeTo(backend, "metadataModelUpdated");
    Exchange* model = nullptr;
    for (Exchange& exchange : syncExchanges) {
        if (exchange.path == "model/") model = &exchange;
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (model) offerNewerModel(*model);
        taken = false;
        state.ResumeTiming();
        answersServed = 0;
        for (const Exchange& exchange : syncExchanges) backend.request(exchange.path, exchange.fields);
        // The dispatch steps pass on the virtual clock, at no cost.
        for (int frame = 0; queue.pendingCount() + queue.runningCount() + worker.pendingCount() > 0; ++frame) {
            if (frame == maxFramesPerSync) return state.SkipWithError("the replayed synchronisation never ended");
            runtime.advance(platform::runtime::Runtime::frameMs);
        }
        if (answersServed != syncExchanges.size()) return state.SkipWithError("the replay left answers out");
        if (model && !taken) return state.SkipWithError("the metadata manager did not take the replayed model");
    }
    takesModel.unsubscribeFrom(backend);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * syncBytes));
}

void bareParse(benchmark::State& state) {
    for (auto _ : state) {
        for (const Exchange& exchange : syncExchanges) benchmark::DoNotOptimize(Json::parse(exchange.answer));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * syncBytes));
}

BENCHMARK(answerDispatch)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(bareParse)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    if (!recordSynchronisation()) {
        std::fprintf(stderr, "bench: could not record the synchronisation from the local backend\n");
        return 1;
    }
    return bench::runWithRatios(argc, argv,
                                {{"answer decode and dispatch / bare parse", "answerDispatch", "bareParse", 1.5,
                                  bench::Clock::cpu}});
}
