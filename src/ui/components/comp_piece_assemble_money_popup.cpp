#include "ui/components/comp_piece_assemble_money_popup.h"

#include "game/cardmanager.h"
#include "platform/display/shapes.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "ui/components/popup_hud.h"
#include "util/gfxutil.h"

namespace ui::components {

std::shared_ptr<CompPieceAssembleMoneyPopup> CompPieceAssembleMoneyPopup::create(const Options& options,
                                                                                 bool completePieceAllowed) {
    auto popup = make<CompPieceAssembleMoneyPopup>(options, {.catcher = Catcher::transparent, .height = 290});
    if (!popup) return nullptr;
    popup->completePieceAllowed_ = completePieceAllowed;
    const auto view = popup->getViewObject();
    const double width = util::gfxutil::getRealScreenWidth();
    const double height = util::gfxutil::getRealScreenHeight();
    auto dark = platform::display::newRect(view.get(), -width / 2, -height / 2, width, height);
    dark->setFillColor(0, 0, 0, 190.0f / 255);
    dark->isVisible = false;
    popup->dark_ = dark;
    // Behind the frame, in front of the catcher.
    popup->frameToFront();
    return popup;
}

void CompPieceAssembleMoneyPopup::onEnter() {
    activate();
    popup_hud::lockButtons({"help"});
    if (const auto dark = dark_.lock()) {
        dark->isVisible = true;
        dark->toFront();
    }
    frameToFront();
}

void CompPieceAssembleMoneyPopup::onExit() {
    popup_hud::unlockHud();
    if (const auto dark = dark_.lock()) dark->isVisible = false;
}

void CompPieceAssembleMoneyPopup::update(const game::CardPtr& card, const std::string& text,
                                         std::function<void(bool)> callback) {
    const auto popup = frame();
    if (!popup) return;
    popup->enter();
    if (completePieceAllowed_) {
        const auto price =
            card ? game::CardManager::getInstance().getCardPieceAssemblyPrice(qvlib::member(*card, "card_template_id"))
                 : std::nullopt;
        pellux::widgets::WidgetOptions special;
        special.data = {{"fillImg", "assets/gfx/hud/commons/button_special_fill.png"},
                        {"borderImg", "assets/gfx/hud/commons/button_special_frame.png"},
                        {"shopStyle", true}};
        if (const auto ok = popup->okButton()) ok->update(special);
        setOkButton(std::to_string(static_cast<long long>(price ? price->price : 0)), gemIcon, 0.75);
    } else {
        setOkButton(_T("Ok"));
    }
    popup->setText(popup->msg(), text);
    if (const auto msg = popup->msg()) msg->y -= 20;
    if (const auto ok = popup->okButton(); ok && ok->getViewObject()) ok->getViewObject()->y += 15;
    if (card) {
        const auto widget = CompCardV3::create({{"cardPiece", true}, {"pieceOverlay", true}, {"stats", true},
                                                {"showArrows", true}, {"xpBar", false}},
                                               popup->box());
        if (widget) {
            widget->update(card);
            widget->getViewObject()->y += 15;
            card_ = widget;
            openViewerOnTap(widget);
        }
    } else {
        qvlib::logging::getLogger("POPUP").warn("the piece popup has no card record to show");
    }
    answerWith(std::move(callback), false);
    frameToFront();
}

}  // namespace ui::components
