// The potion dialog's look on the two-box popup: the potion with its count on a reward frame in
// the left box, the question and a long oval button in the right one. The button calls
// `buttonCallback`; the close X and a tap beside the frame call the callbacks of the last update.
// Owned by its view.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/components/popups/view_two_container_default_popup.h"
#include "ui/components/small/view_text_with_border.h"

namespace ui::components::popups {

class ViewPotionPopup {
public:
    static constexpr const char* backgroundImage = "assets/gfx/nosheet_backgrounds/top_background.jpg";
    static constexpr const char* countFrame = "assets/gfx/hud/popupframe/rewardframe/reward_frame_big.png";
    static constexpr double headerFontSize = 15;
    // The tutorial id of the use or buy button, as of every popup's confirming button.
    static constexpr const char* okId = "popup_ok";

    // What an update may change; absent fields keep their value.
    struct Options {
        std::optional<std::string> headerTxt;
        std::optional<Value> headerTxtColor{};
        std::optional<std::function<void()>> closeXBtnCallback;
        std::optional<std::function<void()>> clickCatcherCallback{};
    };
    struct Create {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        std::string text;
        std::string buttonTxt;
        std::function<void()> buttonCallback;
        std::string potionImg;
        std::string potionCount;
        double countFontSize = 16;
        Options options;
    };

    // nullptr when the frame cannot be made.
    static std::shared_ptr<ViewPotionPopup> create(const Create& create);
    void update(const Options& options);
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const;
    std::shared_ptr<ViewTwoContainerDefaultPopup> popup() const { return popup_.lock(); }
    std::shared_ptr<widgets::DefaultButton> button() const { return button_.lock(); }
    std::shared_ptr<small::ViewTextWithBorder> count() const { return count_.lock(); }
    pellux::widgets::WidgetPtr potion() const { return potion_.lock(); }

private:
    std::weak_ptr<ViewTwoContainerDefaultPopup> popup_;
    std::weak_ptr<widgets::DefaultButton> button_;
    std::weak_ptr<small::ViewTextWithBorder> count_;
    std::weak_ptr<pellux::widgets::Widget> potion_;
};

}  // namespace ui::components::popups
