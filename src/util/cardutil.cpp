#include "util/cardutil.h"

#include <string>

#include "game/usermanager.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/eventlistener.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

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
    if (stage.size() == 3 && stage.compare(0, 2, "ES") == 0 && stage[2] >= '1' && stage[2] <= '5') return stage[2] - '0';
    return 1;
}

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
    const double balance = price->currency == "coins" ? qvlib::numberOr(user.getCoins(), 0) : user.getGems();
    return price->price <= balance;
}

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

void closeCardAndFadeOut(const Viewer& viewer, std::function<void()> onDone) {
    if (!viewer) return;
    playEffect("ui_button_card_close");
    viewer->fadeOut(std::move(onDone), true);
}

void closeCardAndScaleDown(const Viewer& viewer, const std::weak_ptr<ui::components::CompCardV3>& target,
                           std::function<void()> onDone) {
    const auto shown = target.lock();
    const auto view = shown ? shown->getViewObject() : nullptr;
    if (!viewer || !view || view->_quorvel_object_removed()) return closeCardAndFadeOut(viewer, std::move(onDone));
    playEffect("ui_button_card_close");
    shown->fadeInCard({100, 320});
    viewer->scaleDownTo(shown, std::move(onDone));
}

void hostFullscreenCard(const Viewer& viewer, const std::weak_ptr<ui::components::CompCardV3>& tapped,
                        const Value& context, std::function<void()> onClosed) {
    if (!viewer) return;
    (void)context;
    auto listener = std::make_shared<qvlib::EventListener>();
    const std::weak_ptr<ui::components::CompCardfullscreenV3> weak = viewer;
    const auto close = [weak, tapped, onClosed, heard = std::weak_ptr<qvlib::EventListener>(listener)](
                           qvlib::EventDispatcher&, const Value&) {
        const auto shown = weak.lock();
        if (const auto wiring = heard.lock(); shown && wiring) wiring->unsubscribeFrom(*shown);
        closeCardAndScaleDown(shown, tapped, onClosed);
    };
    listener->setHandler("cardClickedHandler", close);
    listener->setHandler("closeCardHandler", close);
    listener->subscribeTo(*viewer, "cardClicked");
    listener->subscribeTo(*viewer, "closeCard");
    viewer->getViewObject()->own(std::move(listener));
}

}  // namespace util::cardutil
