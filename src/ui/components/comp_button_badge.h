// The badge on a button: a small image with a text label over it that draws the player's
// attention. Visible when made; owned by its view.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"

namespace ui::components {

class CompButtonBadge {
public:
    static constexpr const char* defaultImage = "assets/gfx/hud/icons/badge.png";

    struct Options {
        Value layout;
        std::weak_ptr<platform::display::Group> parent;
        std::string badgeImg = defaultImage;
        Value txt = "";  // a text or a number
    };
    // Absent fields keep their value.
    struct Update {
        std::optional<std::string> badgeImg{};
        Value txt{};  // null keeps the text
    };

    // nullptr when the container cannot be made.
    static std::shared_ptr<CompButtonBadge> create(const Options& options);

    void update(const Update& params);
    void setVisible();
    void setInvisible();
    void enter() { entered_ = true; }
    void exit() { entered_ = false; }
    void destroy() { exit(); }
    bool isEntered() const { return entered_; }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    pellux::widgets::WidgetPtr getImage() const { return image_.lock(); }
    pellux::widgets::WidgetPtr getLabel() const { return label_.lock(); }

private:
    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> image_;
    std::weak_ptr<pellux::widgets::Widget> label_;
    bool entered_ = false;
};

}  // namespace ui::components
