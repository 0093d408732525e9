// What the social network's offer popups share: they stand on the self-sizing frame with a clear
// backdrop, are owned by the frame's view (removing it runs `destroy()`), and have one button.
#pragma once

#include <memory>

#include "ui/components/popups/comp_dynamic_default_popup.h"
#include "ui/widgets/defaultbutton.h"
#include "util/util.h"

namespace ui::components::facebook {

class OfferPopupFrame {
public:
    void enter() {
        if (const auto shown = frame()) shown->enter();
    }
    void exit() {
        if (const auto shown = frame()) shown->exit();
    }
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const {
        const auto shown = frame();
        return shown ? shown->getViewObject() : nullptr;
    }
    std::shared_ptr<components::popups::CompDynamicDefaultPopup> frame() const { return frame_.lock(); }
    std::shared_ptr<widgets::DefaultButton> button() const { return button_.lock(); }

protected:
    // Makes the frame of the options and gives the popup to its view; null when no frame is made.
    template <class Popup>
    static std::shared_ptr<Popup> onFrame(std::shared_ptr<Popup> made, const Value& layout,
                                          const std::weak_ptr<platform::display::Group>& parent,
                                          const components::popups::CompDynamicDefaultPopup::Options& options) {
        const auto frame = components::popups::CompDynamicDefaultPopup::create(
            {.layout = layout, .parent = parent, .transparentClickCatcher = true, .options = options});
        if (!frame || !frame->getViewObject()) return nullptr;
        made->frame_ = frame;
        const auto view = frame->getViewObject();
        const auto handle = view->own(std::move(made));
        util::destroyOnRemoval(*view, handle);
        return handle;
    }

    std::weak_ptr<components::popups::CompDynamicDefaultPopup> frame_;
    std::weak_ptr<widgets::DefaultButton> button_;
};

}  // namespace ui::components::facebook
