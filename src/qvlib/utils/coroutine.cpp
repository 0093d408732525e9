#include "qvlib/utils/coroutine.h"

#include <stdexcept>
#include <utility>

namespace qvlib::utils {

namespace {

Coroutine::TurnObserver& turnObserver() {
    static Coroutine::TurnObserver observer;
    return observer;
}

}  // namespace

void Coroutine::setTurnObserver(TurnObserver observer) { turnObserver() = std::move(observer); }

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (handle_) handle_.destroy();
}

bool Coroutine::resume() {
    if (isDead() || running_) return false;
    running_ = true;
    if (const auto& observer = turnObserver()) observer(*this, true);
    handle_.resume();
    running_ = false;
    if (const auto& observer = turnObserver()) observer(*this, false);
    if (auto error = std::exchange(handle_.promise().error, nullptr)) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            error_ = e.what();
        } catch (...) {
            error_ = "unknown error";
        }
        return false;
    }
    return true;
}

const char* Coroutine::status() const {
    if (isDead()) return "dead";
    return running_ ? "running" : "suspended";
}

}  // namespace qvlib::utils
