/*
 * Runs the player's actions in the fullscreen card viewer, from its events to the change in the
 * collection. hostFullscreenCard subscribes to the viewer and routes a sale through a question to
 * sellShownCard, and a completion through the price check to assembleShownCard or the gem popup.
 * That popup can emit "closeCard" on the viewer, which leads back into the same wiring. Callbacks
 * that wait for an answer hold the viewer weakly and lock it again when they run, so the steps
 * they call accept a null viewer.
 */
#include "util/cardutil.h"

#include <string>

#include "game/usermanager.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/eventlistener.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/components/comp_not_enough_gems_popup.h"
#include "ui/components/comp_sell_card.h"

namespace util::cardutil {

namespace {

qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("CARDUTIL"); }
void playEffect(const char* name) { qvlib::audio::AudioEngine::getInstance().playEffect(name); }

}  // namespace

int getEvolutionLevel(const Value& card) {
    if (!card.is_object()) return 1;
    const auto it = card.find("evolutionLevel");
    if (it == card.end() || !it->is_string()) return 1;
    const std::string& stage = it->get_ref<const std::string&>();
    // The length is checked first, so reading the third character stays in range. "ES3" gives '3'
    // - '0' = 3, while "ES6" and "ES10" fall through to 1.
    if (stage.size() == 3 && stage.compare(0, 2, "ES") == 0 && stage[2] >= '1' && stage[2] <= '5') return stage[2] - '0';
    return 1;
}

std::shared_ptr<ui::components::CompSellCard> sellFullscreenCard(const Viewer& viewer, const Done& onDone) {
    const game::CardPtr card = viewer ? viewer->getCardData() : nullptr;
    if (!card) return nullptr;
    const auto question = ui::components::CompSellCard::create({.parent = viewer->getViewObject()});
    if (!question) return nullptr;
    // The callback handed to the question must not own it, or the question would keep itself
    // alive.
    const std::weak_ptr<ui::components::CompSellCard> weakQuestion = question;
    const std::weak_ptr<ui::components::CompCardfullscreenV3> weakViewer = viewer;
    question->show(qvlib::member(*card, "longName").is_string() ? qvlib::member(*card, "longName").get<std::string>() : "",
                   game::CardManager::getInstance().getSellPrice(*card), [weakQuestion, weakViewer, onDone](bool sell) {
                       // The question goes before the sale runs, because the sale's onDone may
                       // close the viewer whose view is its parent.
                       if (const auto asked = weakQuestion.lock())
                           if (const auto view = asked->getViewObject()) view->removeSelf();
                       if (sell) sellShownCard(weakViewer.lock(), onDone);
                   });
    return question;
}

// A null result can mean that the player can pay, that there is no price or that there is no card,
// so success is known just from onDone, which runs before this returns.
std::shared_ptr<ui::components::CompNotEnoughGemsPopup> completeFullscreenCard(const Viewer& viewer, const Done& onDone) {
    const game::CardPtr piece = viewer ? viewer->getCardData() : nullptr;
    if (!piece) return nullptr;
    const auto payable = canPayAssembly(qvlib::member(*piece, "card_template_id"));
    if (!payable) return nullptr;
    if (*payable) {
        if (onDone) onDone(true);
        return nullptr;
    }
    const std::weak_ptr<ui::components::CompCardfullscreenV3> weakViewer = viewer;
    return offerGemShop(std::dynamic_pointer_cast<platform::display::Group>(viewer->getViewObject()), [weakViewer] {
        // In a hosted viewer this runs the host's onTap closing, the same path as a tap.
        if (const auto shown = weakViewer.lock()) shown->emit("closeCard", {{"name", "closeCard"}});
    });
}

std::shared_ptr<ui::components::CompNotEnoughGemsPopup> offerGemShop(const platform::display::GroupPtr& parent,
                                                                     std::function<void()> beforeShop) {
    using Popup = ui::components::CompNotEnoughGemsPopup;
    const auto popup = Popup::create({.parent = parent});
    if (!popup) return nullptr;
    auto listener = std::make_shared<qvlib::EventListener>();
    const std::weak_ptr<Popup> weakPopup = popup;
    const auto remove = [weakPopup] {
        if (const auto shown = weakPopup.lock())
            if (const auto view = shown->getViewObject()) view->removeSelf();
    };
    // Handlers are found by the event's name with "Handler" added, so these names must match the
    // two subscriptions below. The popup is removed first and beforeShop runs before the shop is
    // pushed.
    listener->setHandler(std::string(Popup::eventName) + "_okHandler", [remove, beforeShop](qvlib::EventDispatcher&, const Value&) {
        remove();
        if (beforeShop) beforeShop();
        ui::common::NavControllerV3::getInstance().pushOverlay("ui.screens.overlays.premiumshop");
    });
    listener->setHandler(std::string(Popup::eventName) + "_cancelHandler",
                         [remove](qvlib::EventDispatcher&, const Value&) { remove(); });
    listener->subscribeTo(*popup, std::string(Popup::eventName) + "_ok");
    listener->subscribeTo(*popup, std::string(Popup::eventName) + "_cancel");
    // The popup's view takes over the listener, which has no other lasting owner here; the
    // handlers refer back to the popup weakly, so no ownership cycle forms.
    popup->getViewObject()->own(std::move(listener));
    popup->enter();
    return popup;
}

// When the player cannot pay or there is no price, neither the assembly nor onDone runs. The flag
// is ignored because the check reports back just with true.
void completeFullscreenCardAndAnimate(const Viewer& viewer, std::function<void()> onDone, const Value& context) {
    completeFullscreenCard(viewer, [weak = std::weak_ptr<ui::components::CompCardfullscreenV3>(viewer), onDone, context](bool) {
        assembleShownCard(weak.lock(), onDone, context);
    });
}

// The price is read and the coins added while the card is still in the collection; destroyCards
// comes last, and the local pointer keeps the record alive until then.
void sellShownCard(const Viewer& viewer, const Done& onDone) {
    const game::CardPtr card = viewer ? viewer->getCardData() : nullptr;
    if (!card) return;
    auto& cards = game::CardManager::getInstance();
    playEffect("card_sell");
    game::UserManager::getInstance().addCoins(static_cast<double>(cards.getSellPrice(*card)));
    cards.cardSelled(*card);
    cards.destroyCards({card});
    if (onDone) onDone(true);
}

std::optional<bool> canPayAssembly(const Value& templateId) {
    const auto price = game::CardManager::getInstance().getCardPieceAssemblyPrice(templateId);
    if (!price) {
        logger().warn("no assembly price for card template", templateId);
        return std::nullopt;
    }
    auto& user = game::UserManager::getInstance();
    // Any currency other than "coins" is paid in gems, and a coin balance that is not a number
    // counts as 0. A price equal to the balance is payable: 100 against 100 gives true, 100
    // against 99 false.
    const double balance = price->currency == "coins" ? qvlib::numberOr(user.getCoins(), 0) : user.getGems();
    return price->price <= balance;
}

// Does not check the price itself, so canPayAssembly must have given true before. Without a new id
// the viewer keeps the piece's record.
void assembleShownCard(const Viewer& viewer, std::function<void()> onDone, const Value& context) {
    const game::CardPtr piece = viewer ? viewer->getCardData() : nullptr;
    if (!piece) return;
    auto& cards = game::CardManager::getInstance();
    playEffect("card_assemble");
    const auto id = cards.assembleCardPieces(qvlib::member(*piece, "card_template_id"), false, context);
    viewer->updatedPieces();
    viewer->completeBtnOff();
    viewer->startCompleteAnimation(std::move(onDone));
    viewer->fadeOutCardpieceOverlay(0);
    if (id) viewer->setCardData(cards.getCard(*id));
}

// With no viewer, onDone is not called either.
void closeCardAndFadeOut(const Viewer& viewer, std::function<void()> onDone) {
    if (!viewer) return;
    playEffect("ui_button_card_close");
    viewer->fadeOut(std::move(onDone), true);
}

void closeCardAndScaleDown(const Viewer& viewer, const std::weak_ptr<ui::components::CompCardV3>& target,
                           std::function<void()> onDone) {
    const auto shown = target.lock();
    const auto view = shown ? shown->getViewObject() : nullptr;
    // A component can outlive its view, so a live pointer is not enough: the view must also still
    // be on the display. The fade plays the closing sound itself, hence the return before the
    // sound below.
    if (!viewer || !view || view->_quorvel_object_removed()) return closeCardAndFadeOut(viewer, std::move(onDone));
    playEffect("ui_button_card_close");
    shown->fadeInCard({100, 320});
    viewer->scaleDownTo(shown, std::move(onDone));
}

void hostFullscreenCard(const Viewer& viewer, const std::weak_ptr<ui::components::CompCardV3>& tapped,
                        const Value& context, std::function<void()> onClosed) {
    // The tapped card is locked when the viewer closes, not now, so a card that goes away in the
    // meantime leads to the fade.
    hostFullscreenCard(
        viewer, [tapped](const Viewer& shown, std::function<void()> done) { closeCardAndScaleDown(shown, tapped, std::move(done)); },
        closeCardAndFadeOut, context, std::move(onClosed));
}

void hostFullscreenCard(const Viewer& viewer, Close onTap, Close onSold, const Value& context,
                        std::function<void()> onClosed) {
    if (!viewer) return;
    auto listener = std::make_shared<qvlib::EventListener>();
    const std::weak_ptr<ui::components::CompCardfullscreenV3> weak = viewer;
    // The handlers stored in the listener capture this pointer; a strong one would make the
    // listener own itself and never be freed.
    const std::weak_ptr<qvlib::EventListener> heard = listener;
    // Closing once: the wiring stops listening first.
    const auto closeWith = [weak, heard, onClosed](const Close& close) {
        // May be null when the viewer has gone, and is passed on as it is, so a host's own Close
        // must accept a null viewer.
        const auto shown = weak.lock();
        if (const auto wiring = heard.lock(); shown && wiring) wiring->unsubscribeFrom(*shown);
        close(shown, onClosed);
    };
    const auto close = [closeWith, onTap](qvlib::EventDispatcher&, const Value&) { closeWith(onTap); };
    listener->setHandler("cardClickedHandler", close);
    listener->setHandler("closeCardHandler", close);
    // Closing waits for a confirmed sale. After a refusal the wiring stays subscribed and the
    // viewer can be used on.
    listener->setHandler("sellCardHandler", [weak, closeWith, onSold](qvlib::EventDispatcher&, const Value&) {
        sellFullscreenCard(weak.lock(), [closeWith, onSold](bool) { closeWith(onSold); });
    });
    // No onDone is given, so assembling leaves the viewer open and still listening.
    listener->setHandler("completeCardHandler", [weak, context](qvlib::EventDispatcher&, const Value&) {
        completeFullscreenCardAndAnimate(weak.lock(), nullptr, context);
    });
    for (const char* name : {"cardClicked", "closeCard", "sellCard", "completeCard"}) listener->subscribeTo(*viewer, name);
    viewer->getViewObject()->own(std::move(listener));
}

}  // namespace util::cardutil
