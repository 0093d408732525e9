/*
 * Lays out a promotion offer from a record: backdrop, headline, reward rows and two buttons. The
 * row geometry is computed first by rewardRows from a layout band and the number of rewards, then
 * addRewardRow creates one icon and one label for each row from template layout entries. Both
 * buttons share a single guarded handler that ends in answer, which runs the caller's close
 * callback.
 */
#include "ui/components/popups/comp_promotion_popup.h"

#include <algorithm>

#include "factory/uifactory2.h"
#include "game/rewardhelper.h"
#include "pellux-ui-lib/common/fonts.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/widgets/container.h"
#include "platform/display/stage.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "ui/components/popups/promo_backdrop.h"
#include "ui/layouts/layout_box.h"

namespace ui::components::popups {

namespace {

using pellux::widgets::WidgetOptions;

constexpr const char* group = "compPromotionPopup.";

using ui::layouts::centred;

// A field that is missing or not a number gives the fallback, so incomplete layouts and records
// still produce usable values.
double numberIn(const Value& record, const char* field, double fallback) {
    return qvlib::numberOr(qvlib::member(record, field), fallback);
}

Value entry(const char* name) { return pellux::layouts::LayoutManager::getInstance().getLayout(std::string(group) + name); }

// The template entry with the row's y and height (and, for the square icon, its width).
Value rowEntry(const char* name, const CompPromotionPopup::Row& row, bool square) {
    Value layout = entry(name);
    // An entry that is not an object could not take the fields set below, so an empty centred box
    // stands in for it.
    if (!layout.is_object()) layout = centred(0, 0, 0, 0);
    layout["y"] = row.y;
    layout["height"] = row.height;
    // Rows can be shorter than the template, so the icon's width follows the height to keep it
    // square.
    if (square) layout["width"] = row.height;
    return layout;
}

// "500 Money" unless the reward names its own title.
std::string rewardTitle(const Value& reward) {
    // A title of its own is shown untranslated and hides amount and type; otherwise the type is
    // translated and a missing amount counts as 1.
    if (const Value& title = qvlib::member(reward, "title"); title.is_string()) return title.get<std::string>();
    const double amount = numberIn(reward, "amount", 1);
    const Value& type = qvlib::member(reward, "type");
    return qvlib::logging::textForm(Value(amount)) + " " + (type.is_string() ? _T(type.get<std::string>()) : "");
}

}  // namespace

std::vector<CompPromotionPopup::Row> CompPromotionPopup::rewardRows(const Value& band, std::size_t count) {
    std::vector<Row> rows;
    // Leaves early because count - 1 would wrap around for an unsigned zero and the height would
    // be divided by zero.
    if (count == 0) return rows;
    const double gap = numberIn(band, "gapSize", 1);
    // There is one gap fewer than there are rows. A band 190 high with offsets of 4 and 4, a gap
    // of 1 and three rewards leaves 190 - 8 - 2 = 180.
    const double free = numberIn(band, "height", 0) - numberIn(band, "offsetTop", 1) - numberIn(band, "offsetBottom", 1) -
                        gap * static_cast<double>(count - 1);
    // Those 180 units give three rows of 60. A single reward would get 182 and is cut to 70, and a
    // band too small for its gaps gives 0 instead of a negative height.
    const double height = std::clamp(free / static_cast<double>(count), 0.0, maxRowHeight);
    // Steps back half the distance between the first and last centres: for three rows of 60 with a
    // gap of 1 around y = 0 that is 61, so the rows stand at -61, 0 and 61.
    const double first = numberIn(band, "y", 0) - (height + gap) * static_cast<double>(count - 1) / 2;
    for (std::size_t i = 0; i < count; ++i) rows.push_back({first + (height + gap) * static_cast<double>(i), height});
    return rows;
}

std::shared_ptr<CompPromotionPopup> CompPromotionPopup::create(const Options& options) {
    return controls::createOnContainer<CompPromotionPopup>(options);
}

void CompPromotionPopup::build(const Options& options) {
    closeCallback_ = options.closeCallback;
    const Value& record = options.record;
    const auto view = getViewObject();
    // Added first so that the headline, rows and buttons created afterwards lie over it.
    addPromoBackdrop(view, centred(0, -8, 290, 310), centred(0, -8, 300, 320));

    WidgetOptions headline;
    headline.parent = view;
    headline.data = {{"layout", std::string(group) + "headlineLbl"},
                     {"txt", qvlib::stringField(record, "headline")},
                     {"fontSize", 20},
                     {"fitText", true},
                     {"font", pellux::common::Fonts::getInstance().getBoldFont()}};
    factory::uifactory2::createLabel(headline);

    const Value& rewards = qvlib::member(record, "rewards");
    // A record without a rewards array still gives a working popup with headline and buttons.
    if (rewards.is_array()) {
        const auto rows = rewardRows(entry("rewardBoundaries"), rewards.size());
        for (std::size_t i = 0; i < rows.size(); ++i) addRewardRow(rewards[i], rows[i]);
    }

    // Guarded because the lambda captures this and is stored in button widgets, which could
    // outlast the popup.
    const auto answer = lifetime_.guard([this](WidgetOptions&) { this->answer(); });
    WidgetOptions okay;
    okay.parent = view;
    okay.data = {{"layout", std::string(group) + "okayBtn"}, {"txt", _T("Ok")}};
    okay_ = factory::uifactory2::createOvalButton(okay).get<widgets::DefaultButton>();
    WidgetOptions close;
    close.parent = view;
    close.data = {{"layout", std::string(group) + "cancelBtn"}};
    close_ = factory::uifactory2::createCloseButton(close).get<widgets::DefaultButton>();
    // The accessors lock weak pointers, so a button that was not created comes back null and is
    // skipped.
    for (const auto& button : {okayButton(), closeButton()})
        if (button) button->setCallback(answer);
}

void CompPromotionPopup::addRewardRow(const Value& reward, const Row& row) {
    const auto view = getViewObject();
    const Value& image = qvlib::member(reward, "img");
    // The reward's own picture wins; otherwise one is looked up from the reward, and the result
    // may be empty.
    const std::string icon = image.is_string() ? image.get<std::string>() : game::rewardhelper::getImageFromReward(reward);
    WidgetOptions iconOptions;
    iconOptions.parent = view;
    iconOptions.data = {{"layout", rowEntry("rewardIcons", row, true)}, {"img", icon}};
    // A null entry is stored for a reward without a picture, so icons_ and labels_ keep matching
    // indexes. Its title is still shown and a warning is logged.
    icons_.push_back(icon.empty() ? nullptr : factory::uifactory2::createImage(iconOptions));
    if (icon.empty()) qvlib::logging::getLogger("GAME").warn("A promotion reward without a picture", reward);
    WidgetOptions label;
    label.parent = view;
    label.data = {{"layout", rowEntry("rewardLabel", row, false)},
                  {"txt", rewardTitle(reward)},
                  {"fontSize", 18},
                  {"fitText", true},
                  {"txtAlign", "left"},
                  {"font", pellux::common::Fonts::getInstance().getBoldFont()}};
    labels_.push_back(factory::uifactory2::createLabel(label));
}

void CompPromotionPopup::answer() {
    // Calls through a copy, since the callback is expected to remove the popup that holds
    // closeCallback_.
    if (const auto callback = closeCallback_) callback();
}

}  // namespace ui::components::popups
