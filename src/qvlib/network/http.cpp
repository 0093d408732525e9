#include "qvlib/network/http.h"

#include <iostream>

#include "platform/files/files.h"
#include "platform/singleton.h"
#include "qvlib/logging/debuglogger.h"

namespace qvlib::network {

namespace net = platform::network;
using platform::runtime::Runtime;

namespace {

using Slot = platform::Singleton<Http>;

}  // namespace

Http& Http::getInstance() {
    return Slot::get([] { return new Http(); });
}

void Http::resetForTests() { Slot::reset(); }

Http::~Http() {
    auto& runtime = Runtime::getInstance();
    runtime.cancel(watchdog_);
    for (const auto id : steps_) runtime.cancel(id);
}

void Http::post(const std::string& url, std::optional<double> priority, const Value& params, HttpCallback callback,
                const std::string& file) {
    enqueue({priority, url, params, file, std::move(callback), "POST", {}});
}

void Http::get(const std::string& url, std::optional<double> priority, const Value& params, HttpCallback callback,
               const std::string& file, Headers headers) {
    enqueue({priority, url, params, file, std::move(callback), "GET", std::move(headers)});
}

void Http::enqueue(Waiting request) {
    queue_.push(std::make_shared<Waiting>(std::move(request)));
    dispatchStep();
}

void Http::scheduleStep(double delayMs) {
    std::weak_ptr<Http*> weak = self_;
    steps_.push_back(Runtime::getInstance().performWithDelay(delayMs, [weak] {
        if (const auto self = weak.lock()) (*self)->dispatchStep();
    }));
}

void Http::dispatchStep() {
    auto& runtime = Runtime::getInstance();
    std::erase_if(steps_, [&runtime](auto id) { return !runtime.isActive(id); });
    const std::int64_t now = runtime.wallClockSeconds();
    if (startTime_ + giveUpAfterSeconds < now) {
        logging::DebugLogger::getInstance().msg({"cancelling current http request"});
        busy_ = false;
    }
    if (watchdog_) {
        runtime.cancel(watchdog_);
        watchdog_ = 0;
    }
    if (queue_.isEmpty() || busy_) return;

    const auto request = queue_.pop();
    busy_ = true;
    startTime_ = now;
    std::weak_ptr<Http*> weak = self_;
    watchdog_ = runtime.performWithDelay(watchdogDelayMs, [weak] {
        if (const auto self = weak.lock()) {
            (*self)->watchdog_ = 0;
            (*self)->dispatchStep();
        }
    });
    send(*request);
}

void Http::finish(std::uint64_t serial) {
    if (serial == currentSerial_) busy_ = false;
    scheduleStep(nextStepDelayMs);
}

void Http::send(const Waiting& waiting) {
    const std::uint64_t serial = ++currentSerial_;
    net::Request request;
    request.method = waiting.method;
    request.url = waiting.url;
    request.timeoutSeconds = timeoutSeconds_;
    if (waiting.method == "GET") request.headers = waiting.headers;
    request.headers.emplace_back("Content-Type", "application/json");
    if (waiting.method == "POST") request.body = waiting.params.dump();

    if (!waiting.file.empty()) {
        std::cout << waiting.file << std::endl;
        auto& files = platform::files::Files::getInstance();
        if (files.exists(platform::files::BaseDir::documents, waiting.file)) {
            finish(serial);
            if (waiting.callback) waiting.callback(nullptr);
            return;
        }
        const auto path = files.pathFor(platform::files::BaseDir::documents, waiting.file);
        if (!path) {
            net::Event refused;
            refused.isError = true;
            refused.url = waiting.url;
            refused.errorText = "file name not allowed";
            finish(serial);
            if (waiting.callback) waiting.callback(&refused);
            return;
        }
        request.file = *path;
    }

    std::weak_ptr<Http*> weak = self_;
    net::Network::getInstance().request(std::move(request),
                                        [weak, serial, callback = waiting.callback](const net::Event& event) {
                                            const auto self = weak.lock();
                                            if (!self) return;
                                            (*self)->finish(serial);
                                            if (callback) callback(&event);
                                        });
}

}  // namespace qvlib::network
