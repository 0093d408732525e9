/*
 * Builds the strip from layouts named under one of two prefixes and shows card values in it,
 * either at once or as a timed count. The public setters all end in show(), which writes plain
 * text through showText() or fills a sequence that tick() plays back one value per timer call.
 * labels_ holds the state of each item: its widgets, the last text, the running timer and the rest
 * of the count. create() has to run build() before a setter can have an effect, because build()
 * makes the labels and sets the flags that let mana, level and evolution through. The skill label
 * and icon come later, with the first card that needs them.
 */
#include "ui/components/comp_card_stats.h"

#include <cmath>
#include <cstdlib>
#include <functional>

#include "game/cardmanager.h"
#include "pellux-ui-lib/common/styles.h"
#include "qvlib/utils/valuetext.h"
#include "qvlib/valuefields.h"

namespace ui::components {

namespace {

using pellux::widgets::WidgetPtr;

const Value& orange() {
    static const Value color = {{"r", 255}, {"g", 120}, {"b", 0}, {"a", 255}};
    return color;
}

// A number, or a text that reads as one wholly.
std::optional<double> asNumber(const Value& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it can't use, so the end pointer has to reach the end of
    // the text: "12" gives 12, while "12a" stops before the a and counts as text.
    if (end != text.c_str() + text.size()) return std::nullopt;
    return number;
}

// A text that reads as a number is formatted like that number, so "07" and 7 give the same label.
// Other text is shown unchanged.
std::string textFor(const Value& value) {
    if (const auto number = asNumber(value)) return qvlib::utils::numberText(*number);
    return value.is_string() ? value.get<std::string>() : qvlib::utils::valueText(value);
}

// Null when the style is unknown or has no txtColor. show() stores the result, and a null makes it
// look again at the next count.
Value styleColor(const std::string& style) {
    const Value& styles = pellux::common::Styles::getInstance().styles();
    const auto it = styles.find(style);
    return it != styles.end() && it->is_object() ? it->value("txtColor", Value()) : Value();
}

}  // namespace

// Walks in equal whole steps and lands exactly on the target. From 0 to 100 the 17 steps are
// round(5.88) = 6 each: 6, 12, up to 96, then 102 is cut to 100. Equal ends give an empty list.
std::vector<double> CompCardStats::countSequence(double from, double to, bool slow) {
    std::vector<double> values;
    if (to == from) return values;
    const double difference = to - from;
    int count = slow ? slowSteps : steps;
    // A short way takes one tick per whole unit: from 10 to 7 there are 3 ticks, 9, 8, 7.
    if (std::abs(difference) < count) count = static_cast<int>(std::abs(difference));
    // A difference below 1 truncates to 0 ticks, which would divide by zero below. One tick goes
    // straight to the target.
    if (count < 1) count = 1;
    const double step = std::floor(difference / count + 0.5);
    double value = from;
    for (int tick = 1; tick <= count; ++tick) {
        value = std::trunc(value + step);
        // A step that was rounded up arrives early: from 0 to 26 it is 2, so tick 13 reaches 26
        // and the remaining ticks stay there.
        if ((difference > 0 && value > to) || (difference < 0 && value < to)) value = to;
        // A step that was rounded down falls short: from 0 to 25 it is 1, so tick 16 shows 16 and
        // the last one jumps to 25.
        if (tick == count) value = to;
        values.push_back(value);
    }
    return values;
}

std::shared_ptr<CompCardStats> CompCardStats::create(const Options& options) {
    const std::string prefix = options.enemyMode ? "card_stats_enemy." : "card_stats.";
    const auto view = card_parts::container(options.parent, prefix + "statsArea");
    if (!view) return nullptr;
    auto strip = std::make_shared<CompCardStats>();
    strip->view_ = view;
    strip->prefix_ = prefix;
    strip->lifetime_.bindTo(*view);
    // The view takes over ownership and strip is empty after the move, so the code goes on with
    // the returned handle.
    const auto handle = view->own(std::move(strip));
    handle->build(options);
    // The hook sits on the view that owns the strip. A strong pointer in it would close an
    // ownership cycle, so it locks a weak one.
    view->addRemovalHook([weak = std::weak_ptr(handle)] {
        if (const auto self = weak.lock()) self->exit();
    });
    return handle;
}

void CompCardStats::build(const Options& options) {
    const auto view = view_.lock();
    offset_ = options.enemyMode ? -offset : offset;
    withXpBar_ = options.xpBar;
    levelShown_ = options.showLevel;
    evolveShown_ = options.showEvolve;
    // Mana gives way to the other two: showMana together with showLevel leaves manaShown_ false,
    // and setMana() then does nothing.
    manaShown_ = options.showMana && !levelShown_ && !evolveShown_;

    const double width = card_parts::layoutSize(layout("grayLayer")).width;
    const auto background = card_parts::container(
        view, layout("cardsOverlay"),
        std::string(withXpBar_ ? "assets/gfx/hud/cardframe/cardstatsoverlay.png"
                               : "assets/gfx/hud/cardframe/cardstatsoverlay_small.png"));
    if (const auto image = background ? background->renderer.get("img") : nullptr) {
        // The picture hangs from its top edge for an enemy and stands on its bottom edge
        // otherwise, so scaling leaves that edge in place.
        image->setReferencePoint(options.enemyMode ? platform::display::ReferencePoint::TopCenter
                                                   : platform::display::ReferencePoint::BottomCenter);
        image->x = image->y = 0;
        // One factor for both axes keeps the proportions. A picture without a width keeps its
        // scale, as the division would fail.
        if (image->width() > 0) image->xScale = image->yScale = width / image->width();
        // The enemy strip uses the same picture upside down. The half turn swings it to the other
        // side of its top edge, and adding its height, read after scaling, brings it back.
        if (options.enemyMode) {
            image->rotation = 180;
            image->y += image->contentHeight();
        }
    }

    // Attack and health are made in every case, the others by flag. The skill label is left to
    // setSkill().
    addItem(Item::attack, "attack", "cardAttack", "assets/gfx/hud/icons/hud_fighticon02.png");
    addItem(Item::health, "health", "cardHealth", "assets/gfx/hud/icons/hud_healthicon01.png");
    if (manaShown_) addItem(Item::mana, "mana", "cardMana", "assets/gfx/hud/icons/hud_manaicon01.png");
    if (levelShown_) addItem(Item::level, "level", "cardLevel", "assets/gfx/hud/icons/hud_experienceicon01.png");
    if (evolveShown_) addItem(Item::evolve, "evolve", "cardEvolveRight", "assets/gfx/hud/icons/hud_evolution.png");

    if (withXpBar_) {
        // The range stays 0 to 0 until update() gets one for the card.
        pellux::widgets::WidgetOptions bar;
        bar.parent = view;
        bar.data = {{"layout", layout("xpBar")},
                    {"img", "assets/gfx/hud/progressbar/hud_progressbarviolet03.png"},
                    {"leftImg", "assets/gfx/hud/progressbar/hud_progressbar_3sliceleft.png"},
                    {"rightImg", "assets/gfx/hud/progressbar/hud_progressbar_3sliceright.png"},
                    {"current", 0},
                    {"min", 0},
                    {"max", 0},
                    {"fontSize", 12}};
        if (const auto made = CompProgressBar::create(bar)) {
            made->setAlphaHelper(view);
            const auto barView = made->getViewObject();
            barView->xScale = 0.85;
            barView->yScale = 0.7;
            made->setLabelVisible(true);
            const Value yellow = card_parts::paletteColor("yellow");
            made->setTextColor({qvlib::numberField(yellow, "r").value_or(0), qvlib::numberField(yellow, "g").value_or(0),
                                qvlib::numberField(yellow, "b").value_or(0)});
            xpBar_ = made;
        }
        card_parts::container(view, layout("xpIcon"), std::string("assets/gfx/hud/icons/hud_experienceicon01.png"), 0.6);
    } else {
        // An item that was not added gives null here, and moveByOffset() passes over it.
        for (const Item item : {Item::attack, Item::health, Item::mana, Item::level}) {
            moveByOffset(labelOf(item));
            moveByOffset(iconOf(item));
        }
    }
}

// Both layout names derive from the item's name: "attack" under "card_stats." gives
// "card_stats.attackText" and "card_stats.attackIcon".
void CompCardStats::addItem(Item item, const std::string& name, const std::string& style, const std::string& icon,
                            double scale) {
    const auto view = view_.lock();
    Label& entry = labels_[item];
    entry.style = style;
    entry.label = card_parts::label(view, layout(name + "Text"), style);
    entry.icon = card_parts::container(view, layout(name + "Icon"), icon, scale);
}

// Moves only strips without an XP bar. The skill label and icon, made after build(), go through
// here too and so line up with the rest.
void CompCardStats::moveByOffset(const WidgetPtr& widget) const {
    if (widget && !withXpBar_) widget->y += offset_;
}

WidgetPtr CompCardStats::labelOf(Item item) const {
    const auto it = labels_.find(item);
    return it == labels_.end() ? nullptr : it->second.label.lock();
}

WidgetPtr CompCardStats::iconOf(Item item) const {
    const auto it = labels_.find(item);
    return it == labels_.end() ? nullptr : it->second.icon.lock();
}

// No value when the item was not made or its label is gone; an empty text when nothing was written
// yet.
std::optional<std::string> CompCardStats::textOf(Item item) const {
    const auto it = labels_.find(item);
    if (it == labels_.end() || it->second.label.expired()) return std::nullopt;
    return it->second.text;
}

Value CompCardStats::colorOf(Item item) const {
    const auto it = labels_.find(item);
    return it == labels_.end() ? Value() : it->second.shownColor;
}

void CompCardStats::setAtack(const Value& value, bool animated, bool slow) { show(Item::attack, value, animated, slow); }
void CompCardStats::setHp(const Value& value, bool animated, bool slow) { show(Item::health, value, animated, slow); }

void CompCardStats::setMana(const Value& value, bool animated, bool slow) {
    if (manaShown_) show(Item::mana, value, animated, slow);
}

void CompCardStats::setLevel(const Value& value, bool animated) {
    if (levelShown_) show(Item::level, value, animated, false);
}

void CompCardStats::setEvolve(const Value& value, bool animated) {
    if (evolveShown_) show(Item::evolve, value, animated, false);
}

void CompCardStats::setSkill(const Value& value, bool animated, bool slow) {
    if (value.is_null() || skillStrength_.is_null()) return;
    // Tests the label and not the map entry, since buildSkillIcon() may already have made the
    // entry with just an icon.
    if (!labelOf(Item::skill)) {
        Label& entry = labels_[Item::skill];
        entry.style = "cardSkillRight";
        entry.label = card_parts::label(view_.lock(), layout("skillText"), entry.style);
        moveByOffset(entry.label.lock());
    }
    show(Item::skill, value, animated, slow);
}

void CompCardStats::show(Item item, const Value& value, bool animated, bool slow) {
    const auto it = labels_.find(item);
    if (value.is_null() || it == labels_.end() || it->second.label.expired()) return;
    Label& entry = it->second;
    // The old count has to stop first, or its ticks would overwrite the new value. entry.text
    // holds what is on screen, so a count from 10 to 20 stopped at 14 goes on from 14.
    lifetime_.cancel(entry.timer);
    entry.timer = 0;
    const auto from = asNumber(entry.text);
    const auto to = asNumber(value);
    // The first value of a label is written directly even when animated, because the empty text
    // before it is no number to count from.
    if (!animated || !from || !to) {
        showText(entry, textFor(value));
        return;
    }
    entry.sequence = countSequence(*from, *to, slow);
    entry.next = 0;
    // Both ends are equal, so the label already shows the value and no timer is needed.
    if (entry.sequence.empty()) return;
    if (entry.color.is_null()) entry.color = styleColor(entry.style);
    // The timer repeats once per value in the sequence and so ends with the target on the label.
    entry.timer = lifetime_.performWithDelay(slow ? slowTickMs : tickMs, std::bind_front(&CompCardStats::tick, this, item),
                                             static_cast<int>(entry.sequence.size()));
}

void CompCardStats::tick(Item item) {
    Label& entry = labels_[item];
    if (entry.next >= entry.sequence.size()) return;
    const double value = entry.sequence[entry.next++];
    // The colour follows the value on screen, not the target: from 3 to -2 the ticks 2 and 1 keep
    // the style's colour, and 0, -1 and -2 are orange.
    entry.shownColor = value > 0 ? entry.color : orange();
    card_parts::setTextColor(entry.label.lock(), entry.shownColor);
    showText(entry, qvlib::utils::numberText(value));
}

void CompCardStats::showText(Label& entry, const std::string& text) {
    // Kept in step with the label, because show() reads the start of the next count from here.
    entry.text = text;
    card_parts::setText(entry.label.lock(), text);
}

// Runs on every update but makes the icon once. The picture depends on that card's ability count:
// 1 takes the first, 2 or more the second.
void CompCardStats::buildSkillIcon(const Value& card) {
    if (iconOf(Item::skill) || !game::CardManager::hasAbility(card)) return;
    Label& entry = labels_[Item::skill];
    if (entry.style.empty()) entry.style = "cardSkillRight";
    entry.icon = card_parts::container(view_.lock(), layout("skillIcon"),
                                       std::string(game::CardManager::getSpecialAbilityCount(card) > 1
                                                       ? "assets/gfx/hud/icons/hud_specialskill02.png"
                                                       : "assets/gfx/hud/icons/hud_specialskill01.png"),
                                       0.5);
    moveByOffset(entry.icon.lock());
}

void CompCardStats::update(CardParams& params) {
    const bool animated = params.animatedLabel.value_or(false);
    const bool slow = params.slowAnimatedLabel.value_or(false);
    if (!params.cardData) return;
    const Value& card = *params.cardData;
    auto& cards = game::CardManager::getInstance();
    // Fields the card lacks leave their labels as they are, so partial card data can be passed in.
    if (card.contains("attack")) setAtack(card["attack"], animated, slow);
    if (card.contains("hp")) setHp(card["hp"], animated, slow);
    if (card.contains("manaCost") && manaShown_) setMana(card["manaCost"], animated, slow);
    if (levelShown_ && card.contains("level")) setLevel(card["level"]);
    if (evolveShown_ && card.contains("evolutionLevel")) {
        std::string stage = qvlib::stringField(card, "evolutionLevel");
        // Drops the prefix, so "ES3" becomes "3" and the label shows just the stage number.
        if (stage.rfind("ES", 0) == 0) stage.erase(0, 2);
        setEvolve(stage);
    }
    // Owned cards answer for themselves, even with none; others through the card manager; else
    // the last card's strength stays.
    if (cards.hasCardOperations(params.cardData)) {
        skillStrength_ = game::CardManager::getAbilityStrength(card);
    } else if (const Value strength = game::CardManager::getAbilityStrength(card); !strength.is_null()) {
        skillStrength_ = strength;
    }
    if (!skillStrength_.is_null()) setSkill(skillStrength_, animated, slow);
    buildSkillIcon(card);

    // Worked out even without an XP bar, since levelTextShown() hands it out as well.
    levelText_ = card_parts::levelText(card, cards.getCardMaxLevel(card.value("id", Value())));
    if (const auto bar = xpBar()) {
        bar->setCustomText(levelText_);
        if (const auto range = card_parts::xpRange(card, cards.getCardMaxLevel(card.value("id", Value()))))
            bar->update({{"min", range->min}, {"max", range->max}, {"current", range->current}});
    }
}

void CompCardStats::enter() {
    if (const auto bar = xpBar()) bar->enter();
}

void CompCardStats::exit() {
    if (const auto bar = xpBar()) bar->exit();
    lifetime_.cancelAll();
    // The timers are gone, so their ids are cleared too and the next show() has no old id to
    // cancel.
    for (auto& [item, entry] : labels_) entry.timer = 0;
}

}  // namespace ui::components
