// One backend command through the request queue to the local backend over loopback, from the
// dispatch to the callback (the queue's 20 ms dispatch step passes on the virtual clock and so
// is left out), beside the same POST sent with bare libcurl to the same server.
#include <benchmark/benchmark.h>

#include <curl/curl.h>

#include <cstdio>
#include <memory>
#include <string>

#include "common/game_process.h"
#include "common/ratios.h"
#include "platform/network/curl_transport.h"
#include "platform/network/network.h"
#include "platform/runtime/runtime.h"
#include "server/http.h"
#include "support/local_backend.h"

namespace {

using platform::network::Network;

support::LocalBackend* backend = nullptr;
const char* commandPath = "maintenance";
const char* commandBody = R"({"locale":"en_US","sequence":1,"v":"1.0"})";

void queuedCommand(benchmark::State& state) {
    bench::freshProcess();
    // Frames do not wait: between them the loop below waits on the connections, as the host does.
    Network::getInstance().setTransport(std::make_unique<platform::network::CurlTransport>());
    auto& queue = server::Http::getInstance();
    auto& runtime = platform::runtime::Runtime::getInstance();
    auto& network = Network::getInstance();
    const Value params = Value::parse(commandBody);
    const std::string url = backend->baseUrl() + commandPath;
    for (auto _ : state) {
        bool answered = false;
        queue.post(url, 1, params, [&](const platform::network::Event* result) {
            answered = result && result->status == 200;
            benchmark::DoNotOptimize(result);
        });
        runtime.advance(server::Http::stepDelayMs);
        while (!answered) {
            network.awaitActivity(100);
            network.handleActivity();
        }
    }
    bench::freshProcess();
}

size_t discard(char*, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(size * count, ' ');
    return size * count;
}

void bareCurlPost(benchmark::State& state) {
    CURL* easy = curl_easy_init();
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    headers = curl_slist_append(headers, "Expect:");
    const std::string url = backend->baseUrl() + commandPath;
    std::string body;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, commandBody);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &discard);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    for (auto _ : state) {
        body.clear();
        long status = 0;
        if (curl_easy_perform(easy) != CURLE_OK) state.SkipWithError("the bare POST failed");
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (status != 200) state.SkipWithError("the bare POST was not answered with 200");
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
}

BENCHMARK(queuedCommand)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(bareCurlPost)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    support::LocalBackend localBackend;
    if (!localBackend.start()) {
        std::fprintf(stderr, "bench: the local backend did not start\n");
        return 1;
    }
    backend = &localBackend;
    return bench::runWithRatios(argc, argv, {{"backend command via the queue / bare libcurl", "queuedCommand",
                                              "bareCurlPost", 1.5}});
}
