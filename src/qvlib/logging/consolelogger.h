// The on-screen console sink: each line becomes a green row of a list at the bottom of the
// screen, which scrolls to the newest rows and keeps the newest 2000. A tap on the handle
// toggles between minimised (only the handle shows) and maximised; it starts minimised. The
// desktop has no mail composer, so the console offers no mail button.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/display/display_object.h"
#include "platform/display/text.h"
#include "qvlib/logging/debuglogger.h"

namespace qvlib::logging {

class ConsoleLogger : public LogSink {
public:
    static constexpr std::size_t maxRows = 2000;
    static constexpr double fontSize = 20;
    static constexpr double spacerHeight = 500;
    static constexpr double scrollMs = 500;

    ConsoleLogger();
    ~ConsoleLogger() override;
    ConsoleLogger(const ConsoleLogger&) = delete;
    ConsoleLogger& operator=(const ConsoleLogger&) = delete;

    void log(const std::string& line) override;

    bool isMaximised() const { return maximised_; }
    void toggle();
    // The kept rows, oldest first.
    const std::deque<std::shared_ptr<platform::display::Text>>& rows() const { return rows_; }
    const platform::display::GroupPtr& view() const { return view_; }
    const platform::display::ObjectPtr& handle() const { return handle_; }

private:
    void scrollToNewest();

    platform::display::GroupPtr view_;
    platform::display::GroupPtr window_;  // the background and the list, hidden when minimised
    platform::display::GroupPtr list_;
    platform::display::ObjectPtr handle_;
    std::deque<std::shared_ptr<platform::display::Text>> rows_;
    double listHeight_ = spacerHeight;
    std::uint64_t scrollTween_ = 0;
    bool maximised_ = true;
};

}  // namespace qvlib::logging
