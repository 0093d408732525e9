/*
 * Puts a frame, three stat icons, four labels and three buttons on one view, fills them from card
 * data and turns button presses into events. build() runs once and does all the construction; the
 * members it fills are weak pointers, so each use locks them first. update() then only rewrites
 * texts, and completeBtnOff() only swaps which button is visible. piecesUnlocked_, read in
 * build(), governs both the first choice of button and that later swap.
 */
#include "ui/components/comp_card_stats_big.h"

#include "game/cardmanager.h"
#include "game/gamefeaturemanager.h"
#include "pellux-ui-lib/renderer/shadowedlabelrenderer.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "qvlib/display/autohd.h"
#include "qvlib/utils/valuetext.h"
#include "ui/common/imagesheet_helper.h"
#include "ui/components/card_decoration.h"
#include "ui/components/comp_default_popup.h"
#include "ui/components/comp_ninesliced_imagesheet.h"
#include "ui/renderer/iconbuttonrenderer.h"
#include "ui/renderer/textfieldlabelrenderer.h"

namespace ui::components {

namespace {

using pellux::widgets::Ui;
using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;


// The three number labels share this look and read 0 until update() brings a card.
WidgetPtr shadowedLabel(const WidgetPtr& parent, const char* layout, const char* style) {
    auto options = std::make_shared<WidgetOptions>();
    options->parent = parent;
    options->data = {{"layout", layout}, {"style", style}, {"txt", "0"}, {"fontSize", 18}};
    options->renderer = &pellux::renderer::shadowedlabelrenderer;
    return Ui::createLabel(options);
}

}  // namespace

std::shared_ptr<CompCardStatsBig> CompCardStatsBig::create(const Options& options) {
    // mountOnView() is a friend of the class, which is how it reaches the private build().
    return controls::mountOnView<CompCardStatsBig>(card_parts::container(options.parent, options.layout), options);
}

void CompCardStatsBig::build(const Options& options) {
    const auto view = view_.lock();
    // Read once: a feature unlocked while the box is open doesn't change the box.
    piecesUnlocked_ = game::GameFeatureManager::getInstance().isGameFeatureUnlocked("cardpieces");

    WidgetOptions frame;
    frame.parent = view;
    frame.data = {{"layout", "default.center"},
                  {"width", card_parts::layoutSize(options.layout).width},
                  {"height", card_parts::layoutSize(options.layout).height}};
    // Adds the default popup's image fields to the place and size set above, so the box has the
    // same frame as those popups.
    frame.data.update(CompDefaultPopup::frameImages());
    CompNineslicedImagesheet::create(frame);

    const std::string iconSheet = "assets/gfx/hud/icons/hud_fighticon02.png";
    // The sheet is looked up by the attack icon alone, and the health and mana icons go into the
    // same group. The group is given nullptr when no sheet is found.
    const auto sheet = qvlib::display::AutoHD::getInstance().getSheetInfoForImage(iconSheet);
    const auto icons = common::imagesheet_helper::createImageGroup(sheet ? sheet->first : nullptr);
    view->insert(icons);
    icons->setWidth(card_parts::layoutSize(options.layout).width);
    icons->setHeight(card_parts::layoutSize(options.layout).height);
    icons->addImg(iconSheet, "card_stats_big.atkIcon");
    icons->addImg("assets/gfx/hud/icons/hud_healthicon01.png", "card_stats_big.hpIcon");
    icons->addImg("assets/gfx/hud/icons/hud_manaicon01.png", "card_stats_big.manaIcon");
    // The class's own enter() is empty, so the icon group is entered here.
    icons->enter();

    attack_ = shadowedLabel(view, "card_stats_big.atkLabel", "cardAttack");
    hp_ = shadowedLabel(view, "card_stats_big.hpLabel", "cardHealth");
    mana_ = shadowedLabel(view, "card_stats_big.manaLabel", "cardManaLeft");
    auto skill = std::make_shared<WidgetOptions>();
    skill->parent = view;
    skill->data = {{"layout", "card_stats_big.skillLabel"}, {"style", "cardSkill"}, {"txt", ""}};
    skill->renderer = &renderer::textfieldlabelrenderer;
    skill_ = Ui::createLabel(skill);

    // With onlyZoomButton the button stands in the centre; otherwise it keeps to the left beside
    // the complete or sell button.
    zoom_ = iconButton(options.onlyZoomButton ? "card_stats_big.zoomBtnCenter" : "card_stats_big.zoomBtnLeft",
                       "assets/gfx/hud/icons/button_zoom.png", "zoomCard");

    WidgetOptions complete;
    complete.parent = view;
    complete.data = {{"layout", "card_stats_big.completeBtn"},
                     {"eventid", "scene_cardfullscreen_complete_button"},
                     {"fillImg", "assets/gfx/hud/commons/button_special_fill.png"},
                     {"borderImg", "assets/gfx/hud/commons/button_special_frame.png"},
                     {"activeIcn", "assets/gfx/hud/icons/hud_gemicon01.png"},
                     {"pressedScale", 0.95},
                     {"txt", ""}};
    // The callback holds a plain this pointer and is therefore wrapped by lifetime_.
    complete.cb = lifetime_.guard([this](WidgetOptions&) { emit("completeCard", {{"name", "completeCard"}}); });
    const auto completeButton = widgets::DefaultButton::create(complete);
    // The complete and the sell button both start hidden, and the end of build() shows at most one
    // of them.
    if (completeButton) completeButton->getViewObject()->isVisible = false;
    complete_ = completeButton;

    const auto sellButton = iconButton("card_stats_big.sellBtn", "assets/gfx/hud/icons/button_sell.png", "sellCard");
    if (sellButton) sellButton->isVisible = false;
    sell_ = sellButton;

    // A card piece gets the complete button and a whole card the sell button. With onlyZoomButton,
    // or with pieces locked, both stay hidden.
    if (options.onlyZoomButton || !piecesUnlocked_) return;
    if (options.cardPiece && completeButton) completeButton->getViewObject()->isVisible = true;
    if (!options.cardPiece && sellButton) sellButton->isVisible = true;
}

// The zoom and the sell button share the look; the sell button keeps the complete button's
// event id, as the analytics expect it.
pellux::widgets::ButtonPtr CompCardStatsBig::iconButton(const Value& layout, const char* icon, const char* event) {
    auto options = std::make_shared<WidgetOptions>();
    options->parent = view_.lock();
    // Compares as std::string, because == on two char pointers would compare addresses and not the
    // text.
    const bool zoom = std::string(event) == "zoomCard";
    options->data = {{"layout", layout},
                     {"eventid", zoom ? "scene_cardfullscreen_magnify_button" : "scene_cardfullscreen_complete_button"},
                     {"borderImg", "assets/gfx/hud/commons/button_default_frame.png"},
                     {"fillImg", "assets/gfx/hud/commons/button_default_fill.png"},
                     {"activeIcn", icon},
                     {"beganSound", "ui_button_circular"},
                     {"ret", true}};
    options->renderer = &renderer::iconbuttonrenderer;
    // The callback keeps its own copy of the name and doesn't depend on the pointer passed in.
    const std::string name = event;
    options->cb = lifetime_.guard([this, name](WidgetOptions&) { emit(name, {{"name", name}}); });
    return Ui::createButton(options);
}

void CompCardStatsBig::update(const game::CardPtr& cardData) {
    if (!cardData) return;
    const Value& card = *cardData;
    // A field the card lacks leaves its label alone: data with just "hp" changes health and keeps
    // the attack and mana shown before.
    const auto showNumber = [&card](const std::weak_ptr<pellux::widgets::Widget>& label, const char* field) {
        if (card.contains(field)) card_parts::setText(label.lock(), qvlib::utils::valueText(card[field]));
    };
    showNumber(attack_, "attack");
    showNumber(hp_, "hp");
    showNumber(mana_, "manaCost");
    auto& cards = game::CardManager::getInstance();
    // The price changes only when the card names its template, the card manager has a price for it
    // and the button still exists. Otherwise the button keeps its text.
    if (card.contains("card_template_id"))
        if (const auto price = cards.getCardPieceAssemblyPrice(card["card_template_id"]))
            if (const auto button = complete_.lock()) {
                WidgetOptions call;
                call.data = {{"txt", qvlib::utils::numberText(price->price)}, {"shopStyle", true}};
                button->update(call);
            }
    // Unlike the numbers, the ability text is written on every update, without a test for a field.
    card_parts::setText(skill_.lock(), game::CardManager::getTextForAttribute(card));
}

void CompCardStatsBig::completeBtnOff() {
    // With pieces locked, both buttons stay hidden as build() left them.
    if (!piecesUnlocked_) return;
    if (const auto button = complete_.lock()) button->getViewObject()->isVisible = false;
    if (const auto button = sell_.lock()) button->isVisible = true;
}

}  // namespace ui::components
