// The engine's runtime: the clock, timers, the per-frame event, application events, memory
// warnings, system queries and the launch arguments. One thread runs everything.
//
// The app runs on the real clock and calls `pump` once per frame. Tests run on the virtual clock
// and call `advance(ms)`, which runs every due timer and every frame in time order.
//
// On the real clock the runtime's clock stands at the due time of the timer that runs, behind the
// wall clock while callbacks work; so timers count their delay from the wall clock, and a pass of
// the due timers runs each timer at most once (one that is re-armed or made within it waits for
// the next pass).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/runtime/listener_list.h"

namespace platform::runtime {

using TimerId = std::uint64_t;

enum class AppEvent { start, suspend, resume, exit };

// An error that escaped a callback of the main loop.
struct UnhandledError {
    std::string name;
    std::string message;
    std::string stackTrace;
};
const char* appEventName(AppEvent event);

// The answers of the system queries. On the desktop the platform name is none of "Android",
// "iPhone OS" or "Windows Phone"; the desktop is the development simulator while the environment
// is "simulator", and a plain device when it is "device" (a release build, platform/app/options).
struct SystemInfo {
    std::string platformName = "Desktop";
    std::string model = "Desktop";
    std::string platformVersion = "1.0";
    std::string locale = "en_US";
    std::string language = "en";
    std::string environment = "simulator";
};

class Runtime {
public:
    static constexpr double frameMs = 1000.0 / 60.0;
    // The wall-clock time that work which yields (the cooperative scheduler) may take a frame.
    static constexpr double frameWorkBudgetMs = 8;

    static Runtime& getInstance();
    // Gives the process a fresh runtime on the virtual clock (the test fixture calls this).
    static void resetForTests();
    // Gives the process a fresh runtime on the real clock whose wall clock reads `wallMs`, for
    // tests that play pumps on a fake wall clock.
    static void resetForTestsOnWallClock(std::function<double()> wallMs);

    // --- clock ---
    // Milliseconds since the runtime started (the engine's millisecond clock).
    double getTimer() const { return now_; }
    // Wall-clock time in seconds since the epoch; on the virtual clock it moves with `advance`.
    std::int64_t wallClockSeconds() const;
    bool isVirtualClock() const { return virtualClock_; }
    // The present on the wall clock, on the scale of `getTimer` (the milliseconds `pump` is given);
    // never behind `getTimer`. On the virtual clock, and before the host sets a wall clock, it is
    // `getTimer`.
    double wallMs() const;
    void setWallClock(std::function<double()> wallMs) { wallClock_ = std::move(wallMs); }
    // Runs every timer and frame that falls due within the next `ms` milliseconds, in order.
    // Only on the virtual clock.
    void advance(double ms);
    // One frame on the real clock: runs the timers due by `nowMs`, then the frame listeners.
    void pump(double nowMs);
    // Between frames on the real clock: runs the timers due by `nowMs` and moves the clock there,
    // so that work done next (a network completion) starts its own timers from the present.
    void runDueTimers(double nowMs);
    // When the earliest running timer falls due, if any.
    std::optional<double> nextTimerDue() const;
    // Sets the wall clock of the virtual clock (seconds since the epoch at getTimer() == 0).
    void setVirtualWallClock(std::int64_t epochSeconds) { virtualEpoch_ = epochSeconds; }

    // --- timers ---
    // Calls `callback` after `delayMs`, `iterations` times (0 repeats forever).
    TimerId performWithDelay(double delayMs, std::function<void()> callback, int iterations = 1);
    bool cancel(TimerId id);
    bool pause(TimerId id);
    bool resume(TimerId id);
    bool isActive(TimerId id) const { return timers_.count(id) != 0; }
    std::size_t timerCount() const { return timers_.size(); }

    // --- per-frame event ---
    ListenerId addFrameListener(std::function<void()> listener) { return frameListeners_.add(std::move(listener)); }
    bool removeFrameListener(ListenerId id) { return frameListeners_.remove(id); }
    std::uint64_t frameCount() const { return frames_; }
    // The part of `frameWorkBudgetMs` not yet spent since the last frame, and spending it.
    double frameWorkLeft() const { return frameWorkBudgetMs - frameWorkSpent_; }
    void spendFrameWork(double ms) { frameWorkSpent_ += ms; }

    // --- application events and memory warnings ---
    ListenerId addSystemListener(std::function<void(AppEvent)> listener) {
        return systemListeners_.add(std::move(listener));
    }
    bool removeSystemListener(ListenerId id) { return systemListeners_.remove(id); }
    void dispatchSystemEvent(AppEvent event) { systemListeners_.call(event); }
    ListenerId addMemoryWarningListener(std::function<void()> listener) {
        return memoryListeners_.add(std::move(listener));
    }
    bool removeMemoryWarningListener(ListenerId id) { return memoryListeners_.remove(id); }
    void dispatchMemoryWarning() { memoryListeners_.call(); }
    // Notification events: a push or local notification that arrived or opened the app, and the
    // push registration's token ({type: "remote" | "local" | "remoteRegistration", ...}).
    ListenerId addNotificationListener(std::function<void(const nlohmann::json&)> listener) {
        return notificationListeners_.add(std::move(listener));
    }
    bool removeNotificationListener(ListenerId id) { return notificationListeners_.remove(id); }
    void dispatchNotification(const nlohmann::json& event) { notificationListeners_.call(event); }
    // Orientation changes of the device ("portrait", "landscapeLeft", ...); the desktop window
    // never turns, so only tests and developer tools dispatch them.
    ListenerId addOrientationListener(std::function<void(const std::string&)> listener) {
        return orientationListeners_.add(std::move(listener));
    }
    bool removeOrientationListener(ListenerId id) { return orientationListeners_.remove(id); }
    void dispatchOrientation(const std::string& orientation) { orientationListeners_.call(orientation); }
    // Unhandled errors: the listeners hear the error first; then the platform logs it, and the
    // main loop goes on with the next frame.
    ListenerId addUnhandledErrorListener(std::function<void(const UnhandledError&)> listener) {
        return errorListeners_.add(std::move(listener));
    }
    void reportUnhandledError(const UnhandledError& error);

    // --- system queries ---
    SystemInfo& system() { return system_; }
    const SystemInfo& system() const { return system_; }
    // Texture memory in use, in bytes, as the display layer reports it.
    std::int64_t textureMemoryUsed() const { return textureMemory_; }
    void setTextureMemoryUsed(std::int64_t bytes) { textureMemory_ = bytes; }
    // The platform's named properties ("NOTIFICATION_ENABLED"); null for one never set.
    void setProperty(const std::string& name, nlohmann::json value) { properties_[name] = std::move(value); }
    nlohmann::json getProperty(const std::string& name) const {
        const auto it = properties_.find(name);
        return it == properties_.end() ? nlohmann::json() : it->second;
    }
    bool idleTimerEnabled() const { return idleTimer_; }
    void setIdleTimer(bool enabled) { idleTimer_ = enabled; }
    // The platform's activity indicator (a spinner over the screen); the desktop only records it.
    bool activityIndicatorShown() const { return activityIndicator_; }
    void setActivityIndicator(bool shown) { activityIndicator_ = shown; }
    // The desktop opens no browser; the addresses asked for are recorded.
    void openURL(const std::string& url) { openedUrls_.push_back(url); }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    // --- launch and quit ---
    nlohmann::json& launchArgs() { return launchArgs_; }
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    explicit Runtime(bool virtualClock);

    struct Timer {
        double due = 0;
        double delay = 0;
        int remaining = 1;  // 0: forever
        bool paused = false;
        double pausedLeft = 0;
        std::uint64_t order = 0;
        std::uint64_t armedInPass = 0;
        std::function<void()> callback;
    };

    void runTimersUntil(double time);
    void runFrame();

    bool virtualClock_;
    double now_ = 0;
    double nextFrame_ = frameMs;
    std::function<double()> wallClock_;
    std::uint64_t pass_ = 0;
    double frameWorkSpent_ = 0;
    std::int64_t virtualEpoch_ = 1'800'000'000;
    std::int64_t realEpochAtStart_ = 0;
    std::uint64_t frames_ = 0;
    TimerId nextTimerId_ = 1;
    std::uint64_t nextOrder_ = 0;
    std::map<TimerId, Timer> timers_;
    ListenerList<> frameListeners_;
    ListenerList<AppEvent> systemListeners_;
    ListenerList<> memoryListeners_;
    ListenerList<const nlohmann::json&> notificationListeners_;
    ListenerList<const std::string&> orientationListeners_;
    ListenerList<const UnhandledError&> errorListeners_;
    SystemInfo system_;
    std::int64_t textureMemory_ = 0;
    std::map<std::string, nlohmann::json> properties_;
    bool idleTimer_ = true;
    bool activityIndicator_ = false;
    std::vector<std::string> openedUrls_;
    nlohmann::json launchArgs_ = nlohmann::json::object();
    bool quitRequested_ = false;
};

// The runtime's millisecond clock (Runtime::getTimer), for the callers that read it throughout.
inline double timerMs() { return Runtime::getInstance().getTimer(); }

}  // namespace platform::runtime
