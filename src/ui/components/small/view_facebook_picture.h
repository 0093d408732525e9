// A friend's profile picture in a thin grey border; the default player picture until one is given.
// Owned by its view.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"

namespace ui::components::small {

class ViewFacebookPicture {
public:
    static constexpr const char* defaultPicture = "assets/gfx/hud/icons/default_player.jpg";

    struct Create {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        std::optional<std::string> portraitUrl{};  // a remote profile picture or a skin picture
    };
    static std::shared_ptr<ViewFacebookPicture> create(const Create& create);
    // A given picture replaces the shown one; without one it stays.
    void update(const std::optional<std::string>& portraitUrl);
    void enter() { entered_ = true; }
    void exit() { entered_ = false; }
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    const std::string& picture() const { return shown_; }

private:
    void show(const std::string& name);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> image_;
    std::string shown_;
    bool entered_ = false;
};

}  // namespace ui::components::small
