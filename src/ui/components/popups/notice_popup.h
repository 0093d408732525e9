// A notice on the self-sizing popup frame: a header, a text (below a teaser picture when the
// notice has one) and one "Ok" button, whose tutorial id is "popup_ok". The button and a tap beside the frame call the callback
// current at that moment, which is expected to remove the popup; a notice that answers the back
// key does so too while entered. Owned by its view; made without a parent it goes on top of the
// stage.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "ui/components/popups/comp_dynamic_default_popup.h"

namespace ui::components::popups {

class NoticePopup {
public:
    static constexpr const char* okId = "popup_ok";
    struct Params {
        Value layout = "default.center";
        std::string headerTxt;
        std::string mainTxt;
        std::function<void()> callback;
        std::weak_ptr<platform::display::Group> parent{};
    };
    // Absent fields keep what the popup shows.
    struct Update {
        std::optional<std::string> headerTxt{};
        std::optional<std::string> mainTxt{};
        std::optional<std::function<void()>> callback;
    };

    virtual ~NoticePopup() = default;

    void update(const Update& update);
    // Enters the frame (once) and, for a notice that answers the back key, pushes its handler.
    void enter();
    // Leaves the frame and pops the back handler it pushed.
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const;
    std::shared_ptr<CompDynamicDefaultPopup> frame() const { return frame_.lock(); }
    // "catcher", "teaser", "headerLbl", "mainLbl", "okBtn".
    pellux::widgets::WidgetPtr element(const std::string& name) const;
    // The texts shown, header first.
    std::string shownText() const;

protected:
    struct Look {
        const char* teaser = nullptr;  // picture above the text, none when null
        bool backKey = false;
    };
    // Builds the parts and the frame into `popup`, which the view then owns; nullptr when the
    // frame cannot be made.
    template <typename Popup>
    static std::shared_ptr<Popup> build(const Params& params, const Look& look) {
        return std::static_pointer_cast<Popup>(assemble(std::make_shared<Popup>(), params, look));
    }

private:
    static std::shared_ptr<NoticePopup> assemble(std::shared_ptr<NoticePopup> popup, const Params& params, const Look& look);
    void apply(const Update& update);
    void answer();

    std::weak_ptr<CompDynamicDefaultPopup> frame_;
    std::weak_ptr<pellux::widgets::Widget> teaser_;
    std::weak_ptr<pellux::widgets::Widget> mainLabel_;
    std::function<void()> callback_;
    bool backKey_ = false;
    bool entered_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components::popups
