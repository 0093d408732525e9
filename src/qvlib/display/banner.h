// A short notification that slides down from the top edge, stays about two seconds and slides
// back up. Banners queue, oldest first; the next one starts when the one before has slid out.
// A banner's group is drawn at half scale around the centre of its content.
#pragma once

#include <memory>
#include <string>

#include "platform/display/display_object.h"
#include "platform/display/text.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/displaygroupcontainer.h"

namespace qvlib::display {

class Banner : public DisplayGroupContainer {
public:
    static constexpr double hiddenY = -50;
    static constexpr double shownY = 36;
    static constexpr double slideMs = 400;
    // From the start of the slide-in to the start of the slide-out.
    static constexpr double stayMs = 2000;
    static constexpr double scale = 0.5;
    static constexpr double imageSize = 58;

    // Builds a hidden banner on the stage without queueing it; `image` is theme-relative.
    Banner(const std::string& title, const std::string& message, const std::string& image);
    ~Banner() override;

    // Appends a new banner to the queue and starts the queue when no banner is current.
    static std::shared_ptr<Banner> showBanner(const std::string& title, const std::string& message,
                                              const std::string& image);
    // The banner on screen, if any.
    static std::shared_ptr<Banner> current();

    void show();
    // Slides out, then cleans up; the banner stops being current at once.
    void hide();
    // Starts the next banner, then removes the parts.
    void cleanup();

    platform::display::ObjectPtr background;
    std::shared_ptr<platform::display::Text> title;
    std::shared_ptr<platform::display::Text> message;
    platform::display::ObjectPtr image;

private:
    bool built() const { return background != nullptr; }

    platform::runtime::Lifetime::Id slideIn_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib::display
