/*
 * Builds one enemy's row in three steps: statistics, then the card thumbnail, then the buttons.
 * The view is hidden in the first step and shown in the last, so a half-built row is not seen.
 * Without `yieldable`, create() runs all steps at once; otherwise the caller drives buildNext()
 * until it returns false. Taps on the buttons become events that carry the enemy record, while a
 * tap on the thumbnail opens a card viewer, at most one at a time. Callbacks hold the entry
 * weakly, so they do nothing after it is gone.
 */
#include "ui/components/pvp/comp_enemy_entry.h"

#include "factory/uifactory2.h"
#include "game/cardmanager.h"
#include "pellux-ui-lib/components/comp_slicedbox.h"
#include "qvlib/utils/valuetext.h"
#include "qvlib/valuefields.h"
#include "ui/components/card_decoration.h"
#include "ui/components/comp_cardfullscreen_v3.h"
#include "ui/components/pvp/strongest_card.h"
#include "util/util.h"

namespace ui::components::pvp {

namespace {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;
using qvlib::member;

constexpr const char* levelIcon = "assets/gfx/hud/icons/hud_experienceicon01.png";
constexpr const char* healthIcon = "assets/gfx/hud/icons/hud_healthicon02.png";
constexpr const char* pointsIcon = "assets/gfx/hud/icons/pvp_points.png";
// Applied to the level icon alone, on top of the scale it got from its layout.
constexpr double levelIconScale = 1.2;
constexpr double cardInset = 8;
constexpr double nameGap = 4;

// Prefixes the key with this component's layout group: "name" becomes "enemyEntry.name".
std::string place(const char* key) { return std::string("enemyEntry.") + key; }

// The key is left out entirely when help is off, instead of being set to an empty value.
void withHelp(Value& data, const char* helpId, bool given) {
    if (given) data["helpId"] = helpId;
}

// The data is taken by value and moved on, so the caller's table is unchanged. The result may be
// null and is checked before use.
std::shared_ptr<widgets::DefaultButton> button(const WidgetPtr& parent, Value data) {
    WidgetOptions options;
    options.parent = parent;
    options.data = std::move(data);
    return factory::uifactory2::createDefaultButton(options).get<widgets::DefaultButton>();
}

}  // namespace

std::shared_ptr<CompEnemyEntry> CompEnemyEntry::create(const Params& params) {
    const auto view = card_parts::container(params.parent.lock(), params.layout);
    if (!view) return nullptr;
    const auto entry = view->own(std::make_shared<CompEnemyEntry>());
    // The self reference must be set before any step is built, because the button callbacks copy
    // it.
    entry->self_ = entry;
    entry->view_ = view;
    entry->params_ = params;
    util::destroyOnRemoval(*view, entry);
    if (!params.yieldable)
        while (entry->buildNext()) {
        }
    return entry;
}

// The counter advances before the step runs, so no step is repeated. Calls one and two return
// true, call three builds the buttons and returns false, and later calls build nothing and return
// false. True means that another step is left, not that this one succeeded.
bool CompEnemyEntry::buildNext() {
    switch (built_++) {
        case 0: buildStats(); return true;
        case 1: buildCard(); return true;
        case 2: buildButtons(); return false;
        default: return false;
    }
}

// Makes one icon with its text and remembers both under `row`, which must be 0 to 2, as it indexes
// the arrays unchecked. A null `helpId` means the row has no help, even when help texts are on.
WidgetPtr CompEnemyEntry::stat(const char* image, const char* imageLayout, const char* labelLayout, const Value& text,
                               const char* helpId, int row) {
    const auto view = getViewObject();
    WidgetOptions icon;
    icon.parent = view;
    icon.data = {{"layout", place(imageLayout)}, {"img", image}};
    withHelp(icon.data, helpId, params_.helpText && helpId);
    statIcons_[row] = factory::uifactory2::createImage(icon);
    const auto shown = card_parts::label(std::dynamic_pointer_cast<platform::display::Group>(view), place(labelLayout),
                                         "defaultBold",
                                         {{"txt", qvlib::utils::valueText(text)}, {"txtAlignHorizontal", "left"}});
    statLabels_[row] = shown;
    return shown;
}

// Unlike stat(), this accepts any row and answers null for one out of range or a label that is
// gone.
WidgetPtr CompEnemyEntry::statLabel(int row) const { return row >= 0 && row < 3 ? statLabels_[row].lock() : nullptr; }

void CompEnemyEntry::buildStats() {
    const auto view = getViewObject();
    if (!view) return;
    WidgetOptions box;
    box.parent = view;
    box.data = {{"layout", {{"x", 0}, {"y", 0}, {"alignment", "center"}}},
                {"width", params_.width},
                {"height", params_.height},
                {"background", "assets/gfx/hud/popupframe/popup_fill.png"},
                {"border",
                 {{"horiTop", "assets/gfx/hud/popupframe/largeframe/hud_nineframe02.png"},
                  {"horiBottom", "assets/gfx/hud/popupframe/largeframe/hud_nineframe07.png"}}}};
    if (const auto made = pellux::components::create(box)) {
        // Hidden separately from the view; buildButtons() shows both again.
        made->isVisible = false;
        box_ = made;
    }
    // Until the last part the entry shows nothing.
    view->isVisible = false;
    // Stays null when no strength frame is named, and the name then keeps its layout position.
    WidgetPtr frame;
    if (!params_.enemyStrengthFrame.empty()) {
        WidgetOptions options;
        options.parent = view;
        options.data = {{"layout", place("enemyStrengthFrame")}, {"img", params_.enemyStrengthFrame}};
        frame = factory::uifactory2::createImage(options);
    }
    const Value& enemy = params_.data;
    const auto group = std::dynamic_pointer_cast<platform::display::Group>(view);
    name_ = card_parts::label(group, place("name"), params_.enemyStrengthFontStyle,
                              {{"txt", qvlib::utils::valueText(member(enemy, "name"))},
                               {"txtAlignHorizontal", "left"},
                               {"shadowColor", {{"r", 0}, {"g", 0}, {"b", 0}}},
                               {"shadowOffset", {{"x", 1}, {"y", 1}}}});
    // The name begins right of the frame that holds the card.
    if (const auto shown = name_.lock(); shown && frame) {
        // The name moves only when it would touch the frame. A frame ending at 60 and a name
        // starting at 50 give 60 + 4 - 50 = 14, so it moves 14 to the right; a name starting at 70
        // gives -6 and stays.
        const double overlap = frame->contentBounds().xMax + nameGap - shown->contentBounds().xMin;
        if (overlap > 0) shown->x += overlap;
    }
    if (params_.helpText)
        card_parts::label(group, place("nameHelpLabel"), "defaultBold", {{"helpId", "pvplanding_slot0_name"}});
    stat(levelIcon, "rankImage", "rankLabel", member(enemy, "level"), "pvplanding_slot0_level", 0);
    // Must come after stat() has stored the icon in row 0. Multiplying keeps whatever scale the
    // layout gave.
    if (const auto icon = statIcons_[0].lock()) {
        icon->xScale *= levelIconScale;
        icon->yScale *= levelIconScale;
    }
    stat(healthIcon, "hpImage", "hpLabel", member(enemy, "hp"), "pvplanding_slot0_hp", 1);
    // Without points there are two rows, which keep their full size and place; the code below runs
    // only when a third has to fit.
    if (member(enemy, "pvpPoints").is_null()) return;
    stat(pointsIcon, "pvpPointsImage", "pvpPointsLabel", member(enemy, "pvpPoints"), nullptr, 2);
    // One value per row, in the order level, health, points; the points row is not shifted.
    const double raises[] = {levelRaise, healthRaise, 0};
    for (int row = 0; row < 3; ++row) {
        for (const auto& weak : {statIcons_[row], statLabels_[row]}) {
            const auto shown = weak.lock();
            if (!shown) continue;
            shown->y -= raises[row];
            // The factor multiplies the present scale, so the level icon ends at its layout scale
            // times 1.2 times `compactScale`.
            shown->xScale *= compactScale;
            shown->yScale *= compactScale;
        }
    }
}

// Shows the enemy's strongest card, or the question mark picture when there is no template or no
// thumbnail for it.
void CompEnemyEntry::buildCard() {
    const auto view = getViewObject();
    if (!view) return;
    cardTemplate_ = strongestTemplate(params_.data);
    const std::string thumb = cardTemplate_.is_null() ? "" : game::CardManager::getThumbImageOfCard(cardTemplate_);
    // Clearing the template ties the tap to the picture: openCard() returns at once for a null
    // template, so the question mark opens no viewer.
    if (thumb.empty()) cardTemplate_ = Value();
    Value data = {{"layout", place("characterImageContainer")},
                  {"borderImg", thumb.empty() ? questionThumb : thumb},
                  {"fillImg", ""},
                  {"pressedScale", 1},
                  {"transitionDisabled", true}};
    withHelp(data, "pvplanding_slot0_card", params_.helpText);
    const auto card = button(view, data);
    if (!card) return;
    card_ = card;
    // The size is checked because it is the divisor. Each axis is scaled on its own to reach
    // exactly the card size, so proportions may change: a widget twice as wide as `cardWidth` gets
    // an xScale of 0.5.
    if (const auto shown = card->getViewObject(); shown && shown->contentWidth() > 0 && shown->contentHeight() > 0) {
        shown->xScale = cardWidth / shown->contentWidth();
        shown->yScale = cardHeight / shown->contentHeight();
        // Its place names the card's left edge, inside the difficulty frame.
        shown->x += cardWidth / 2 + cardInset;
    }
    card->setCallback([weak = self_](WidgetOptions&) {
        if (const auto self = weak.lock()) self->openCard();
    });
}

// The last step: once both buttons have their callbacks, the hidden row is revealed. A button that
// could not be made is skipped and does not keep the row hidden.
void CompEnemyEntry::buildButtons() {
    const auto view = getViewObject();
    if (!view) return;
    Value info = {{"layout", place("infoButton")},
                  {"borderImg", "assets/gfx/hud/commons/hud_smallbutton_frame.png"},
                  {"fillImg", "assets/gfx/hud/commons/hud_smallbutton_fill.png"},
                  {"activeIcn", "assets/gfx/hud/icons/info_icon.png"},
                  {"beganSound", "ui_button_circular"}};
    withHelp(info, "pvplanding_slot0_info", params_.helpText);
    info_ = button(view, info);
    Value attack = {{"layout", place("attackButton")},
                    {"borderImg", "assets/gfx/hud/commons/button_default_frame.png"},
                    {"fillImg", "assets/gfx/hud/commons/button_default_fill.png"},
                    {"activeIcn", "assets/gfx/hud/menubar/icon_pvp_active.png"},
                    {"beganSound", "ui_button_attack"}};
    withHelp(attack, "pvplanding_slot0_attack", params_.helpText);
    attack_ = button(view, attack);
    // The closures belong to buttons inside the entry's own view, so a strong reference here would
    // keep the entry alive through its own children.
    const std::weak_ptr<CompEnemyEntry> weak = self_;
    if (const auto shown = info_.lock())
        shown->setCallback([weak](WidgetOptions&) {
            if (const auto self = weak.lock()) self->dispatch(showInfoEvent);
        });
    if (const auto shown = attack_.lock())
        shown->setCallback([weak](WidgetOptions&) {
            if (const auto self = weak.lock()) self->dispatch(attackEvent);
        });
    // The box has its own visibility flag, so showing the view alone would leave it hidden.
    if (const auto made = box_.lock()) made->isVisible = true;
    view->isVisible = true;
}

// Listeners hear the entry as the dispatcher; the record rides along.
void CompEnemyEntry::dispatch(const char* name) { emit(name, {{"name", name}, {"enemyInfo", params_.data}}); }

void CompEnemyEntry::openCard() {
    if (cardTemplate_.is_null()) return;
    // Closes a viewer that is still open, so repeated taps do not pile them up.
    exit();
    const auto thumbnail = card_.lock();
    // The anchor is built from the thumbnail's view, or from null when the thumbnail is gone.
    const ViewerAnchor source(thumbnail ? thumbnail->getViewObject() : nullptr);
    viewer_ = openTemplateViewer(cardTemplate_, source, [weak = self_] {
        if (const auto self = weak.lock()) self->exit();
    });
}

// Closes only the card viewer; the row itself stays. It can be called repeatedly, as the weak
// reference is empty after the first time.
void CompEnemyEntry::exit() {
    if (const auto open = viewer_.lock()) util::safeRemoveObject(open->getViewObject());
    viewer_.reset();
}

}  // namespace ui::components::pvp
