/*
 * Shows one promotion offer and carries its purchase through. The constructor builds the whole
 * overlay from the record and turns hosting on as its last step, so each early return leaves an
 * overlay that hosts nothing. A press on buy leads either to the not-enough-gems popup or to a
 * request to the server, whose answer event reaches bought(). The waiting flag and the pointer to
 * the gems popup keep a second purchase or popup from starting while one is open.
 */
#include "ui/screens/overlays/promotion_popup2_overlay.h"

#include "factory/uifactory2.h"
#include "game/usermanager.h"
#include "pellux-ui-lib/common/fonts.h"
#include "platform/display/shapes.h"
#include "qvlib/eventlistener.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/remoteassetmanager.h"
#include "server/server.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/components/comp_not_enough_gems_popup.h"
#include "ui/components/loa_default_comp.h"
#include "ui/screens/overlays/hosting_overlay.h"
#include "ui/screens/overlays/premiumshop.h"
#include "util/gfxutil.h"
#include "util/rewardutil.h"

namespace ui::screens::overlays::promotion_popup2_overlay {

namespace {

using pellux::widgets::WidgetOptions;
using Gems = components::CompNotEnoughGemsPopup;

qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("GAME"); }

// The callbacks given to widgets, listeners and the server capture this and may be called much
// later, so they go through lifetime().guard.
class PromotionPopup2Overlay : public HostingOverlay {
public:
    static constexpr float veilOpacity = 0.75f;

    PromotionPopup2Overlay(const Value& params, const common::ScreenCallbacks&) : HostingOverlay(overlayPath) {
        // Kept as a member because buy(), bought() and cost() read the record long after the
        // constructor's params are gone.
        record_ = qvlib::member(params, "promotionPopup");
        if (!record_.is_object() || qvlib::member(record_, "id").is_null()) return;
        // The offer comes before the veil and the buttons, so an offer that cannot be shown leaves
        // neither of them behind.
        if (!showOffer()) return;
        addVeil();
        addButtons();
        // The handler is named after its event with "Handler" added. It is only set here; events
        // arrive once onEnter() has subscribed.
        listener_.setHandler("boughtIngameItemHandler",
                             lifetime().guard([this](qvlib::EventDispatcher&, const Value& answer) { bought(answer); }));
        setHosting(true);
    }

private:
    // A dark veil over the whole screen under the offer: the screen below neither shows through
    // the offer's price nor takes a tap.
    void addVeil() {
        const double width = util::gfxutil::getRealScreenWidth(), height = util::gfxutil::getRealScreenHeight();
        // The view's origin is the screen's centre, so the rectangle starts half a screen up and
        // left: a 480 by 320 screen is covered from -240, -160 to 240, 160.
        const auto veil = platform::display::newRect(getView().get(), -width / 2, -height / 2, width, height);
        veil->setFillColor(0, 0, 0, veilOpacity);
        // Returning true marks the touch as handled, which stops it here.
        veil->addTouchListener([](const platform::display::TouchEvent&) { return true; });
        // The offer is already in the view, and a veil added later would cover it unless it moved
        // to the back.
        veil->toBack();
    }

    // The layout when the record brings one, else the picture; false when it has neither.
    bool showOffer() {
        // A layout takes precedence over a picture. If the layout cannot be built, the result is
        // false and the picture is not tried.
        const Value& layout = qvlib::member(record_, "loalayout");
        if (layout.is_object()) {
            layout_ = components::LoaDefaultComp::create(
                {.parent = getView(),
                 .params = {{"id", record_["id"]}, {"layout", layout}, {"actions", qvlib::member(record_, "actions")}}});
            // layout_ is weak, so this tests both that the component was made and that something
            // else keeps it alive.
            return layout_.lock() != nullptr;
        }
        const std::string image = qvlib::stringField(record_, "popupImage");
        if (image.empty()) return false;
        // A search limited to position 0 is a starts-with test: the prefix further inside the name
        // does not count. Names with the prefix are loaded remotely, the others through the image
        // factory.
        if (image.rfind(server::RemoteAssetManager::getPrefix(), 0) == 0) {
            const auto picture = server::RemoteAssetManager::getInstance().loadImage(image);
            if (!picture) return false;
            // At the centre of the screen, the origin of the overlay's view.
            getView()->insert(picture);
            return true;
        }
        WidgetOptions picture;
        picture.parent = getView();
        picture.data = {{"layout", {{"x", 0}, {"y", 0}, {"alignment", "center"}}}, {"img", image}};
        return factory::uifactory2::createImage(picture) != nullptr;
    }

    void addButtons() {
        WidgetOptions buy;
        buy.parent = getView();
        buy.data = {{"layout", "compPromotionPopup.okayBtn"}, {"txt", _T("Buy")}};
        const auto buyButton = factory::uifactory2::createOvalButton(buy).get<widgets::DefaultButton>();
        // The price, just above the button.
        WidgetOptions price;
        price.parent = getView();
        price.data = {{"layout", {{"x", 0}, {"y", 80}, {"width", 200}, {"height", 26}, {"alignment", "center"}}},
                      {"txt", qvlib::logging::textForm(Value(cost())) + " " + _T("Gems")},
                      {"fontSize", 20},
                      {"font", pellux::common::Fonts::getInstance().getBoldFont()}};
        factory::uifactory2::createLabel(price);
        if (buyButton) buyButton->setCallback(lifetime().guard([this](WidgetOptions&) { this->buy(); }));
        WidgetOptions closeButton;
        closeButton.parent = getView();
        closeButton.data = {{"layout", "compPromotionPopup.cancelBtn"}};
        const auto made = factory::uifactory2::createCloseButton(closeButton).get<widgets::DefaultButton>();
        if (made) made->setCallback(lifetime().guard([this](WidgetOptions&) { close(); }));
    }

    // A missing or non-numeric amount counts as 0. The price label and the check in buy() both use
    // this value, so they agree.
    double cost() const { return qvlib::numberOr(qvlib::member(qvlib::member(record_, "cost"), "amount"), 0); }

    void onEnter() override {
        pushBackHandler([this] { close(); });
        listener_.subscribeTo(server::ServerInterface::getInstance(), "boughtIngameItem");
        if (const auto layout = layout_.lock()) layout->enter();
    }

    void onExit() override {
        listener_.unsubscribeFrom(server::ServerInterface::getInstance(), "boughtIngameItem");
        if (const auto layout = layout_.lock()) layout->exit();
        // The gems popup can still be open when the overlay is left, so its view is taken down as
        // well.
        if (const auto gems = gems_.lock())
            if (const auto view = gems->getViewObject()) view->removeSelf();
    }

    // The gems are checked here and taken by the backend, whose user record brings them.
    void buy() {
        // Presses are ignored while an answer is pending, once closing has been requested, and
        // while the gems popup is open. A double tap would otherwise send the offer twice.
        if (waiting_ || closeRequested() || gems_.lock()) return;
        // Having exactly the cost is enough: with a cost of 100, a balance of 100 buys and 99
        // opens the popup.
        if (game::UserManager::getInstance().getGems() < cost()) return offerGems();
        // Set before the request, so that an answer arriving during the call already finds it
        // true.
        waiting_ = true;
        server::ServerInterface::getInstance().buyIngameItem(record_["id"]);
    }

    void bought(const Value& answer) {
        // The server object is shared, so an answer can come without a purchase from this overlay;
        // it is ignored. Clearing the flag before granting makes a repeated answer grant nothing.
        if (!waiting_) return;
        waiting_ = false;
        Value items = qvlib::member(answer, "items");
        if (!items.is_array()) logger().warn("A bought promotion without its items", record_["id"]);
        util::rewardutil::addRewardsToUser(items);
        close();
    }

    void offerGems() {
        const auto gems = Gems::create({.parent = getView()});
        if (!gems || !gems->getViewObject()) {
            logger().error("The not-enough-gems popup could not be built");
            return;
        }
        const auto answered = lifetime().guard([this](qvlib::EventDispatcher&, const Value&) { dismissGems(); });
        gemsListener_.setHandler(std::string(Gems::eventName) + "_okHandler",
                                 lifetime().guard([this](qvlib::EventDispatcher&, const Value&) {
                                     // The popup goes first, which also lets buy() work again when
                                     // the player returns from the shop.
                                     dismissGems();
                                     common::NavControllerV3::getInstance().pushOverlay(premiumshop::overlayPath);
                                 }));
        gemsListener_.setHandler(std::string(Gems::eventName) + "_cancelHandler", answered);
        gemsListener_.subscribeTo(*gems, std::string(Gems::eventName) + "_ok");
        gemsListener_.subscribeTo(*gems, std::string(Gems::eventName) + "_cancel");
        // Only a weak pointer is kept, and buy() reads it as "popup open" for as long as it locks.
        gems_ = gems;
        gems->enter();
    }

    void dismissGems() {
        // This local pointer keeps the popup alive to the end of the method, even if removing its
        // view drops the last other owner.
        const auto gems = gems_.lock();
        // Cleared at once, so a second call finds nothing and returns.
        gems_.reset();
        if (!gems) return;
        gemsListener_.unsubscribeFrom(*gems);
        if (const auto view = gems->getViewObject()) view->removeSelf();
    }

    Value record_;
    // True from sending the offer's id until its answer arrives.
    bool waiting_ = false;
    std::weak_ptr<components::LoaDefaultComp> layout_;
    std::weak_ptr<Gems> gems_;
    qvlib::EventListener listener_;
    // Separate from listener_, so the popup's short-lived subscriptions do not mix with the
    // server's.
    qvlib::EventListener gemsListener_;
};

}  // namespace

void registerOverlay() { registerHostingOverlay<PromotionPopup2Overlay>(overlayPath); }

}  // namespace ui::screens::overlays::promotion_popup2_overlay
