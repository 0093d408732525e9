// Native alerts: a title, a text and buttons; the callback gets the pressed button's index
// (1 for the first). A higher layer installs the presenter at start-up (the game draws each
// alert as a modal over everything, in the window and headless alike): it hears every alert
// shown and every alert closed, and the player's answer comes back through `press`. A
// scriptable responder may answer as well. Every alert is logged.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::native {

using AlertId = std::uint64_t;

struct Alert {
    AlertId id = 0;
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
};

class Alerts {
public:
    using Callback = std::function<void(int index)>;
    using Presenter = std::function<void(const Alert&)>;
    using CloseListener = std::function<void(AlertId id)>;
    // Returns the index to press for an alert, or nothing to leave it open.
    using Responder = std::function<std::optional<int>(const Alert&)>;

    static Alerts& getInstance();
    static void resetForTests();

    AlertId show(std::string title, std::string text, std::vector<std::string> buttons, Callback callback = {});
    // Presses a button of an open alert: closes it and calls its callback. False when the alert
    // is not open or the index names no button.
    bool press(AlertId id, int index);
    // Closes an open alert without calling its callback.
    bool cancel(AlertId id);

    std::vector<Alert> openAlerts() const;
    // The alert open the longest, or nullptr; valid until the next show, press or cancel.
    const Alert* oldestOpen() const { return open_.empty() ? nullptr : &open_.front().alert; }
    void setPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
    // Hears each alert that closes (pressed or cancelled), before a pressed one's callback runs.
    void setCloseListener(CloseListener listener) { closeListener_ = std::move(listener); }
    // A responder's answer is pressed on the next frame, not inside `show`.
    void setResponder(Responder responder) { responder_ = std::move(responder); }

private:
    struct Open {
        Alert alert;
        Callback callback;
    };

    std::vector<Open> open_;
    Presenter presenter_;
    CloseListener closeListener_;
    Responder responder_;
    AlertId nextId_ = 1;
};

}  // namespace platform::native
