/*
 * Builds the title, the framed panel, the price and the button inside a host view, and carries a
 * paid run from the coin check to the deduction. buildFrame has to come first: it stores the look
 * that every layout entry is made from and creates the panel that buildPriceAndButton fills.
 * payOrAsk hands the amounts to a start function, beginRun records them and starts the shine, and
 * settleRun deducts what was recorded. The view, title, panel and price widgets are held weakly,
 * so the methods lock them and skip what is gone. The two fades share one set of tweens, and each
 * cancels that set before adding its own.
 */
#include "ui/controls/ctrl_mode_panel.h"

#include <cmath>
#include <utility>

#include "factory/uifactory2.h"
#include "game/hudmanager.h"
#include "game/pricemanager.h"
#include "game/usermanager.h"
#include "pellux-ui-lib/components/comp_slicedbox.h"
#include "pellux-ui-lib/renderer/shadowedlabelrenderer.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/transition/easing.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/components/card_decoration.h"
#include "ui/components/popups/frame_pieces.h"

namespace ui::controls {

namespace {

using platform::transition::Property;

constexpr const char* panelFill = "assets/gfx/hud/popupframe/popup_fill.png";
// Distance from the label's right edge to the icon's centre, in icon widths: half an icon to reach
// its edge, plus a tenth as the gap.
constexpr double iconGapFactor = 0.6;

pellux::widgets::WidgetPtr shadowedLabel(const platform::display::GroupPtr& parent, Value data) {
    auto label = std::make_shared<pellux::widgets::WidgetOptions>();
    label->parent = parent;
    label->data = std::move(data);
    label->renderer = &pellux::renderer::shadowedlabelrenderer;
    return pellux::widgets::Ui::createLabel(label);
}

platform::transition::Params fade(double alpha, platform::transition::easing::Easing easing) {
    platform::transition::Params tween;
    tween.time = CtrlModePanel::fadeMs;
    tween.easing = easing;
    tween.to = {{Property::alpha, alpha}};
    return tween;
}

// The tween refers to the widget weakly, so a pending fade does not keep a removed widget alive;
// `then` still runs when the widget is gone. Hiding comes before `then`, so a callback that shows
// the panel again is not undone.
void hideWhenDone(platform::transition::Params& tween, const pellux::widgets::WidgetPtr& shown, std::function<void()> then = nullptr) {
    tween.onComplete = [weak = std::weak_ptr<pellux::widgets::Widget>(shown), then = std::move(then)] {
        if (const auto hidden = weak.lock()) hidden->isVisible = false;
        if (then) then();
    };
}

}  // namespace

pellux::widgets::WidgetPtr CtrlModePanel::container(const Options& options) {
    return components::card_parts::container(options.parent, options.layout);
}

// Joins the group and the name with a dot: group "enhanceCtrl" and name "price" give
// "enhanceCtrl.price". The group starts out null, which cannot become a string, so look_ has to be
// set before the first call.
std::string CtrlModePanel::entry(const char* name) const { return std::string(look_.group) + "." + name; }

// `text` is a localization key, translated here, so callers pass it untranslated.
void CtrlModePanel::slotLabel(const std::string& entryName, const std::string& text) const {
    pellux::widgets::WidgetOptions options;
    options.parent = getPanel();
    options.data = {{"layout", entry(entryName.c_str())},
                    {"style", "defaultCenterBold"},
                    {"txt", _T(text)},
                    {"fitText", true},
                    {"lineSpacing", 9999}};
    factory::uifactory2::createLabel(options);
}

Value CtrlModePanel::idOf(const game::CardPtr& record) { return record ? qvlib::member(*record, "id") : Value(); }

void CtrlModePanel::buildFrame(const pellux::widgets::WidgetPtr& view, const Look& look) {
    look_ = look;
    view_ = view;
    lifetime_.bindTo(*view);
    tweens_.bindTo(*view);
    if (const auto title = shadowedLabel(view, {{"layout", entry(look.titleEntry)},
                                                {"style", "defaultCenterBold"},
                                                {"fontSize", 20},
                                                {"txt", _T(look.title)}})) {
        // Alpha and isVisible go together: fadeIn sets isVisible before it raises alpha, and
        // fadeOut clears it once alpha has reached 0.
        title->alpha = 0;
        title->isVisible = false;
        title_ = title;
    }
    shine_ = effects::FxCardEnhanceShine::create({.evolve = look.evolveShine});
    const auto& frame = components::popups::largeFrame();
    pellux::widgets::WidgetOptions box;
    box.parent = view;
    box.data = {{"layout", entry(look.panelEntry)}, {"background", panelFill}, {"corner", frame.corner}, {"border", frame.border}};
    if (const auto panel = pellux::components::create(box)) {
        shownY_ = panel->y;
        // The width serves as a vertical distance: a panel laid out at y 400 and 300 wide waits at
        // y 100. The laid-out y has to be read before it is overwritten below.
        hiddenY_ = shownY_ - panel->contentWidth();
        panel->y = hiddenY_;
        panel->alpha = 0;
        panel->isVisible = false;
        panel_ = panel;
    }
    // The view owns this object, so a strong pointer in the view's own hook would form a cycle.
    // self_ is copied here and must therefore be set before buildFrame runs, as make() does.
    view->_quorvel_remove = [weak = self_] {
        if (const auto self = weak.lock()) self->destroy();
    };
}

void CtrlModePanel::buildPriceAndButton() {
    const auto panel = getPanel();
    if (!panel) return;
    if (const auto price = components::card_parts::container(panel, entry(look_.priceEntry))) {
        price->setWidgetId("helpId", "deck_cost");
        if (const auto label = shadowedLabel(price, {{"layout", entry(look_.priceLabelEntry)}, {"style", "defaultCenterBold"}, {"txt", "0"}})) {
            // Kept before showPrice moves the label. Each price is placed from this base, so
            // repeated updates do not drift.
            priceLabelX_ = label->x;
            priceLabel_ = label;
        }
        priceIcon_ = components::card_parts::container(price, entry(look_.priceIconEntry), std::string(coinIcon));
        // Runs after label and icon exist, because the placing needs the widths of both.
        showPrice(0);
    }
    pellux::widgets::WidgetOptions button;
    button.parent = panel;
    button.data = {{"layout", entry(look_.buttonEntry)},
                   {"txt", _T("Ok")},
                   {"eventid", look_.buttonEventId},
                   {"helpId", look_.buttonHelpId},
                   {"tutorialId", look_.buttonTutorialId},
                   {"borderImg", "assets/gfx/hud/commons/hud_bigbutton03_frame.png"},
                   {"fillImg", "assets/gfx/hud/commons/hud_bigbutton03_fill.png"},
                   {"pressedScale", 0.95}};
    button_ = factory::uifactory2::createDefaultButton(button).get<widgets::DefaultButton>();
    // The callback goes through press(), which looks up action_ at that moment, so setButton can
    // swap the action without touching the button.
    if (button_) button_->setCallback(lifetime_.guard([this](pellux::widgets::WidgetOptions&) { press(); }));
}

// --- price and button ---

void CtrlModePanel::showPrice(long long price) {
    // Recorded before the label is looked up, so getShownPrice() is right even without a label.
    shownPrice_ = price;
    const auto label = getPriceLabel();
    if (!label) return;
    // The text is set first, because the label's width is measured below.
    components::card_parts::setText(label, std::to_string(price));
    const auto icon = getPriceIcon();
    const double iconWidth = icon ? icon->contentWidth() : 0;
    // Shifts the label left by half an icon to keep the pair about centred. With a base of 100, an
    // icon 20 wide and a text 60 wide, the label moves to 90, its right edge is at 120 and the
    // icon's centre at 90 + 30 + 12 = 132.
    label->x = priceLabelX_ - iconWidth / 2;
    if (icon) icon->x = label->x + label->contentWidth() / 2 + iconGapFactor * iconWidth;
}

void CtrlModePanel::setButton(bool highlighted, std::function<void()> action) {
    // State and action are stored even without a button, so press() and isButtonHighlighted() work
    // regardless.
    highlighted_ = highlighted;
    action_ = std::move(action);
    if (!button_) return;
    if (highlighted) button_->highLightOn();
    else button_->highLightOff();
}

void CtrlModePanel::warn(const std::string& text, const std::string& image) {
    // Captures nothing, so the overlay's buttons do not depend on the panel still being there.
    const auto close = [] { common::NavControllerV3::getInstance().popOverlay(); };
    common::NavControllerV3::getInstance().pushOverlay(warningOverlay,
                                                       {{"warningPopup", {{"textBody", text}, {"waningImageSrc", image}}}},
                                                       {{"okCallback", close}, {"cancelCallback", close}});
}

// --- the paid run ---

void CtrlModePanel::payOrAsk(long long price, bool evolve, const PayWithGems& start) {
    const double coins = qvlib::numberOr(game::UserManager::getInstance().getCoins(), 0);
    // Coins equal to the price are enough; no gems are involved then.
    if (coins >= static_cast<double>(price)) return start(static_cast<double>(price), 0);
    // Just the shortfall is turned into gems: at a price of 500 with 350 coins, 150 coins are
    // converted. `start` is not called on this path; it goes to the host, and without a handler
    // there nothing starts.
    const double coinsNeeded = static_cast<double>(price) - coins;
    Value shortage = {{"coinsNeeded", coinsNeeded}, {"gemsNeeded", game::pricemanager::convertInGameToPremium(coinsNeeded)}};
    if (evolve) shortage["evolve"] = true;
    notEnoughCoins(shortage, start);
}

void CtrlModePanel::beginRun(double coins, double gems, const std::function<void()>& send) {
    auto& hud = game::HudManager::getInstance();
    hud.lockHud();
    // The amounts are only noted here; the user record stays unchanged until settleRun.
    paidGems_ = gems;
    paidCoins_ = coins;
    send();
    hud.scheduleWaitingIndicator(loadingDelayMs, _T("Loading"));
    auto& audio = qvlib::audio::AudioEngine::getInstance();
    audio.playEffect(startSound);
    audio.stopMusicFading(100);
    // Paired with the popFn in openingDone, so it has to be pushed before the shine starts.
    // Without a shine openingDone runs at once and the barrier waits for the answer alone.
    common::BackButtonManager::getInstance().pushNopFn();
    if (shine_) shine_->start(lifetime_.guard([this] { openingDone(); }));
    else openingDone();
}

void CtrlModePanel::openingDone() {
    common::BackButtonManager::getInstance().popFn();
    barrier_.set("ui");
}

void CtrlModePanel::settleRun() {
    game::HudManager::getInstance().abortWaitingIndicator();
    if (shine_) shine_->stop();
    auto& user = game::UserManager::getInstance();
    // Each amount is zeroed as it is taken, so a second call deducts nothing and paidGems() and
    // paidCoins() read 0 again.
    user.addGems(-std::exchange(paidGems_, 0));
    user.addCoins(-std::exchange(paidCoins_, 0));
}

void CtrlModePanel::enterShine() {
    if (!shine_) return;
    shine_->enter();
    if (const auto view = shine_->getViewObject()) view->toFront();
}

void CtrlModePanel::exitShine() {
    if (shine_) shine_->exit();
}

void CtrlModePanel::removeShine() {
    // Without a shine this does nothing, so the removal hook may run after an earlier removal.
    if (const auto view = shine_ ? shine_->getViewObject() : nullptr) view->removeSelf();
    shine_ = nullptr;
}

// --- showing and hiding ---

void CtrlModePanel::fadeIn() {
    // A fade-out still under way would otherwise hide the panel at its end, after it was shown
    // again.
    tweens_.cancelAll();
    const auto panel = getPanel();
    const auto title = getTitle();
    if (panel) {
        panel->isVisible = true;
        auto slide = fade(1, platform::transition::easing::outExpo);
        slide.to.push_back({Property::y, shownY_});
        tweens_.to(panel, std::move(slide));
    }
    if (title) {
        title->isVisible = true;
        tweens_.to(title, fade(1, platform::transition::easing::linear));
    }
}

void CtrlModePanel::fadeOut(std::function<void()> onDone) {
    tweens_.cancelAll();
    if (const auto title = getTitle()) {
        auto tween = fade(0, platform::transition::easing::outExpo);
        hideWhenDone(tween, title);
        tweens_.to(title, std::move(tween));
    }
    const auto panel = getPanel();
    if (!panel) {
        // With no panel there is no tween to wait for, so the callback runs before this method
        // returns.
        if (onDone) onDone();
        return;
    }
    auto slide = fade(0, platform::transition::easing::outExpo);
    slide.to.push_back({Property::y, hiddenY_});
    // Only the panel's tween carries `onDone`; the title's tween hides the title and nothing more,
    // so the callback does not run twice.
    hideWhenDone(slide, panel, std::move(onDone));
    tweens_.to(panel, std::move(slide));
}

}  // namespace ui::controls
