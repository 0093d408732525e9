/*
 * Shows one past PvP fight as a row with the opponent, the outcome, the date and time, and the
 * opponent's strongest card. `create` makes the view, which owns the entry, and `build` then fills
 * it in a single pass. `historyRowOf` turns the record into texts, colour and icon without
 * touching widgets. Taps either open the card viewer or emit an event carrying data from the
 * record, and `exit` closes that viewer.
 */
#include "ui/components/pvp/comp_pvp_history_entry.h"

#include <cstdio>
#include <ctime>

#include "factory/uifactory2.h"
#include "game/cardmanager.h"
#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/components/comp_slicedbox.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/flooredinteger.h"
#include "qvlib/utils/valuetext.h"
#include "qvlib/valuefields.h"
#include "server/server.h"
#include "ui/components/card_decoration.h"
#include "ui/components/comp_cardfullscreen_v3.h"
#include "ui/components/pvp/strongest_card.h"
#include "util/util.h"

namespace ui::components::pvp {

namespace {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;
using qvlib::member;

// Multiplies the scale the icon already has, so an icon at 0.8 ends at 0.6.
constexpr double watchIconScale = 0.75;

std::string historyPlace(const char* key) { return std::string("pvpHistoryEntry.") + key; }

// Pads to at least two digits and cuts nothing off: 7 becomes "07", 123 stays "123".
std::string twoDigits(int number) {
    char text[12];  // any int with its sign
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

const Value shadow = {{"shadowColor", {{"r", 0}, {"g", 0}, {"b", 0}}}, {"shadowOffset", {{"x", 1}, {"y", 1}}}};

// Applied after the caller's entries, so the shared shadow and the left alignment win over any
// given in `extra`.
Value shadowed(Value extra) {
    extra.update(shadow);
    extra["txtAlignHorizontal"] = "left";
    return extra;
}

// A label's text stands about its place; these labels begin there.
WidgetPtr leftAnchored(WidgetPtr label) {
    // A label 80 wide moves 40 to the right. The width is that of the text at this moment, so a
    // text set later would need a new shift. A null label passes through.
    if (label) label->x += label->contentWidth() / 2;
    return label;
}

// The result may be null; callers check it before use.
std::shared_ptr<widgets::DefaultButton> button(const platform::display::GroupPtr& parent, Value data) {
    WidgetOptions options;
    options.parent = parent;
    options.data = std::move(data);
    return factory::uifactory2::createDefaultButton(options).get<widgets::DefaultButton>();
}

}  // namespace

// `localSeconds` has already been converted from server time. `result` is the untranslated key,
// which `build` passes through `_T`. Any status other than 1 or 2, a missing one included, counts
// as a draw.
HistoryRow historyRowOf(const Value& entry, double localSeconds) {
    HistoryRow row;
    const Value& status = member(entry, "status");
    if (status == 1) {
        row.result = "Won";
        row.color = pellux::common::color(25, 150, 50);
    } else if (status == 2) {
        row.result = "Lost";
        row.color = card_parts::paletteColor("red");
    } else {
        row.result = "Draw";
        row.color = card_parts::paletteColor("brightOrange");
    }
    const Value& attacker = member(entry, "attackerId");
    const Value& enemy = member(entry, "enemyId");
    // The opponent attacked when both ids have the same text. The null check matters because two
    // missing ids would otherwise match and show the fight as defended.
    const bool defended = !attacker.is_null() && qvlib::utils::valueText(attacker) == qvlib::utils::valueText(enemy);
    row.icon = defended ? CompPvpHistoryEntry::defendedIcon : CompPvpHistoryEntry::attackedIcon;
    // Rounds down, so -0.5 becomes -1, and gives no value when the number does not fit `time_t`.
    // That is tested before `localtime_r` reads it. On failure the outcome, colour and icon set
    // above are kept and only date and time become unknown.
    const auto seconds = qvlib::utils::flooredInteger<std::time_t>(localSeconds);
    std::tm local{};
    if (!seconds || !localtime_r(&*seconds, &local)) {
        qvlib::logging::getLogger("PVP").warn("a fight's time lies out of range, its date shows as unknown:",
                                             std::to_string(localSeconds));
        row.date = row.time = CompPvpHistoryEntry::unknownDate;
        return row;
    }
    // `tm_mon` counts from 0 and `tm_year` from 1900: a day of 5, month of 2 and year of 124 give
    // "05.03.2024".
    row.date = twoDigits(local.tm_mday) + "." + twoDigits(local.tm_mon + 1) + "." + std::to_string(local.tm_year + 1900);
    row.time = twoDigits(local.tm_hour) + ":" + twoDigits(local.tm_min) + ":" + twoDigits(local.tm_sec);
    return row;
}

// `self_`, `view_` and `params_` are set before `build`, which reads the record from `params_` and
// copies `self_` into the button handlers.
std::shared_ptr<CompPvpHistoryEntry> CompPvpHistoryEntry::create(const Params& params) {
    const auto view = card_parts::container(params.parent.lock(), params.layout);
    if (!view) return nullptr;
    const auto entry = view->own(std::make_shared<CompPvpHistoryEntry>());
    entry->self_ = entry;
    entry->view_ = view;
    entry->params_ = params;
    util::destroyOnRemoval(*view, entry);
    entry->build();
    return entry;
}

// The box is created first so that the labels, icon and buttons lie above it. `cardTemplate_` has
// to be set before `buildCard`, which picks the thumbnail from it.
void CompPvpHistoryEntry::build() {
    const auto view = std::dynamic_pointer_cast<platform::display::Group>(getViewObject());
    if (!view) return;
    const Value& data = params_.data;
    const Value& enemy = member(data, "enemy");
    cardTemplate_ = strongestTemplate(enemy);
    WidgetOptions box;
    box.parent = view;
    box.data = {{"layout", {{"x", 0}, {"y", 0}, {"alignment", "center"}}},
                {"width", params_.width},
                {"height", params_.height},
                {"background", params_.background},
                {"border",
                 {{"horiTop", "assets/gfx/hud/popupframe/largeframe/hud_nineframe02.png"},
                  {"horiBottom", "assets/gfx/hud/popupframe/largeframe/hud_nineframe07.png"}}}};
    pellux::components::create(box);
    name_ = leftAnchored(card_parts::label(view, historyPlace("name"), "cardLevel",
                              shadowed({{"txt", qvlib::utils::valueText(member(enemy, "name"))}, {"fontSize", 14}})));
    // A record without a time counts as 0 before the conversion.
    const double time = qvlib::numberOr(member(data, "time"), 0);
    const HistoryRow row = historyRowOf(data, server::ServerInterface::getInstance().convertServerToLocalTime(time));
    WidgetOptions icon;
    icon.parent = view;
    icon.data = {{"layout", historyPlace("attackerIcon")}, {"img", row.icon}};
    icon_ = factory::uifactory2::createImage(icon);
    result_ = leftAnchored(card_parts::label(view, historyPlace("resultLabelData"), "defaultBold",
                                shadowed({{"txt", _T(row.result)}, {"fontSize", 20}, {"txtColor", row.color}})));
    date_ = leftAnchored(card_parts::label(view, historyPlace("dateLabelData"), "defaultBold", shadowed({{"txt", row.date}, {"fontSize", 16}})));
    time_ = leftAnchored(card_parts::label(view, historyPlace("timeLabelData"), "defaultBold", shadowed({{"txt", row.time}, {"fontSize", 16}})));
    buildCard(view);
    buildButtons(view);
}

void CompPvpHistoryEntry::buildCard(const platform::display::GroupPtr& view) {
    const std::string thumb = cardTemplate_.is_null() ? "" : game::CardManager::getThumbImageOfCard(cardTemplate_);
    // Forgetting a template that has no picture makes `openCard` return at once, so the question
    // mark does not open a viewer.
    if (thumb.empty()) cardTemplate_ = Value();
    const auto card = button(view, {{"layout", historyPlace("characterImageContainer")},
                                    {"borderImg", thumb.empty() ? questionThumb : thumb},
                                    {"fillImg", ""},
                                    {"pressedScale", 1},
                                    {"transitionDisabled", true}});
    if (!card) return;
    card_ = card;
    // Fits the thumbnail to the fixed card size, each axis on its own: a picture twice as wide as
    // `cardWidth` gets an `xScale` of 0.5. The size checks prevent a division by zero.
    if (const auto shown = card->getViewObject(); shown && shown->contentWidth() > 0 && shown->contentHeight() > 0) {
        shown->xScale = cardWidth / shown->contentWidth();
        shown->yScale = cardHeight / shown->contentHeight();
    }
    card->setCallback([weak = self_](WidgetOptions&) {
        if (const auto self = weak.lock()) self->openCard();
    });
}

// The two events carry different data: the info button sends only the opponent's part of the
// record as `enemyInfo`, the watch button the whole record as `data`.
void CompPvpHistoryEntry::buildButtons(const platform::display::GroupPtr& view) {
    info_ = button(view, {{"layout", historyPlace("infoButton")},
                          {"borderImg", "assets/gfx/hud/commons/hud_smallbutton_frame.png"},
                          {"fillImg", "assets/gfx/hud/commons/hud_smallbutton_fill.png"},
                          {"activeIcn", "assets/gfx/hud/icons/info_icon.png"},
                          {"beganSound", "ui_button_circular"}});
    watch_ = button(view, {{"layout", historyPlace("attackButton")},
                           {"borderImg", "assets/gfx/hud/commons/button_default_frame.png"},
                           {"fillImg", "assets/gfx/hud/commons/button_default_fill.png"},
                           {"activeIcn", "assets/gfx/hud/icons/hud_eyebutton01.png"},
                           {"beganSound", "ui_button_attack"}});
    // Shrinks only the eye icon and leaves the button's frame and fill at full size. Without a
    // button or icon the step is skipped.
    if (const auto watch = watch_.lock())
        if (const auto shown = watch->button())
            if (const auto eye = shown->renderer.get("activeIcn")) {
                eye->xScale *= watchIconScale;
                eye->yScale *= watchIconScale;
            }
    // The handlers hold the entry weakly: the view owns both the entry and the buttons, and a
    // strong pointer would keep the entry alive through its own button.
    const std::weak_ptr<CompPvpHistoryEntry> weak = self_;
    if (const auto shown = info_.lock())
        shown->setCallback([weak](WidgetOptions&) {
            if (const auto self = weak.lock())
                self->emit(showInfoEvent, {{"name", showInfoEvent}, {"enemyInfo", member(self->params_.data, "enemy")}});
        });
    if (const auto shown = watch_.lock())
        shown->setCallback([weak](WidgetOptions&) {
            if (const auto self = weak.lock()) self->emit(watchEvent, {{"name", watchEvent}, {"data", self->params_.data}});
        });
}

void CompPvpHistoryEntry::openCard() {
    if (cardTemplate_.is_null()) return;
    // Closes a viewer that is still open, so that `viewer_` can take the new one without losing
    // track of the old.
    exit();
    const auto thumbnail = card_.lock();
    // The viewer is given the thumbnail as its source, or null if the thumbnail is gone.
    const ViewerAnchor source(thumbnail ? thumbnail->getViewObject() : nullptr);
    viewer_ = openTemplateViewer(cardTemplate_, source, [weak = self_] {
        if (const auto self = weak.lock()) self->exit();
    });
}

// Only closes the viewer and leaves the row intact, so it can run repeatedly: before a new viewer
// opens, when the viewer reports back, and when no viewer is open.
void CompPvpHistoryEntry::exit() {
    if (const auto open = viewer_.lock()) util::safeRemoveObject(open->getViewObject());
    viewer_.reset();
}

}  // namespace ui::components::pvp
