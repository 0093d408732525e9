/*
 * Shows how a card changes on level-up: its picture, a title and rows that set old values against
 * new ones. build creates the parts, the title, rows and tap hint still hidden. enter stores both
 * cards, scales picture and rows, fills in the texts and starts step, where the end of each tween
 * starts the next stage. The chain ends in showTapHelper and a pulse that repeats until exit
 * cancels it. A tap on the card emits "cardClicked"; what follows is up to the listener.
 */
#include "ui/components/comp_levelup_card.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "pellux-ui-lib/renderer/shadowedlabelrenderer.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/shapes.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/utils/valuetext.h"
#include "qvlib/valuefields.h"
#include "server/remoteassetmanager.h"
#include "ui/components/card_decoration.h"
#include "util/gfxutil.h"
#include "util/util.h"

namespace ui::components {

namespace {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;
using platform::transition::Property;

// Fixed data of one row; the name doubles as the stem of its layout ids.
struct RowSpec {
    const char* name;  // "level" → "levelupCard.levelGrp", "levelupCard.levelIcon", ...
    const char* icon;
    const char* toStyle;
};

// Indexed by Row in buildRow, so the order here has to match that enum.
constexpr RowSpec rowSpecs[] = {
    {"level", "assets/gfx/hud/icons/hud_experienceicon01.png", "cardLevelLeft"},
    {"attack", "assets/gfx/hud/icons/hud_fighticon02.png", "cardAttackRight"},
    {"hp", "assets/gfx/hud/icons/hud_healthicon01.png", "cardHealth"},
    {"skill", "assets/gfx/hud/icons/hud_specialskill01.png", "cardSkillLeft"},
};

std::string capitalised(std::string text) {
    // The cast matters: toupper is undefined for negative values, which a plain char can hold.
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// An empty part keeps the name as it is, so "hp" gives "levelupCard.hp" and the caller appends
// "Grp", "Icon" or "Arrow". With the part "from" the name is capitalised: "levelupCard.fromHp".
std::string layoutId(const RowSpec& spec, const std::string& part) {
    return std::string("levelupCard.") + (part.empty() ? spec.name : part + capitalised(spec.name));
}

std::shared_ptr<WidgetOptions> optionsIn(const platform::display::GroupPtr& parent, Value data) {
    auto options = std::make_shared<WidgetOptions>();
    options->parent = parent;
    options->data = std::move(data);
    return options;
}

WidgetPtr shadowedLabel(const platform::display::GroupPtr& parent, const std::string& layout, const std::string& style,
                        double size, const std::string& text) {
    auto options = optionsIn(parent, {{"layout", layout}, {"style", style}, {"fontSize", size}, {"txt", text}});
    options->renderer = &pellux::renderer::shadowedlabelrenderer;
    return pellux::widgets::Ui::createLabel(options);
}

// Returns a reference into the card, valid as long as the card is. The static null covers cards
// without abilities, so the reference never points at a dead temporary.
const Value& lastAbility(const Value& card) {
    static const Value none;
    const Value& abilities = qvlib::member(card, "ability");
    return abilities.is_array() && !abilities.empty() ? abilities.back() : none;
}

// Text passes through unchanged, and anything that is neither number nor text becomes an empty
// string.
std::string numberText(const Value& value) {
    return value.is_number() ? qvlib::utils::valueText(value) : (value.is_string() ? value.get<std::string>() : std::string());
}

platform::transition::Params transitionTo(double ms, std::vector<std::pair<Property, double>> to,
                                   std::function<void()> onComplete = nullptr) {
    platform::transition::Params params;
    params.time = ms;
    params.to = std::move(to);
    params.onComplete = std::move(onComplete);
    return params;
}

}  // namespace

// Text for the skill row, taken from the last ability. A strength that is present wins; otherwise
// the bonus is read as a fraction and shown as a percentage, so 0.25 or "0.25" gives "25%". No
// result means there is no skill to show, and updateLabels and step then leave the row out.
std::optional<std::string> CompLevelupCard::skillText(const Value& card) {
    const Value& ability = lastAbility(card);
    if (const Value& strength = qvlib::member(ability, "strength"); !strength.is_null()) return numberText(strength);
    const Value& bonus = qvlib::member(ability, "strengthBonusPercent");
    std::optional<double> fraction = qvlib::numberField(ability, "strengthBonusPercent");
    if (!fraction && bonus.is_string()) {
        try {
            // stod throws on text that does not start with a number and on values out of range;
            // both end up as no bonus.
            fraction = std::stod(bonus.get<std::string>());
        } catch (const std::exception&) {
            fraction.reset();
        }
    }
    if (!fraction) return std::nullopt;
    char text[40];
    // 14 significant digits hide binary rounding: 0.07 * 100 is slightly above 7 and still prints
    // as "7%", while 0.125 prints as "12.5%". The longest such number has just over 20 characters,
    // so the buffer is large enough.
    std::snprintf(text, sizeof text, "%.14g%%", *fraction * 100);
    return std::string(text);
}

std::shared_ptr<CompLevelupCard> CompLevelupCard::create(const Options& options) {
    const auto view = card_parts::container(options.parent, options.layout);
    if (!view) return nullptr;
    auto component = std::shared_ptr<CompLevelupCard>(new CompLevelupCard());
    // self_ has to be set before build, which passes it on to destroyOnRemoval. build also relies
    // on the view being there, which the check above ensures.
    component->self_ = component;
    component->view_ = view;
    auto handle = view->own(std::move(component));
    handle->build();
    return handle;
}

void CompLevelupCard::build() {
    const auto view = getViewObject();
    lifetime_.bindTo(*view);
    util::destroyOnRemoval(*view, self_.lock());
    auto button = optionsIn(view, {{"layout", "default.center"},
                                   {"eventid", "comp_card_levelup_continue_button"},
                                   {"beganSound", "ui_button_card_close"},
                                   {"noAnim", true},
                                   {"ret", true}});
    button->cb = lifetime_.guard([this](WidgetOptions&) { emit("cardClicked", {{"name", "cardClicked"}}); });
    cardButton_ = pellux::widgets::Ui::createButton(button);
    title_ = shadowedLabel(view, "levelupCard.levelUp", "defaultBold", 34, _T("Level up!!"));
    if (title_) {
        // The title starts invisible and tiny; stage 1 of step fades and grows it to full size.
        title_->alpha = 0;
        title_->xScale = title_->yScale = 0.01;
    }
    for (int which = level; which < rowCount; ++which) buildRow(static_cast<Row>(which));
    tapLabel_ = shadowedLabel(view, "levelupCard.tapLabel", "defaultRight", 14, _T("Tap to continue"));
    if (tapLabel_) tapLabel_->alpha = 0;
    fingerBg_ = card_parts::container(view, "levelupCard.fingerBg", std::string(fingerBgImage));
    finger_ = card_parts::container(view, "levelupCard.fingerFg", std::string(fingerImage));
    for (const auto& part : {fingerBg_, finger_}) {
        if (!part) continue;
        part->xScale = part->yScale = fingerScale;
        part->alpha = 0;
        // Besides hiding the hint, this flag tells showTapHelper that it has not run yet.
        part->isVisible = false;
    }
}

// If the group cannot be made, the row's parts stay null; enter and step then pass over the row.
void CompLevelupCard::buildRow(Row which) {
    const RowSpec& spec = rowSpecs[which];
    RowParts& row = rows_[which];
    row.group = card_parts::container(getViewObject(), layoutId(spec, "") + "Grp");
    if (!row.group) return;
    const double width = util::gfxutil::getRealScreenWidth();
    // The strip is centred on the group's origin: on a screen 480 wide it runs from -240 to 240.
    const auto background = platform::display::newRect(row.group.get(), -width / 2, -rowHeight / 2, width, rowHeight);
    const Value colour = card_parts::paletteColor("lightBlack");
    // The palette holds channels from 0 to 255 and the fill takes 0 to 1. A missing colour channel
    // counts as 0 and a missing alpha as 255, which is opaque.
    background->setFillColor(static_cast<float>(qvlib::numberOr(qvlib::member(colour, "r"), 0) / 255),
                             static_cast<float>(qvlib::numberOr(qvlib::member(colour, "g"), 0) / 255),
                             static_cast<float>(qvlib::numberOr(qvlib::member(colour, "b"), 0) / 255),
                             static_cast<float>(qvlib::numberOr(qvlib::member(colour, "a"), 255) / 255));
    row.icon = card_parts::container(row.group, layoutId(spec, "") + "Icon", std::string(spec.icon));
    row.from = shadowedLabel(row.group, "levelupCard.from" + capitalised(spec.name), "defaultRightBold", 20, "99999");
    row.arrow = card_parts::container(row.group, layoutId(spec, "") + "Arrow", std::string(arrowImage));
    row.toIcon = card_parts::container(row.group, "levelupCard.to" + capitalised(spec.name) + "Arrow", std::string(spec.icon));
    row.to = shadowedLabel(row.group, "levelupCard.to" + capitalised(spec.name), spec.toStyle, 30, "99999");
    // Matches the text the two labels were created with, so rowTexts agrees with them before the
    // first update.
    row.fromText = row.toText = "99999";
}

// Records the text even if the label is missing, so rowTexts does not depend on the widgets.
void CompLevelupCard::updateLabel(RowParts& row, bool from, const std::string& text) {
    const auto& label = from ? row.from : row.to;
    (from ? row.fromText : row.toText) = text;
    if (!label) return;
    // x is saved around the update, so a text of another width leaves the label at the same x.
    const double x = label->x;
    WidgetOptions call;
    call.data = {{"txt", text}, {"txtAlign", from ? "right" : "left"}};
    label->update(call);
    label->x = x;
}

// Prepares and starts one presentation. The picture comes first because its width sets the scale
// of the rows, and the chain starts last, when texts and starting states are ready.
void CompLevelupCard::enter(const Value& oldCard, const Value& newCard) {
    old_ = oldCard;
    new_ = newCard;
    const double pictureWidth = showCard();
    // The row's own width, whatever scale an earlier presentation left it at.
    const auto& levelRow = rows_[level].group;
    // contentWidth includes the group's own scale, so dividing by it gives the unscaled width: 5.6
    // at a scale of 0.01 is 560. The check for 0 avoids a division by zero.
    const double rowWidth = levelRow && levelRow->xScale != 0 ? levelRow->contentWidth() / std::abs(levelRow->xScale) : 0;
    // Makes the rows 20 units narrower than the picture: a picture 300 wide and a row of 560 give
    // 280 / 560 = 0.5. Without a usable width the scale is 1. The level row is the one measured,
    // and the result applies to all rows.
    rowScale_ = rowWidth > 0 && pictureWidth > 20 ? (pictureWidth - 20) / rowWidth : 1;
    for (const RowParts& row : rows_) {
        if (!row.group) continue;
        row.group->xScale = row.group->yScale = 0.01;
        row.group->alpha = 0;
        row.group->isVisible = false;
    }
    updateLabels();
    // Follows updateLabels because the position depends on the width of the old value's text. With
    // the label at x -20 and 40 wide and an icon 24 wide, the icon goes to -20 - 40 - 12 = -72.
    for (const RowParts& row : rows_)
        if (row.icon && row.from) row.icon->x = row.from->x - row.from->contentWidth() - row.icon->contentWidth() / 2;
    step(0);
    qvlib::audio::AudioEngine::getInstance().playEffect("ui_card_levelup");
}

// Puts the new card's picture on the button, scales it to the screen and returns its width after
// scaling. A result of 0 means there was nothing to measure, and enter then uses a row scale of 1.
double CompLevelupCard::showCard() {
    image_ = qvlib::stringField(new_, "image");
    if (!cardButton_ || image_.empty()) return 0;
    WidgetOptions call;
    call.data = {{"img", image_}};
    cardButton_->update(call);
    // A remote picture still downloading is scaled by the box its name gives: until then the
    // button shows only a small loading placeholder, which the scale would blow up far past the
    // screen. A picture already in the cache is measured as it is drawn.
    auto& pictures = server::RemoteAssetManager::getInstance();
    // rfind with position 0 can match only at the start, so this asks whether the name begins with
    // one of the two prefixes.
    const bool isRemote = image_.rfind(server::RemoteAssetManager::getPrefix(), 0) == 0 ||
                          image_.rfind(server::RemoteAssetManager::getFbPrefix(), 0) == 0;
    auto remote = isRemote ? pictures.describe(image_) : std::nullopt;
    if (remote && pictures.fileExists(remote->fileName)) remote.reset();
    // Back to 1 before measuring, since the measured size would otherwise contain the scale of an
    // earlier picture.
    cardButton_->xScale = cardButton_->yScale = 1;
    const double width = remote ? remote->width : cardButton_->contentWidth();
    const double height = remote ? remote->height : cardButton_->contentHeight();
    if (width <= 0 || height <= 0) return 0;
    // The smaller ratio makes the picture fit both ways without distortion. If 400 by 300 is
    // allowed, a picture of 200 by 400 has ratios 2 and 0.75; 0.75 is used, and it is drawn 150 by
    // 300.
    const double scale = std::min(pictureShare * util::gfxutil::getRealScreenWidth() / width,
                                  pictureShare * util::gfxutil::getRealScreenHeight() / height);
    cardButton_->xScale = cardButton_->yScale = scale;
    return width * scale;
}

void CompLevelupCard::updateLabels() {
    // Read by the same index as the rows, so the names have to follow the order of Row from level
    // to health.
    const char* fields[] = {"level", "attack", "hp"};
    for (int which = level; which <= health; ++which) {
        updateLabel(rows_[which], true, numberText(qvlib::member(old_, fields[which])));
        updateLabel(rows_[which], false, numberText(qvlib::member(new_, fields[which])));
    }
    const auto from = skillText(old_);
    // If the old card has no skill text, the skill row keeps its previous texts; step does not
    // show it in that case. If just the new card lacks one, its side is blank.
    if (!from) return;
    updateLabel(rows_[skill], true, *from);
    updateLabel(rows_[skill], false, skillText(new_).value_or(""));
}

// The animation chain: the whole presentation, the title, then each row, then the tap hint.
void CompLevelupCard::step(int index) {
    // Stage 0 fades in the whole view, 1 the title, and from 2 on each stage shows the row with
    // index - 2, so index 4 is row 2. Past the last row the tap hint follows.
    const auto next = [this, index] { step(index + 1); };
    if (index == 0) {
        if (title_) title_->isVisible = true;
        const auto view = getViewObject();
        view->alpha = 0;
        // If no tween could be started, its completion will not come either, so the next stage is
        // called directly. Otherwise the chain would stop here.
        if (!lifetime_.to(view, transitionTo(stepMs, {{Property::alpha, 1}}, next))) next();
        return;
    }
    if (index == 1) {
        if (!lifetime_.to(title_, transitionTo(stepMs, {{Property::alpha, 1}, {Property::xScale, 1}, {Property::yScale, 1}}, next)))
            next();
        return;
    }
    const int which = index - 2;
    if (which >= rowCount) return showTapHelper();
    // The skill row is the last one, so without a skill the chain goes straight to the hint.
    if (which == skill && !skillText(old_)) return showTapHelper();
    const auto& group = rows_[which].group;
    if (!group) return next();
    group->isVisible = true;
    if (!lifetime_.to(group, transitionTo(stepMs, {{Property::alpha, 1}, {Property::xScale, rowScale_}, {Property::yScale, rowScale_}},
                                   next)))
        next();
}

// Runs once: the visible finger turns away a second call, which would otherwise start another
// pulse loop beside the first. Without both finger pictures there is no hint, and the tap label
// stays transparent.
void CompLevelupCard::showTapHelper() {
    if (!finger_ || !fingerBg_ || finger_->isVisible) return;
    finger_->isVisible = fingerBg_->isVisible = true;
    lifetime_.to(finger_, transitionTo(hintFadeMs, {{Property::alpha, 0.7}}));
    lifetime_.to(tapLabel_, transitionTo(hintFadeMs, {{Property::alpha, 1}}));
    // Of the three fades only this one has a follow-up, so the pulse starts a single time.
    lifetime_.to(fingerBg_, transitionTo(hintFadeMs, {{Property::alpha, 0.7}}, [this] { pulse(true); }));
    // The order of the two calls puts the finger in front of its background.
    fingerBg_->toFront();
    finger_->toFront();
}

// One half of the loop: out fades the label away and brings the finger to the pulse scale, the
// other half reverses both. The finger's tween carries the loop, calling pulse with the opposite
// direction when it ends.
void CompLevelupCard::pulse(bool out) {
    lifetime_.to(tapLabel_, transitionTo(pulseMs, {{Property::alpha, out ? 0.0 : 1.0}}));
    const double scale = out ? fingerPulseScale : fingerScale;
    lifetime_.to(finger_, transitionTo(pulseMs, {{Property::xScale, scale}, {Property::yScale, scale}}, [this, out] { pulse(!out); }));
}

void CompLevelupCard::exit() {
    // Also ends the pulse, which has no end of its own, and stops a step chain that is still under
    // way.
    lifetime_.cancelAll();
    old_ = Value();
    new_ = Value();
}

// Gives the recorded old and new text of a row, not what the widgets hold.
std::pair<std::string, std::string> CompLevelupCard::rowTexts(Row which) const {
    return {rows_[which].fromText, rows_[which].toText};
}

bool CompLevelupCard::isTapHintShown() const { return finger_ && finger_->isVisible; }

}  // namespace ui::components
