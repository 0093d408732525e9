// A cooperative job for the thread manager: a C++20 coroutine that yields with `co_yield {};`
// and is resumed in turn. It starts suspended; an exception thrown inside it ends it as failed.
//
//   qvlib::utils::Coroutine buildList(Screen& screen) {
//       for (auto& row : rows) { screen.addRow(row); co_yield {}; }
//   }
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace qvlib::utils {

class Coroutine {
public:
    struct Yield {};
    struct promise_type {
        std::exception_ptr error;
        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Yield) noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();

    // Runs the coroutine up to its next yield or its end. False when it failed; `error()` then
    // tells why.
    bool resume();
    // "suspended", "running" or "dead".
    const char* status() const;
    bool isDead() const { return !handle_ || handle_.done(); }
    const std::string& error() const { return error_; }

    // Hears every turn of every coroutine: before it (`starting`) and after it, when `isDead()`
    // tells a finished coroutine from one that yielded. The profiler installs one; an empty
    // function removes it.
    using TurnObserver = std::function<void(const Coroutine& coroutine, bool starting)>;
    static void setTurnObserver(TurnObserver observer);

private:
    explicit Coroutine(Handle handle) : handle_(handle) {}
    Handle handle_;
    bool running_ = false;
    std::string error_;
};

}  // namespace qvlib::utils
