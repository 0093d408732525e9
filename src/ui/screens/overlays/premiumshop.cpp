/*
 * Runs a gem shop driven by two store events. The constructor builds the fixed widgets and binds
 * the event handlers, and onEnter subscribes them and requests the products. Their arrival leads
 * through a picture prefetch to the list of entries. A buy from an entry goes to the store, whose
 * later event stops the loading effect and may open a notice. onExit ends the subscriptions and
 * gives back the HUD and overlay state that onEnter took.
 */
#include "ui/screens/overlays/premiumshop.h"

#include "factory/uifactory2.h"
#include "game/hudmanager.h"
#include "game/storemanager.h"
#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/widgets/container.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/remoteassetmanager.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "util/util.h"

namespace ui::screens::overlays::premiumshop {

namespace {

using pellux::widgets::WidgetOptions;

qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("SHOP"); }

game::StoreManager& store() { return game::StoreManager::getInstance(); }

pellux::widgets::WidgetPtr container(const platform::display::GroupPtr& parent, const Value& layout) {
    auto options = std::make_shared<WidgetOptions>();
    options->parent = parent;
    options->data = {{"layout", layout}};
    return pellux::widgets::createContainer(options);
}

}  // namespace

PremiumShop::PremiumShop(const Value&, const common::ScreenCallbacks&) : HostingOverlay(overlayPath) {
    setHosting(true);
    const auto& view = getView();
    // Swallows every touch on what lies below.
    catcher_ = components::CompClickCatcher::create(
        {.layout = "default.center",
         .color = pellux::common::Styles::getInstance().colors().value("grayTransparent", Value()),
         .parent = view},
        {.callback = [] {}, .active = true});

    WidgetOptions background;
    background.parent = view;
    background.data = {{"layout", {{"x", 0}, {"y", 0}, {"width", 320}, {"height", 480}, {"alignment", "center"}}},
                       {"img", backgroundImage}};
    factory::uifactory2::createImage(background);

    WidgetOptions title;
    title.parent = view;
    title.data = {{"layout", {{"x", 0}, {"y", 62}, {"width", 200}, {"height", 26}, {"alignment", "topCenter"}}},
                  {"txt", _T("Gem Shop")},
                  {"fontSize", 18},
                  {"fitText", true}};
    factory::uifactory2::createLabel(title);

    WidgetOptions close;
    close.parent = view;
    close.data = {{"layout", {{"x", -26}, {"y", 76}, {"alignment", "topRight"}}}};
    close.cb = lifetime().guard([this](WidgetOptions&) { this->close(); });
    close_ = factory::uifactory2::createCloseButton(close).get<widgets::DefaultButton>();

    list_ = container(view, "premiumshop.shopBanner");
    loading_ = effects::FxLoadingShop::create({.parent = view, .layout = "default.center"});

    // Binding alone delivers nothing; events reach these handlers once onEnter has subscribed the
    // listener.
    listener_.setHandler("productsReceivedHandler", lifetime().guard([this](qvlib::EventDispatcher&, const Value&) {
        productsReceived();
    }));
    listener_.setHandler("purchaseFinishedHandler", lifetime().guard([this](qvlib::EventDispatcher&, const Value& result) {
        purchaseFinished(result);
    }));
}

void PremiumShop::onEnter() {
    auto& navigation = common::NavControllerV3::getInstance();
    // Remembers whether overlays were allowed before the block. If they were already blocked,
    // onExit leaves them so instead of lifting a block that was set elsewhere.
    restoresOverlays_ = navigation.overlaysAllowed();
    navigation.blockOverlays();
    game::HudManager::getInstance().disablePremiumShop();
    pushBackHandler([this] { close(); });
    if (catcher_) catcher_->enter();
    // Subscriptions come before requestProducts, so even an answer given during that call would be
    // heard.
    listener_.subscribeTo(store(), "productsReceived");
    listener_.subscribeTo(store(), "purchaseFinished");
    if (loading_) loading_->start();
    store().requestProducts();
}

void PremiumShop::onExit() {
    listener_.unsubscribeFrom(store(), "productsReceived");
    listener_.unsubscribeFrom(store(), "purchaseFinished");
    // An open notice still has its own back-key function pushed; removing it here keeps pushes and
    // pops balanced.
    removeAborted();
    if (loading_) loading_->exit();
    if (catcher_) catcher_->exit();
    game::HudManager::getInstance().enablePremiumShop();
    if (restoresOverlays_) common::NavControllerV3::getInstance().allowOverlays();
    // Cleared so that a repeated exit cannot allow overlays a second time.
    restoresOverlays_ = false;
}

void PremiumShop::productsReceived() {
    const Value products = store().getProducts();
    std::vector<std::string> pictures;
    // Products without a picture are left out of the prefetch only; the full list still goes to
    // showProducts.
    for (const Value& product : products)
        if (const std::string picture = qvlib::stringField(product, "img"); !picture.empty()) pictures.push_back(picture);
    // The list is captured by value because the local is gone if the callback runs after this
    // method returns. Loading stops only after the entries are built.
    server::RemoteAssetManager::getInstance().prefetchFiles(pictures, lifetime().guard([this, products] {
        showProducts(products);
        if (loading_) loading_->stop();
    }));
}

void PremiumShop::showProducts(const Value& products) {
    // Products can arrive more than once, so the old rows leave the display before the new ones
    // are added; otherwise both sets would overlap.
    for (const auto& entry : entries_)
        if (entry) util::safeRemoveObject(entry->getViewObject());
    entries_.clear();
    if (products.empty()) {
        logger().warn("The store has no gem packs to sell; the gem shop stays empty");
        return;
    }
    // Starts half a row down and then moves by a row plus the spacing. With a height of 60 and a
    // spacing of 10, for example, the rows would get 30, 100 and 170.
    double y = PremiumShopEntry::height / 2;
    for (const Value& product : products) {
        if (qvlib::member(product, "id").is_null()) {
            logger().warn("A gem pack without an id is left out", qvlib::logging::textForm(product));
            continue;
        }
        auto entry = PremiumShopEntry::create(
            {.parent = list_, .y = y, .product = product, .onBuy = lifetime().guard([this](const Value& bought) { buy(bought); })});
        // Skipped products do not advance y, so they leave no gap in the list.
        if (!entry) continue;
        entries_.push_back(std::move(entry));
        y += PremiumShopEntry::height + entrySpacing;
    }
}

void PremiumShop::buy(const Value& product) {
    // The loading effect starts only if the store's purchase call returns true; purchaseFinished
    // stops it again.
    if (store().purchase(product) && loading_) loading_->start();
}

void PremiumShop::purchaseFinished(const Value& result) {
    // A purchased receipt is with the backend now; its gems come with the next user record.
    if (loading_) loading_->stop();
    const Value& state = qvlib::member(qvlib::member(result, "transaction"), "state");
    // Only these two states open a notice; with any other the shop just stops loading.
    if (state == "cancelled") openAborted(cancelledHeader, cancelledText);
    if (state == "failed") openAborted(failedHeader, failedText);
}

void PremiumShop::openAborted(const char* header, const char* text) {
    // Drops an earlier notice first, so at most one notice and one back-key function of its kind
    // exist at a time.
    removeAborted();
    const auto popup = controls::CtrlShopAbortedPopup::create({.parent = getView(),
                                                               .headerTxt = _T(header),
                                                               .mainTxt = _T(text),
                                                               .callback = lifetime().guard([this] { removeAborted(); })});
    if (!popup) {
        logger().error("The notice of the ended purchase could not be built", header);
        return;
    }
    aborted_ = popup;
    popup->enter();
    // Pushed only after the popup was built; the early return above leaves the back key as it was.
    // While the notice is open, the back key removes it and not the shop.
    common::BackButtonManager::getInstance().pushCustomFn(lifetime().guard([this] { removeAborted(); }));
    abortedBackPushed_ = true;
}

// Can be called with no notice open, as openAborted and onExit do. The flag, not the weak pointer,
// decides about the pop, so the back-key function is removed once even if the popup is already
// gone.
void PremiumShop::removeAborted() {
    if (const auto popup = aborted_.lock()) util::safeRemoveObject(popup->getViewObject());
    aborted_.reset();
    if (abortedBackPushed_) common::BackButtonManager::getInstance().popFn();
    abortedBackPushed_ = false;
}

void registerOverlay() { registerHostingOverlay<PremiumShop>(overlayPath); }

}  // namespace ui::screens::overlays::premiumshop
