// The home screen that the synced game opens and the menu bar's home button leads to: the
// backend's promotion banners stacked from the layout entry "landingpage.listContainer" down,
// built again whenever the promotions change. A banner's tap follows its `redirect`: with
// `redirectType` "overlay" the overlay is queued without params, otherwise the screen is opened
// with the banner's `redirectParams`. Redirects open only what the screen registry knows; any
// other is logged and opens nothing. 100 ms after entering it lets the promotion manager show a
// waiting promotion popup. Like every base screen it shows the HUD and lets overlays show, and
// the back key goes back one screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_promotion_banner.h"

namespace ui::screens::landingpage {

constexpr const char* screenPath = "ui.screens.landingpage.landingpage_screen";

class LandingpageScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* listLayout = "landingpage.listContainer";
    static constexpr double contextPopupDelayMs = 100;

    struct Banner {
        Value record;
        std::shared_ptr<components::CompPromotionBanner> comp;
    };

    static std::shared_ptr<LandingpageScreen> create();
    void enter() override;
    void exit() override;

    // The banners shown, in the backend's order.
    const std::vector<Banner>& banners() const { return banners_; }
    // Follows the banner record's redirect.
    static void followRedirect(const Value& banner);

private:
    void build();
    void buildBanners();
    void removeBanners();
    void onBannerClicked(const qvlib::EventDispatcher& sender);
    void askPromotionPopups();

    platform::display::GroupPtr list_;
    std::vector<Banner> banners_;
    bool entered_ = false;
    qvlib::EventListener listener_;
    platform::runtime::Lifetime lifetime_;
};

// The start ends on this screen and builds the HUD's bars with it: their pictures, which the
// lifecycle decodes ahead while the account synchronises.
const std::vector<std::string>& openingPictures();

// Registers the screen's module path with the screen registry and its opening pictures.
void registerScreens();

}  // namespace ui::screens::landingpage
