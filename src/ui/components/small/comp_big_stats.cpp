/*
 * Makes the panel's four bars and feeds them from stored records. `create` builds the view, the
 * background and the bars, hands the panel over to the view and then calls `show`; `update` merges
 * the given values into `records_` and `level_` and calls `show` too, so the bars are set from the
 * stored state in one place. The enum `Bar`, `looks`, `bars_` and `records_` share one index
 * order, which has to stay the same in all four.
 */
#include "ui/components/small/comp_big_stats.h"

#include <string>

#include "factory/uifactory2.h"
#include "pellux-ui-lib/common/fonts.h"
#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/widgets/container.h"
#include "qvlib/loca/localizationmanager.h"
#include "util/util.h"

namespace ui::components::small {

namespace {

using pellux::widgets::WidgetOptions;

struct BarLook {
    const char* layout;
    const char* colour;
    const char* text;
};
// In the order of `CompBigStats::Bar`; the experience text is rebuilt from the level.
constexpr BarLook looks[] = {
    {"compBigStats.xpBar", "xp", ""},
    {"compBigStats.staminaBar", "stamina", "#value#/#max#"},
    {"compBigStats.manaBar", "mana", "#value#/#max#"},
    {"compBigStats.healthBar", "health", "#max#"},
};

// There is no range check: a current of 40 and a maximum of 100 merged into the initial 0 to 1
// record give 40 in 0 to 100, while a current of 40 alone stands against the maximum of 1.
void merge(CompProgressBarV2::Record& record, const CompBigStats::Range& given) {
    if (given.current) record.current = *given.current;
    if (given.min) record.min = *given.min;
    if (given.max) record.max = *given.max;
}

// The cast drops the fraction, so 7.9 reads as 7; `std::to_string` on the double itself would give
// "7.900000".
std::string levelText(double level) { return _T("Level") + " " + std::to_string(static_cast<long long>(level)); }

}  // namespace

std::shared_ptr<CompBigStats> CompBigStats::create(const Create& create) {
    auto holder = std::make_shared<WidgetOptions>();
    holder->data = {{"layout", create.layout}};
    holder->parent = create.parent;
    const auto view = pellux::widgets::createContainer(holder);
    if (!view) return nullptr;
    auto panel = std::make_shared<CompBigStats>();
    panel->view_ = view;
    WidgetOptions background;
    background.parent = view;
    background.data = {{"layout", "compBigStats.statsBg"}, {"img", backgroundImage}};
    factory::uifactory2::createImage(background);
    const Value colours = pellux::common::Styles::getInstance().colors();
    const std::string bold = pellux::common::Fonts::getInstance().getBoldFont();
    for (int i = 0; i < 4; ++i) {
        WidgetOptions options;
        options.parent = view;
        options.data = {{"layout", looks[i].layout},          {"barColor", colours.value(looks[i].colour, Value())},
                        {"txtStyle", "staminaBar"},           {"font", bold},
                        {"txtTemplate", looks[i].text},       {"min", 0},
                        {"max", 1},                           {"current", 1}};
        panel->bars_[i] = CompProgressBarV2::create(options);
    }
    // The move leaves `panel` empty, so from here on only `handle` may be used.
    const auto handle = view->own(std::move(panel));
    util::destroyOnRemoval(*view, handle);
    handle->show();
    return handle;
}

void CompBigStats::update(const Values& values) {
    if (values.level) level_ = *values.level;
    merge(records_[xp], values.xp);
    merge(records_[stamina], values.stamina);
    merge(records_[mana], values.mana);
    merge(records_[health], values.health);
    show();
}

void CompBigStats::show() {
    for (int i = 0; i < 4; ++i) {
        const auto shown = bars_[i].lock();
        // A bar that was not made or is already gone is skipped; its record is kept all the same.
        if (!shown) continue;
        Value params = {{"min", records_[i].min}, {"max", records_[i].max}, {"current", records_[i].current},
                        {"withTransition", false}};
        if (i == xp) params["txtTemplate"] = levelText(level_);
        shown->update(params);
    }
}

void CompBigStats::enter() {
    // A second call in a row must not reach the bars again; `exit` mirrors this.
    if (entered_) return;
    entered_ = true;
    for (const auto& weak : bars_)
        if (const auto shown = weak.lock()) shown->enter();
}

void CompBigStats::exit() {
    if (!entered_) return;
    entered_ = false;
    for (const auto& weak : bars_)
        if (const auto shown = weak.lock()) shown->exit();
}

}  // namespace ui::components::small
