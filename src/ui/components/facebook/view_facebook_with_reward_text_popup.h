// The social-network reward popup: the offer popup with the reward image on its left and the
// reward text on the reward plate below it, the given text and button on its right, a header
// above, a close X and a clear backdrop that reports taps outside (the hosting overlay's blocker
// dims). Owned by its view (the frame's); removing the view runs `destroy()`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/display_object.h"
#include "qvlib/value.h"
#include "ui/components/facebook/view_facebook_popup.h"
#include "ui/components/small/view_text_with_border.h"

namespace ui::components::facebook {

class ViewFacebookWithRewardTextPopup {
public:
    static constexpr const char* rewardPlate = "assets/gfx/hud/popupframe/rewardframe/reward_frame.png";
    static constexpr double rewardImageY = -20;
    static constexpr double rewardTextY = 55;

    // A colour that is not a {r, g, b[, a]} record counts as absent.
    struct Text {
        std::string txt;
        Value txtColor{};
        std::optional<double> fontSize{};
    };
    struct Button {
        std::string txt;
        std::function<void()> callback;
    };
    struct Create {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        std::string rewardImg;  // a skin picture or a remote image name
        Text header;            // colour default: the palette's "facebook", size 18
        Text rewardTxt;         // colour default: white, size 18
        Text textRight;         // colour default: white, size 15
        Button faceBookBtn;
        std::function<void()> closeXBtnCallback;
        std::function<void()> clickCatcherCallback;
    };
    static std::shared_ptr<ViewFacebookWithRewardTextPopup> create(const Create& create);

    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const;
    std::shared_ptr<ViewFacebookPopup> popup() const { return popup_.lock(); }
    std::shared_ptr<components::popups::CompDynamicDefaultPopup> frame() const;
    std::shared_ptr<widgets::DefaultButton> button() const;
    std::shared_ptr<small::ViewTextWithBorder> rewardText() const { return rewardText_.lock(); }

private:
    pellux::widgets::WidgetPtr buildLeft(const Create& create);

    std::weak_ptr<ViewFacebookPopup> popup_;
    std::weak_ptr<small::ViewTextWithBorder> rewardText_;
};

// The colour when it is a colour record, else the fallback.
Value colourOr(const Value& colour, const Value& fallback);
// The palette colour of that name.
Value paletteColour(const char* name);
// The reward text's colour of a backend reward record: `textColor`, else `color` (the name the
// backend's finished requests use).
Value rewardTextColour(const Value& rewardInfo);

}  // namespace ui::components::facebook
