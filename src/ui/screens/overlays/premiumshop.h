// The gem shop overlay: the store's gem packs, each sold through the store manager. While it is
// open no queued overlay shows and the status bar's gem button does nothing. The loading rings
// turn while it waits for the packs (asked of the backend on entering) and their pictures, and
// while a purchase runs. A purchase the player cancelled or the store failed opens a notice that
// its button and the back key remove. The close button and the back key close the overlay.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qvlib/eventlistener.h"
#include "ui/components/comp_clickcatcher.h"
#include "ui/controls/ctrl_shop_aborted_popup.h"
#include "ui/effects/fx_loading_shop.h"
#include "ui/screens/overlays/hosting_overlay.h"
#include "ui/screens/overlays/premiumshop_entry.h"

namespace ui::screens::overlays::premiumshop {

constexpr const char* overlayPath = "ui.screens.overlays.premiumshop";

class PremiumShop : public HostingOverlay {
public:
    static constexpr const char* cancelledHeader = "Transaction cancelled";
    static constexpr const char* cancelledText = "You have cancelled the transaction.";
    static constexpr const char* failedHeader = "Transaction failed";
    static constexpr const char* failedText = "Sorry, there has been a problem with the app-store.";
    static constexpr const char* backgroundImage = "assets/gfx/nosheet_backgrounds/cardshop_background_01.jpg";
    static constexpr double entrySpacing = 8;

    PremiumShop(const Value& params, const common::ScreenCallbacks& callbacks);

    const std::vector<std::shared_ptr<PremiumShopEntry>>& entries() const { return entries_; }
    const std::shared_ptr<effects::FxLoadingShop>& loading() const { return loading_; }
    std::shared_ptr<widgets::DefaultButton> closeButton() const { return close_.lock(); }
    std::shared_ptr<components::CompShopAbortedPopup> abortedPopup() const {
        const auto control = aborted_.lock();
        return control ? control->popup() : nullptr;
    }

private:
    void onEnter() override;
    void onExit() override;
    void productsReceived();
    void showProducts(const Value& products);
    void buy(const Value& product);
    void purchaseFinished(const Value& result);
    void openAborted(const char* header, const char* text);
    void removeAborted();

    std::shared_ptr<components::CompClickCatcher> catcher_;
    std::shared_ptr<effects::FxLoadingShop> loading_;
    std::weak_ptr<widgets::DefaultButton> close_;
    platform::display::GroupPtr list_;
    std::vector<std::shared_ptr<PremiumShopEntry>> entries_;
    std::weak_ptr<controls::CtrlShopAbortedPopup> aborted_;
    bool abortedBackPushed_ = false;
    bool restoresOverlays_ = false;
    qvlib::EventListener listener_;
};

// Registers the overlay with the screen registry.
void registerOverlay();

}  // namespace ui::screens::overlays::premiumshop
