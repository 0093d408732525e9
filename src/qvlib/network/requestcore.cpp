/*
 * Does the work behind a request queue: it turns queued requests into network requests, checks
 * download targets, runs the transfers and times the queue's steps. The owner passes in the step
 * function and calls wireOf, then prepareDownload, then send. Timers and transfer callbacks are
 * bound to the core's lifetime, and transfers still listed are cancelled when it is destroyed.
 */
#include "qvlib/network/requestcore.h"

#include <algorithm>

#include "platform/files/files.h"
#include "platform/runtime/runtime.h"

namespace qvlib::network {

using platform::runtime::Runtime;

RequestCore::RequestCore(std::function<void()> step) : step_(std::move(step)) {}

RequestCore::~RequestCore() {
    for (const auto id : transfers_) platform::network::Network::getInstance().cancel(id);
}

platform::runtime::Lifetime::Id RequestCore::scheduleStep(double delayMs) {
    const double now = Runtime::getInstance().getTimer();
    const double due = now + std::max(delayMs, 0.0);
    // Only time not already covered by an earlier wait is added. At 1000 a delay of 5500 adds 5500
    // and covers up to 6500; at 2000 a delay of 20 adds nothing; at 6490 a delay of 20 adds 10.
    stepWaitMs_ += std::max(0.0, due - std::max(now, stepsWaitUntilMs_));
    stepsWaitUntilMs_ = std::max(stepsWaitUntilMs_, due);
    return lifetime_.performWithDelay(delayMs, step_);
}

void RequestCore::cancelStep(platform::runtime::Lifetime::Id id) { lifetime_.cancel(id); }

platform::network::Request RequestCore::wireOf(const QueuedRequest& request) {
    platform::network::Request wire;
    wire.method = request.method;
    wire.url = request.url;
    wire.headers = request.headers;
    // A picture host that accepts and never answers does not hold its queue for long.
    if (!request.file.empty()) wire.timeoutSeconds = downloadTimeoutSeconds;
    if (request.method == "POST") {
        // The queue's posts are the backend's commands, which carry the password or the session.
        wire.credentials = true;
        wire.headers.emplace_back("Content-Type", "application/json");
        // Only a POST carries its params; for other methods they are dropped.
        wire.body = request.params.dump();
    }
    return wire;
}

DownloadTarget RequestCore::prepareDownload(const QueuedRequest& request, platform::network::Request& wire) {
    if (request.file.empty()) return DownloadTarget::none;
    auto& files = platform::files::Files::getInstance();
    const auto path = files.pathFor(platform::files::BaseDir::documents, request.file);
    // A name that yields no path is refused before the disk is asked about it.
    if (!path) return DownloadTarget::refused;
    if (files.exists(platform::files::BaseDir::documents, request.file)) return DownloadTarget::exists;
    wire.file = *path;
    return DownloadTarget::ready;
}

void RequestCore::send(const QueuedRequestPtr& request, platform::network::Request wire,
                       std::function<void(const QueuedRequestPtr&, const platform::network::Event&)> done) {
    request->transfer = platform::network::Network::getInstance().request(
        std::move(wire), lifetime_.guard([this, request, done = std::move(done)](const platform::network::Event& result) {
            // The id is known only once the network's request call has returned, so the callback
            // reads it from the shared request when it runs instead of capturing it.
            transfers_.erase(request->transfer);
            done(request, result);
        }));
    transfers_.insert(request->transfer);
}

}  // namespace qvlib::network
