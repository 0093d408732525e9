// Native alerts: a title, a text and buttons; the callback gets the pressed button's index
// (1 for the first). The window back end installs a presenter that shows the alert and calls
// `press`. Headless, a scriptable responder answers (by default nothing does, and the alert
// stays open). Every alert is logged.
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
    void setPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
    // A responder's answer is pressed on the next frame, not inside `show`.
    void setResponder(Responder responder) { responder_ = std::move(responder); }

private:
    struct Open {
        Alert alert;
        Callback callback;
    };

    std::vector<Open> open_;
    Presenter presenter_;
    Responder responder_;
    AlertId nextId_ = 1;
};

}  // namespace platform::native
