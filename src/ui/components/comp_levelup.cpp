/*
 * Builds and runs the level-up panel. build fills the container with frame, labels, coin icon,
 * button, separators and attribute rows; enter then applies the initial data and starts listening
 * to the rows. A press in a row arrives in onCustom, which moves points between pointsLeft_ and
 * distributed_ and redraws through refreshButtons. proceed sends both out as an event, and
 * autoCount plays the remaining points in by timers and closes with a second event. Widgets are
 * held weakly and locked at each use, while exit stops the timers, the coin tweens and the
 * listening.
 */
#include "ui/components/comp_levelup.h"

#include <string>

#include "factory/uifactory2.h"
#include "game/rewardhelper.h"
#include "game/usermanager.h"
#include "pellux-ui-lib/renderer/shadowedlabelrenderer.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/transition/easing.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/utils/valuetext.h"
#include "qvlib/valuefields.h"
#include "ui/components/card_decoration.h"
#include "ui/components/comp_default_popup.h"
#include "ui/components/comp_ninesliced_imagesheet.h"
#include "util/util.h"

namespace ui::components {

namespace {

using pellux::widgets::Ui;
using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;
using platform::display::ReferencePoint;
using qvlib::utils::numberText;

// One picture serves both separators; buildSeparators stretches it to a different length for each.
constexpr const char* separator = "assets/gfx/hud/commons/seperator_small.png";

// A label with a shadow copy of its text; with an anchor, that edge stays where the layout put it.
WidgetPtr shadowedLabel(const WidgetPtr& parent, const char* layout, const char* style, std::optional<double> size,
                        std::optional<ReferencePoint> anchor, const std::string& text = "") {
    auto options = std::make_shared<WidgetOptions>();
    options->parent = parent;
    options->data = {{"layout", layout}, {"style", style}, {"txt", text}};
    // Without a size the fontSize key is left out altogether, rather than sent as zero.
    if (size) options->data["fontSize"] = *size;
    options->renderer = &pellux::renderer::shadowedlabelrenderer;
    const auto label = Ui::createLabel(options);
    if (label && anchor) {
        // x is read before the reference point changes and written back after, so the same x now
        // names the anchored edge. Text set later then grows away from that edge.
        const double x = label->x;
        label->setReferencePoint(*anchor);
        label->x = x;
    }
    return label;
}

// The right edge of a left-anchored label.
double endOf(const WidgetPtr& label) { return label ? label->x + label->contentWidth() : 0; }

}  // namespace

std::shared_ptr<CompLevelup> CompLevelup::create(const Options& options) {
    return controls::mountOnView<CompLevelup>(card_parts::container(options.parent, options.layout), options);
}

const char* CompLevelup::coinIcon(double sum) {
    // The bounds are exclusive: 499 gets the first picture, 500 and 999 the second, 1000 the
    // third.
    if (sum < 500) return "assets/gfx/hud/shop/shop_coins01.png";
    if (sum < 1000) return "assets/gfx/hud/shop/shop_coins03.png";
    return "assets/gfx/hud/shop/shop_coins04.png";
}

// Needs view_ to be set already. The order matters: box_ is stored before the helpers run, because
// they reach their parent through it, and the frame is created ahead of the labels and rows that
// belong in front of it.
void CompLevelup::build(const Options& options) {
    initData_ = options.initData;
    highlight_ = options.highlight;
    const auto view = view_.lock();

    auto boxOptions = std::make_shared<WidgetOptions>();
    boxOptions->parent = view;
    boxOptions->data = {{"layout", "default.center"}};
    const auto box = Ui::createContainer(boxOptions);
    // Without the box nothing else is built: rows_ stays empty and rowListener_ gets no handler,
    // which is why later code checks each row before using it.
    if (!box) return;
    // The offset is added to the position the layout gave, so 0 and 0 leave the box where the
    // layout puts it.
    box->x += options.x;
    box->y += options.y;
    box_ = box;

    WidgetOptions frame;
    frame.parent = box;
    frame.data = {{"layout", "default.center"},
                  {"width", options.width},
                  {"height", options.height}};
    // Merges the popup's frame pictures into the layout and size set above, so the panel shares
    // its frame with the default popup.
    frame.data.update(CompDefaultPopup::frameImages());
    CompNineslicedImagesheet::create(frame);

    WidgetOptions title;
    title.parent = box;
    title.data = {{"layout", "levelUp.title"},
                  {"style", "defaultCenterBoldLarge"},
                  {"fontSize", 28},
                  {"fitText", true},
                  {"txt", _T("Level up!!")}};
    factory::uifactory2::createLabel(title);

    buildLabels();
    // 1000 falls in the last range of coinIcon, so the largest picture stands here until
    // showRewards swaps in the one for the real sum.
    coinsIcon_ = card_parts::container(box, "levelUp.rewardCoinsImg", std::string(coinIcon(1000)));
    fitCoinIcon();
    buildProceed();
    buildSeparators(options);
    buildRows(options);
}

// pointsLabel_ and totalLabel_ start on the same layout entry and would overlap; placePointLabels
// at the end lines them up behind the caption. The coin sum is anchored on its right, so a longer
// number grows to the left.
void CompLevelup::buildLabels() {
    const auto box = box_.lock();
    reachedLevel_ = shadowedLabel(box, "levelUp.reachedLvlText", "defaultCenterBold", std::nullopt, std::nullopt);
    caption_ = shadowedLabel(box, "levelUp.assignLabel", "defaultBold", 16, ReferencePoint::CenterLeft, _T("points:"));
    pointsLabel_ = shadowedLabel(box, "levelUp.pointsLeft", "defaultBold", 16, ReferencePoint::CenterLeft);
    totalLabel_ = shadowedLabel(box, "levelUp.pointsLeft", "defaultBold", 16, ReferencePoint::CenterLeft);
    rewardsLabel_ = shadowedLabel(box, "levelUp.rewardsLabel", "defaultCenterBold", 16, std::nullopt, _T("Rewards"));
    coinsLabel_ = shadowedLabel(box, "levelUp.rewardCoinsLabel", "defaultCenterBold", 16, ReferencePoint::CenterRight);
    placePointLabels();
}

void CompLevelup::buildProceed() {
    WidgetOptions options;
    options.parent = box_.lock();
    options.data = {{"layout", "levelUp.autoLevelUpBtn"},
                    {"eventid", "comp_levelup_level_up_button"},
                    {"tutorialId", "button_level_up"},
                    {"borderImg", "assets/gfx/hud/commons/hud_bigbutton03_frame.png"},
                    {"fillImg", "assets/gfx/hud/commons/hud_bigbutton03_fill.png"},
                    {"lockImg", "assets/gfx/hud/commons/hud_bigbutton03_fill_inactive.png"},
                    {"pressedScale", 0.95},
                    {"txt", _T("Proceed")}};
    // The callback captures this, so it is wrapped by lifetime_ instead of being handed over bare.
    options.cb = lifetime_.guard([this](WidgetOptions&) { proceed(); });
    proceed_ = widgets::DefaultButton::create(options);
}

void CompLevelup::buildSeparators(const Options& options) {
    const auto box = box_.lock();
    const auto across = card_parts::container(box, "levelUp.slice", std::string(separator));
    // Keeps the picture's own height and leaves 5 units free on either side of a centred line: a
    // box 300 wide gets a line of 290.
    if (const auto image = across ? across->renderer.get("img") : nullptr) {
        image->setSize(options.width - 10, image->height());
    }
    // Turned by the layout; it reaches from the horizontal separator to the bottom of the box.
    const auto down = card_parts::container(box, "levelUp.vertiSlice", std::string(separator));
    if (const auto image = down ? down->renderer.get("img") : nullptr; image && across) {
        // Coordinates count from the centre of the box, so its bottom edge lies at half the
        // height. For a height of 320 and a horizontal line at -60, the length is 160 - (-60) =
        // 220 and the middle sits at (-60 + 160) / 2 = 50. Without the horizontal line there is no
        // top to measure from, and the vertical one keeps its layout size.
        const double top = across->y;
        const double bottom = options.height / 2;
        image->setSize(bottom - top, image->height());
        down->y = (top + bottom) / 2;
    }
}

void CompLevelup::buildRows(const Options& options) {
    const auto box = box_.lock();
    struct RowSpec {
        Attribute which;
        const char* layout;
        const char* attribute;
        const char* icon;
        double multiplier;
    };
    // The array order is free, since rows are stored by the which field and not by position. The
    // attribute texts are more than captions: onCustom compares them with the name in an event to
    // find the row.
    const RowSpec specs[] = {
        {mana, "levelUp.manaComp", "Mana", "assets/gfx/hud/icons/hud_manaicon01.png", options.manaMulti},
        {stamina, "levelUp.staminaComp", "Stamina", "assets/gfx/hud/icons/hud_stamicon01.png", options.staminaMulti},
        {health, "levelUp.hpComp", "Health", "assets/gfx/hud/icons/hud_healthicon02.png", options.hpMulti},
    };
    for (const RowSpec& spec : specs) {
        rows_[spec.which] = CompLevelupAttribute::create(
            {.parent = card_parts::container(box, spec.layout), .attribute = spec.attribute, .img = spec.icon,
             .multiplier = spec.multiplier});
    }
    // Sets the handler only. The rows are subscribed in enter and unsubscribed in exit, so presses
    // reach onCustom just while the panel is entered.
    rowListener_.setHandler("customHandler", lifetime_.guard([this](qvlib::EventDispatcher& sender, const Value& event) {
        onCustom(sender, event);
    }));
}

// Looks a label up by a fixed name; an unknown name gives null, just as a widget that no longer
// exists does.
WidgetPtr CompLevelup::label(const char* name) const {
    const std::string which = name;
    if (which == "reachedLevel") return reachedLevel_.lock();
    if (which == "pointsLeft") return pointsLabel_.lock();
    if (which == "total") return totalLabel_.lock();
    if (which == "coins") return coinsLabel_.lock();
    if (which == "coinsIcon") return coinsIcon_.lock();
    return nullptr;
}

// Each part is applied only if its key is there, so a caller can send a single value without
// disturbing the rest.
void CompLevelup::update(const Value& data) {
    const Value& rewardData = qvlib::member(data, "rewardData");
    if (const Value& level = qvlib::member(rewardData, "level"); !level.is_null()) {
        card_parts::setText(reachedLevel_.lock(), _T("Reached level #level#", {{"level", level}}));
    }
    // Changes the shown text but not pointsLeft_. The next refreshButtons writes the label again
    // from pointsLeft_.
    if (const auto points = qvlib::numberField(data, "pointsLeft")) {
        card_parts::setText(pointsLabel_.lock(), numberText(*points));
    }
    if (const auto total = qvlib::numberField(data, "pointsLeftFixedLabel")) {
        card_parts::setText(totalLabel_.lock(), std::string("/").append(numberText(*total)));
        // The total is also the stock of points to spend, so this is the value that onCustom,
        // refreshButtons and autoCount work from. With a total of 5 the label reads "/5" and
        // pointsLeft_ becomes 5.
        pointsLeft_ = *total;
        if (*total <= 0)
            if (const auto button = proceed_.lock()) button->lock();
    }
    // New texts have new widths, so the chain of labels has to be laid out again.
    placePointLabels();
    if (const Value& rewards = qvlib::member(rewardData, "reward"); !rewards.is_null()) showRewards(rewards);
}

// Lays out caption, points and total from left to right, each starting where the one before ends.
// With the caption at 10 and 50 wide, the points start at 10 + 50 + 5 = 65; if they are 12 wide,
// the total starts at 77. It has to run after each change of these texts.
void CompLevelup::placePointLabels() {
    const auto points = pointsLabel_.lock();
    if (points) points->x = endOf(caption_.lock()) + 5;
    if (const auto total = totalLabel_.lock()) total->x = endOf(points);
}

// Splits the rewards into one coin sum and one special reward. Money entries add up, so 200 and
// 400 show 600 and the middle coin picture. Of the other entries the last one wins. Anything but
// an array counts as no rewards.
void CompLevelup::showRewards(const Value& rewards) {
    double coins = 0;
    Value special;
    if (rewards.is_array()) {
        for (const Value& reward : rewards) {
            if (qvlib::stringField(reward, "type") == "Money")
                coins += qvlib::numberOr(qvlib::member(reward, "amount"), 0);
            else
                special = reward;
        }
    }
    // With no special reward an amount of zero money stands in, so specialReward_ is an object
    // that showSpecialReward can read and write keys on.
    specialReward_ = special.is_object() ? special : Value{{"type", "Money"}, {"amount", 0}};
    showSpecialReward();

    const auto label = coinsLabel_.lock();
    card_parts::setText(label, numberText(coins));
    // Starts from position 0, 0, which remains if the label or the view is not in a display tree.
    coinReward_ = {{"amount", coins}, {"x", 0}, {"y", 0}};
    const auto view = view_.lock();
    if (label && label->parent() && view && view->parent()) {
        // The label's position is relative to its own parent. Going through content coordinates
        // turns it into the space of the view's parent, so the receiver of the event can place
        // something at the coin sum without knowing the panel's inner layout.
        const auto onScreen = label->parent()->localToContent({label->x, label->y});
        const auto there = view->parent()->contentToLocal(onScreen);
        coinReward_["x"] = there.x;
        coinReward_["y"] = there.y;
    }
    if (const auto icon = coinsIcon_.lock()) {
        card_parts::setImage(icon, coinIcon(coins));
        // The size is set again after the picture changes, as the replacement need not have the
        // proportions of the layout box.
        fitCoinIcon();
        // Brings the icon back if fadeOutCoins had hidden it.
        icon->isVisible = true;
    }
}

void CompLevelup::fitCoinIcon() {
    const auto icon = coinsIcon_.lock();
    if (const auto picture = icon ? icon->renderer.get("img") : nullptr) {
        const auto box = card_parts::layoutSize("levelUp.rewardCoinsImg");
        picture->setSize(box.width, box.height);
    }
}

// Runs for each new set of rewards, so whatever showed the last special reward is removed first.
// Then it either puts a picture straight into the box or creates a holder with a card widget
// inside.
void CompLevelup::showSpecialReward() {
    if (specialCard_) util::safeRemoveObject(specialCard_->getViewObject());
    specialCard_.reset();
    if (const auto old = specialImage_.lock()) old->removeSelf();
    const auto box = box_.lock();
    const std::string type = qvlib::stringField(specialReward_, "type");
    const bool cardPiece = type == "Cardpiece";
    // The search covers each type with "Card" in its name, so "Cardpiece" counts as a card too;
    // the match is case-sensitive.
    const bool isCard = type.find("Card") != std::string::npos;
    const Value& templateId = qvlib::member(specialReward_, "card");
    // knowsCard is asked only for card rewards, because other rewards need not carry a "card"
    // field.
    const bool newCard = isCard && !game::UserManager::getInstance().knowsCard(templateId);
    // Both flags are stored in the reward itself, so they travel with it in the event that proceed
    // sends.
    specialReward_["newCard"] = newCard;
    specialReward_["cardPiece"] = cardPiece;
    if (!isCard) {
        const auto image = card_parts::container(box, "levelUp.rewardImg", game::rewardhelper::getImageFromReward(specialReward_));
        if (const auto picture = image ? image->renderer.get("img") : nullptr)
            picture->setSize(specialImageSize, specialImageSize);
        specialImage_ = image;
        return;
    }
    const auto holder = card_parts::container(box, "levelUp.rewardImg");
    // The holder takes the place of the plain image, so the next call removes it in the same way.
    specialImage_ = holder;
    const auto card = game::rewardhelper::getCardDataFromReward(specialReward_);
    specialCard_ = CompCardV3::create(
        {{"stats", false}, {"xpBar", false}, {"cardPiece", cardPiece}, {"largeDecoration", newCard}, {"txt", _T("NEW")}},
        holder);
    if (!specialCard_) return;
    if (card) specialCard_->update(card);
    if (const auto widget = specialCard_->getViewObject()) {
        // Multiplies the scale the widget already has. This does not build up over repeated calls,
        // since each call works on a newly created card.
        widget->xScale *= cardScale;
        widget->yScale *= cardScale;
    }
}

void CompLevelup::updateManaComp(const Value& data) {
    // Only an explicit false hides the row. If the key is missing the value is null, which does
    // not equal false, and the row is updated as usual.
    if (qvlib::member(data, "manaFeatureUnlocked") == false) {
        if (const auto view = rows_[mana] ? rows_[mana]->getViewObject() : nullptr) view->isVisible = false;
        return;
    }
    if (rows_[mana]) rows_[mana]->update(data);
}

void CompLevelup::updateStaminaComp(const Value& data) {
    if (rows_[stamina]) rows_[stamina]->update(data);
}

void CompLevelup::updateHealthComp(const Value& data) {
    if (rows_[health]) rows_[health]->update(data);
}

// Safe to call twice, as entered_ turns the second call away. The initial data goes in before
// refreshButtons, because it sets the pointsLeft_ that decides which plus buttons are unlocked.
// The rows are subscribed after that, once the numbers are in place.
void CompLevelup::enter() {
    if (entered_) return;
    entered_ = true;
    for (const auto& row : rows_)
        if (row) row->enter();
    update(initData_);
    refreshButtons();
    for (const auto& row : rows_)
        if (row) rowListener_.subscribeTo(*row, "custom");
    if (highlight_)
        if (const auto button = proceed_.lock()) button->pulsingOn();
}

// Mirrors enter and does nothing unless the panel is entered. Cancelling the count timers ends a
// running autoCount where it stands: points already counted stay in distributed_, and the closing
// event is not sent.
void CompLevelup::exit() {
    if (!entered_) return;
    entered_ = false;
    if (highlight_)
        if (const auto button = proceed_.lock()) button->pulsingOff();
    for (const auto id : countTimers_) lifetime_.cancel(id);
    countTimers_.clear();
    for (const auto& row : rows_) {
        if (!row) continue;
        rowListener_.unsubscribeFrom(*row, "custom");
        row->exit();
    }
    for (const auto id : coinTweens_) lifetime_.cancel(id);
    coinTweens_.clear();
}

// Applies one press of a row's button. A count of 1 takes a point from pointsLeft_ and puts it on
// the row, -1 gives it back, so the sum of the two stays the same.
void CompLevelup::onCustom(qvlib::EventDispatcher&, const Value& event) {
    const Value& data = qvlib::member(event, "data");
    const std::string attribute = qvlib::stringField(data, "attribute");
    const double count = qvlib::numberOr(qvlib::member(data, "count"), 0);
    for (int which = 0; which < attributeCount; ++which) {
        const auto& row = rows_[which];
        if (!row || row->attribute() != attribute) continue;
        // A row can give back only what it received in this panel: at 0 distributed, a count of -1
        // would make -1 and is logged and dropped. Spending has no such check here; its limit is
        // the plus button that refreshButtons locks at 0 points.
        if (distributed_[which] + count < 0) {
            qvlib::logging::DebugLogger::getInstance().msg({"Error because negative Result"});
            break;
        }
        pointsLeft_ -= count;
        distributed_[which] += count;
        row->updateAttributeValue(count);
        break;
    }
    // Reached after a dropped press as well, which brings the locks back in line with the numbers.
    refreshButtons();
}

// Derives the locks and the points text from distributed_ and pointsLeft_, so it has to follow
// each change of those two made by hand.
void CompLevelup::refreshButtons() {
    for (int which = 0; which < attributeCount; ++which)
        if (rows_[which]) rows_[which]->updateVisibilityOfButtons(distributed_[which], pointsLeft_);
    card_parts::setText(pointsLabel_.lock(), numberText(pointsLeft_));
    placePointLabels();
}

// Reports the current state and changes nothing. The health row's points travel under the key
// "hp".
void CompLevelup::proceed() {
    emit("autoLevelUp", {{"name", "autoLevelUp"},
                         {"data",
                          {{"pointsLeft", pointsLeft_},
                           {"mana", distributed_[mana]},
                           {"stamina", distributed_[stamina]},
                           {"hp", distributed_[health]},
                           {"coinReward", coinReward_},
                           {"specialReward", specialReward_}}}});
}

// The arguments are totals per attribute, including points the player placed by hand, so those are
// subtracted first. With 3 points left, 1 already on health and totals of mana 1, stamina 1 and hp
// 2, the loop hands out health, stamina, mana at 250, 500 and 750 ms, and the finish follows at
// 1000 ms.
void CompLevelup::autoCount(double manaPoints, double staminaPoints, double hpPoints) {
    // Buttons are locked for the whole count, so a press cannot change the numbers the timers were
    // planned with.
    if (const auto button = proceed_.lock()) button->lock();
    for (const auto& row : rows_)
        if (row) row->lockAllButtons();
    // A second call replaces the timers of the first; otherwise both sets would add points.
    for (const auto id : countTimers_) lifetime_.cancel(id);
    countTimers_.clear();
    double toAdd[attributeCount] = {};
    toAdd[health] = hpPoints - distributed_[health];
    toAdd[stamina] = staminaPoints - distributed_[stamina];
    toAdd[mana] = manaPoints - distributed_[mana];
    // Drops a fraction and turns a negative stock into 0, so the loop runs a whole number of
    // times.
    const int points = pointsLeft_ > 0 ? static_cast<int>(pointsLeft_) : 0;
    double remaining = points;
    for (int i = 1; i <= points; ++i) {
        // Health is served first, then stamina. Mana takes whatever is left, even beyond its own
        // difference, so each point left finds a row.
        Attribute which = mana;
        if (toAdd[health] > 0)
            which = health;
        else if (toAdd[stamina] > 0)
            which = stamina;
        toAdd[which] -= 1;
        remaining -= 1;
        // The attribute and the number left are fixed now and handed to the timer, so countPoint
        // need not work them out.
        countTimers_.push_back(
            lifetime_.performWithDelay(countStepMs * i, *this, &CompLevelup::countPoint, which, remaining));
    }
    // Comes one step after the last point. With no points left it still fires, after a single
    // step, so the receiver gets its event either way.
    countTimers_.push_back(lifetime_.performWithDelay(countStepMs * (points + 1), *this, &CompLevelup::countFinished));
}

// Takes the stock from its argument and leaves refreshButtons out, because that would unlock the
// row buttons in the middle of the count.
void CompLevelup::countPoint(Attribute which, double remaining) {
    if (rows_[which]) rows_[which]->updateAttributeValue(1);
    distributed_[which] += 1;
    pointsLeft_ = remaining;
    card_parts::setText(pointsLabel_.lock(), numberText(remaining));
    placePointLabels();
}

void CompLevelup::countFinished() { emit("autoLevelUpFinished", {{"name", "autoLevelUpFinished"}}); }

void CompLevelup::fadeOutCoins() {
    for (const auto& weak : {coinsIcon_, coinsLabel_}) {
        const auto object = weak.lock();
        if (!object) continue;
        platform::transition::Params params;
        params.time = coinFadeMs;
        params.easing = platform::transition::easing::outExpo;
        params.to = {{platform::transition::Property::xScale, 0.01}, {platform::transition::Property::yScale, 0.01}};
        if (object == coinsIcon_.lock()) {
            // Only the icon is hidden at the end; the label just stays shrunk. The callback
            // captures the weak pointer, so it does not keep the icon alive and does nothing once
            // the icon is gone.
            params.onComplete = [weak] {
                if (const auto icon = weak.lock()) icon->isVisible = false;
            };
        }
        coinTweens_.push_back(lifetime_.to(object, params));
    }
}

}  // namespace ui::components
