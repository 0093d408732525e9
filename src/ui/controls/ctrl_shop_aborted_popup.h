// The premium shop's notice that a store purchase was cancelled or failed: the shop-aborted popup
// with a header and a text, whose button and outside tap run the callback (a later `update` hands
// on a new one). The opener removes the notice in the callback and keeps the back key itself.
// Owned by the popup's view.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/components/comp_shop_aborted_popup.h"

namespace ui::controls {

class CtrlShopAbortedPopup {
public:
    struct Params {
        std::weak_ptr<platform::display::Group> parent;
        Value layout = "default.center";
        std::string headerTxt;
        std::string mainTxt;
        std::function<void()> callback;
    };
    // nullptr when the popup cannot be built.
    static std::shared_ptr<CtrlShopAbortedPopup> create(const Params& params);

    void update(std::function<void()> callback);
    void enter();
    void exit();

    pellux::widgets::WidgetPtr getViewObject() const;
    std::shared_ptr<components::CompShopAbortedPopup> popup() const { return popup_.lock(); }

private:
    std::weak_ptr<components::CompShopAbortedPopup> popup_;
};

}  // namespace ui::controls
