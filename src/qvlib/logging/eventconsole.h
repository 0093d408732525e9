// The crash console's view: a full-screen list of tagged, coloured rows over a dark background,
// with a close control that toggles it and a mail control for the collected error text. It
// starts hidden; `enable` shows it, `disable` takes it down for good.
#pragma once

#include <string>

#include "platform/display/display_object.h"

namespace qvlib::logging {

class EventConsole {
public:
    static constexpr double fontSize = 8;
    static constexpr double rowHeight = 8;
    static constexpr double controlSize = 30;

    static std::unique_ptr<EventConsole> create() { return std::make_unique<EventConsole>(); }
    EventConsole();
    ~EventConsole();
    EventConsole(const EventConsole&) = delete;
    EventConsole& operator=(const EventConsole&) = delete;

    // One row each: no tag in white, "E" in red, "W" in yellow, "I" in green, "D" in light blue.
    // `error` also adds the text to the crash log.
    void print(const std::string& text);
    void error(const std::string& text);
    void warning(const std::string& text);
    void info(const std::string& text);
    void debug(const std::string& text);

    void enable();
    void disable();

    bool isVisible() const { return visible_; }
    int entries() const { return entries_; }
    const std::string& crashLog() const { return crashLog_; }
    const platform::display::GroupPtr& view() const { return view_; }
    const platform::display::GroupPtr& closeControl() const { return closeControl_; }
    const platform::display::GroupPtr& mailControl() const { return mailControl_; }

private:
    void write(const std::string& tag, platform::display::Color color, const std::string& text);
    platform::display::GroupPtr makeControl(double x, double y, const std::string& label,
                                            platform::display::Color color);
    bool closeTouched();
    bool mailTouched();
    void setControlsVisible(bool visible);

    platform::display::GroupPtr view_;
    platform::display::GroupPtr rows_;
    platform::display::GroupPtr closeControl_;
    platform::display::GroupPtr mailControl_;
    double dragOrigin_ = 0;
    int entries_ = 0;
    bool visible_ = false;
    bool disabled_ = false;
    std::string crashLog_;
};

}  // namespace qvlib::logging
