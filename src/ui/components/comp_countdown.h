// The text of a banner's countdown: the time left until a server timestamp ("H:MM:SS", or
// "D:HH:MM:SS" beyond a day), "FINISHED" once it is over, "" without a timestamp. While running
// it hands the text to its label at once and every second. A member of the banner that shows
// it; its timer is held by that banner's lifetime handle.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"

namespace ui::components {

class CompCountdown {
public:
    static constexpr double stepMs = 1000;
    using Show = std::function<void(const std::string& text)>;

    // `timeout`: server seconds; anything else is no timestamp.
    void setup(const Value& timeout, Show show) {
        timeout_ = timeout;
        show_ = std::move(show);
    }
    std::string text() const;
    // Shows the text now and then every second; a second start changes nothing.
    void start(platform::runtime::Lifetime& lifetime);
    void stop(platform::runtime::Lifetime& lifetime);
    bool running() const { return ticker_ != 0; }

private:
    void tick();

    Value timeout_;
    Show show_;
    platform::runtime::Lifetime::Id ticker_ = 0;
};

}  // namespace ui::components
