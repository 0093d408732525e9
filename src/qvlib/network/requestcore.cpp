#include "qvlib/network/requestcore.h"

#include <algorithm>

#include "platform/files/files.h"

namespace qvlib::network {

using platform::runtime::Runtime;

RequestCore::RequestCore(std::function<void()> step) : state_(std::make_shared<State>()) {
    state_->step = std::move(step);
}

RequestCore::~RequestCore() {
    auto& runtime = Runtime::getInstance();
    for (const auto id : state_->steps) runtime.cancel(id);
    for (const auto id : state_->transfers) platform::network::Network::getInstance().cancel(id);
}

platform::runtime::TimerId RequestCore::scheduleStep(double delayMs) {
    const double now = Runtime::getInstance().getTimer();
    const double due = now + std::max(delayMs, 0.0);
    stepWaitMs_ += std::max(0.0, due - std::max(now, stepsWaitUntilMs_));
    stepsWaitUntilMs_ = std::max(stepsWaitUntilMs_, due);
    auto id = std::make_shared<platform::runtime::TimerId>(0);
    *id = Runtime::getInstance().performWithDelay(delayMs, [weak = std::weak_ptr<State>(state_), id] {
        const auto state = weak.lock();
        if (!state) return;
        state->steps.erase(*id);
        state->step();
    });
    state_->steps.insert(*id);
    return *id;
}

void RequestCore::cancelStep(platform::runtime::TimerId id) {
    if (state_->steps.erase(id)) Runtime::getInstance().cancel(id);
}

platform::network::Request RequestCore::wireOf(const QueuedRequest& request) {
    platform::network::Request wire;
    wire.method = request.method;
    wire.url = request.url;
    wire.headers = request.headers;
    if (request.method == "POST") {
        // The queue's posts are the backend's commands, which carry the password or the session.
        wire.credentials = true;
        wire.headers.emplace_back("Content-Type", "application/json");
        wire.body = request.params.dump();
    }
    return wire;
}

DownloadTarget RequestCore::prepareDownload(const QueuedRequest& request, platform::network::Request& wire) {
    if (request.file.empty()) return DownloadTarget::none;
    auto& files = platform::files::Files::getInstance();
    const auto path = files.pathFor(platform::files::BaseDir::documents, request.file);
    if (!path) return DownloadTarget::refused;
    if (files.exists(platform::files::BaseDir::documents, request.file)) return DownloadTarget::exists;
    wire.file = *path;
    return DownloadTarget::ready;
}

void RequestCore::send(const QueuedRequestPtr& request, platform::network::Request wire,
                       std::function<void(const QueuedRequestPtr&, const platform::network::Event&)> done) {
    request->transfer = platform::network::Network::getInstance().request(
        std::move(wire), [weak = std::weak_ptr<State>(state_), request, done = std::move(done)](
                             const platform::network::Event& result) {
            const auto state = weak.lock();
            if (!state) return;
            state->transfers.erase(request->transfer);
            done(request, result);
        });
    state_->transfers.insert(request->transfer);
}

}  // namespace qvlib::network
