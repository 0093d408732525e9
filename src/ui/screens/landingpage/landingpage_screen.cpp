/*
 * Shows a column of promotion banners and keeps it in step with the promotion manager. create()
 * builds the column once, and a "promotionsUpdated" event tears it down and builds it anew, also
 * while the screen is left; `entered_` tells such a rebuild whether the new banners must be
 * started at once. A banner's click arrives through the shared listener with the banner as sender,
 * is matched to the stored record and ends in followRedirect(). registerScreens() ties the path to
 * create(), so the registry can open the screen by name.
 */
#include "ui/screens/landingpage/landingpage_screen.h"

#include <string>
#include <vector>

#include "game/hudmanager.h"
#include "game/promotionmanager.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"

namespace ui::screens::landingpage {

namespace {

using qvlib::member;

qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("LANDINGPAGE"); }

game::PromotionManager& promotions() { return game::PromotionManager::getInstance(); }

common::NavControllerV3& navigation() { return common::NavControllerV3::getInstance(); }

}  // namespace

std::shared_ptr<LandingpageScreen> LandingpageScreen::create() {
    auto screen = std::make_shared<LandingpageScreen>();
    screen->build();
    return screen;
}

void LandingpageScreen::build() {
    lifetime_.bindTo(*this);
    // The list hangs from the screen itself, so that the layout entry's screen position holds.
    list_ = platform::display::Group::create(this);
    // A missing entry is only warned about; placeAt() still runs and the banners are built.
    if (pellux::layouts::LayoutManager::getInstance().getLayout(listLayout).is_null())
        logger().warn("There is no layout", listLayout, "; the banners start at the top");
    common::screenhelper::placeAt(*list_, listLayout);
    // A handler is found by the event's name followed by "Handler", so this one serves
    // "promotionsUpdated"; renaming one side alone would cut the link.
    listener_.setHandler("promotionsUpdatedHandler", [this](qvlib::EventDispatcher&, const Value&) { buildBanners(); });
    listener_.setHandler("clickedHandler", [this](qvlib::EventDispatcher& sender, const Value&) { onBannerClicked(sender); });
    listener_.subscribeTo(promotions(), "promotionsUpdated");
    // The subscription is held by the lifetime and not by enter() and exit(), so updates reach the
    // list between two visits as well.
    lifetime_.hold([this] { listener_.unsubscribeFrom(promotions(), "promotionsUpdated"); });
    buildBanners();
}

// Replaces the whole column. `stacked` is the y of the next banner: heights of 120 and 80 put
// three banners at 0, 120 and 200.
void LandingpageScreen::buildBanners() {
    removeBanners();
    double stacked = 0;
    for (const auto& record : promotions().getBanners()) {
        const auto banner = components::CompPromotionBanner::create({.parent = list_,
                                                                     .img = qvlib::stringField(record, "image"),
                                                                     .timeout = member(record, "timeout"),
                                                                     .loa = member(record, "loa")});
        const auto view = banner ? banner->getViewObject() : nullptr;
        // Skipped before `stacked` grows, so a banner without a view leaves no gap and gets no
        // entry in `banners_`.
        if (!view) continue;
        view->x = 0;
        view->y = stacked;
        stacked += banner->height();
        listener_.subscribeTo(*banner, components::CompPromotionBanner::clickedEvent);
        // On a visible screen enter() has already run its loop over the banners, so one built now
        // has to be started here; otherwise that loop will do it.
        if (entered_) banner->enter();
        banners_.push_back({record, banner});
    }
}

// Each banner is told to exit before its view goes, whether or not it was entered. The list is
// emptied last, since both steps need the component.
void LandingpageScreen::removeBanners() {
    for (const auto& banner : banners_) {
        banner.comp->exit();
        if (const auto view = banner.comp->getViewObject()) view->removeSelf();
    }
    banners_.clear();
}

void LandingpageScreen::onBannerClicked(const qvlib::EventDispatcher& sender) {
    for (const auto& banner : banners_) {
        // The sender is recognised by its address; one that belongs to no current banner is
        // ignored.
        if (banner.comp.get() == &sender) return followRedirect(banner.record);
    }
}

void LandingpageScreen::followRedirect(const Value& banner) {
    const std::string redirect = qvlib::stringField(banner, "redirect");
    if (redirect.empty()) {
        logger().warn("The banner names no redirect; nothing opens");
        return;
    }
    if (!common::ScreenRegistry::getInstance().check(redirect)) return;
    // Any other type, or none, counts as a screen.
    if (qvlib::stringField(banner, "redirectType") == "overlay") {
        navigation().queueOverlay(redirect, Value::object());
    } else {
        navigation().pushScreen(redirect, member(banner, "redirectParams"));
    }
}

void LandingpageScreen::enter() {
    auto& backKey = common::BackButtonManager::getInstance();
    // Emptying the stack first leaves this screen's function as the only one for the back key.
    backKey.clear();
    backKey.pushCustomFn(lifetime_.guard([] { navigation().popScreen(); }));
    navigation().allowOverlays();
    auto& hud = game::HudManager::getInstance();
    hud.showHud();
    hud.unlockHud();
    hud.update();
    hud.updateBackBtn();
    entered_ = true;
    for (const auto& banner : banners_) banner.comp->enter();
    // The screen name is read when the delay ends, so the popup's context is the screen current
    // then.
    lifetime_.performWithDelay(contextPopupDelayMs, *this, &LandingpageScreen::askPromotionPopups);
}

void LandingpageScreen::askPromotionPopups() {
    promotions().checkAndShowPopupForContext(navigation().getCurrentScreenName());
}

void LandingpageScreen::exit() {
    // Cleared so that an update arriving after the screen is left builds its banners without
    // starting them.
    entered_ = false;
    for (const auto& banner : banners_) banner.comp->exit();
}

const std::vector<std::string>& openingPictures() {
    // Built at the first call and kept, so the returned reference stays valid for later callers.
    static const std::vector<std::string> pictures = {
        "assets/gfx/hud/menubar/menubar_button_frame.png", "assets/gfx/hud/menubar/hud_bottombg01.png",
        "assets/gfx/hud/topbar/topbar_bg.png",             "assets/gfx/hud/icons/badge.png",
        "assets/gfx/hud/icons/help_icon_active.png",       "assets/gfx/hud/icons/help_icon_inactive.png"};
    return pictures;
}

void registerScreens() {
    auto& registry = common::ScreenRegistry::getInstance();
    registry.add(screenPath, [](const Value&, const common::ScreenCallbacks&) { return LandingpageScreen::create(); });
    registry.setPictures(screenPath, openingPictures());
}

}  // namespace ui::screens::landingpage
