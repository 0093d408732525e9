// A warning on the self-sizing frame: a text, a picture below it and one button.
#pragma once

#include "ui/components/popups/image_text_popup.h"

namespace ui::components::popups {

class ViewWarningPopup : public ImageTextPopup {
public:
    struct Options {
        std::optional<std::string> textBody{};
        std::optional<std::string> waningImageSrc{};
        std::optional<std::string> textButton{};  // translated "Ok" until given
        std::optional<std::string> okBtnIcon{};
        std::optional<bool> bigButton{};  // true: the long oval button
        std::optional<std::function<void()>> okCallback{};
        std::optional<std::function<void()>> cancelCallback{};
    };
    struct Create {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent{};
        bool showCloseXBtn = true;
        bool transparentClickCatcher = false;
        Options options;
    };

    static std::shared_ptr<ViewWarningPopup> create(const Create& create);
    void update(const Options& options);
};

}  // namespace ui::components::popups
