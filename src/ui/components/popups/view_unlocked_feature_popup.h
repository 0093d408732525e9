// The notice that a feature is unlocked: a headline, the feature's picture, a text and one
// button on the self-sizing frame. With `flyToDeck` and a `receiveObject`, the button first flies
// the picture into the HUD's "deck" button (the picture leaves the popup), then confirms.
#pragma once

#include "ui/components/popups/image_text_popup.h"

namespace ui::components::popups {

class ViewUnlockedFeaturePopup : public ImageTextPopup {
public:
    struct Options {
        std::optional<std::string> headerTxt;
        std::optional<std::string> textBody{};
        std::optional<std::string> warningImageSrc{};
        std::optional<std::string> textButton{};  // translated "Ok" until given
        std::optional<std::string> okBtnIcon{};
        std::optional<bool> bigButton{};  // true: the long oval button
        std::optional<std::function<void()>> okCallback{};
        std::optional<std::function<void()>> cancelCallback{};
        // Replaced by every update; absent clears.
        bool flyToDeck = false;
        ReceiveObject receiveObject{};
    };
    struct Create {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent{};
        bool showCloseXBtn = true;
        bool transparentClickCatcher = false;
        Options options{};
    };

    static std::shared_ptr<ViewUnlockedFeaturePopup> create(const Create& create);
    void update(const Options& options);
};

}  // namespace ui::components::popups
