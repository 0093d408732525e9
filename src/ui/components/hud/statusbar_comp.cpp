/*
 * Shows coins, gems, potions and the xp, stamina and mana bars at the top, with the back, help,
 * shop and player buttons. create builds and wires the view and parks it above the screen; enter
 * subscribes to the user data and draws the first figures, and exit ends the subscriptions.
 * Updates read UserManager afresh and compare the figures with the last ones shown, kept in
 * optionals that are empty until the first draw. After a level-up a repeating check waits for the
 * overlay, the counts and the bars to finish, then logs one line.
 */
#include "ui/components/hud/statusbar_comp.h"

#include <algorithm>
#include <cmath>

#include "appversion.h"
#include "game/usermanager.h"
#include "pellux-ui-lib/widgets/container.h"
#include "platform/runtime/runtime.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/logger.h"
#include "qvlib/native/helpshift.h"
#include "qvlib/utils/util.h"
#include "qvlib/valuefields.h"
#include "server/server.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/overlayhelper.h"
#include "ui/components/comp_progress_bar_v2.h"
#include "ui/components/hud/statusbar_def.h"
#include "util/gfxutil.h"
#include "util/util.h"

namespace ui::components::hud {

namespace {

using platform::display::ReferencePoint;
using ui::widgets::DefaultButton;

constexpr const char* premiumShopPath = "ui.screens.overlays.premiumshop";
constexpr const char* playerInfoPath = "ui.screens.playerinfo.playerinfo_screen";

// The hardware back key serves on Android and Windows Phone: no back button there. The desktop
// lays the bar out as its own platform, with the back button, also as the simulator.
bool hardwareBack() {
    const std::string& platform = platform::runtime::Runtime::getInstance().system().platformName;
    return platform == "Android" || platform == "Windows Phone";
}

std::string numberText(double value) { return qvlib::logging::textForm(Value(value)); }

// A missing label is passed over, so the rest of the bar still updates.
void setText(const pellux::widgets::WidgetPtr& label, const std::string& text) {
    if (!label) return;
    pellux::widgets::WidgetOptions call;
    call.data = {{"txt", text}};
    label->update(call);
}

Value helpButtonData() {
    // Place and frame depend on the platform, so this is put together at run time. With a hardware
    // back key the button sits at x -124 and uses menubar_button_frame.png and
    // menubar_button_fill_active.png; otherwise it sits at -108 with backbutton_frame.png and
    // backbutton_fill.png. The locked picture ends in fill_inactive.png either way.
    const bool hardware = hardwareBack();
    const std::string frame = hardware ? "assets/gfx/hud/menubar/menubar_button_" : "assets/gfx/hud/topbar/backbutton_";
    Value data = {{"layout", {{"x", hardware ? -124 : -108}, {"y", 2}, {"width", 0}, {"height", 0}, {"alignment", "center"}}},
                  {"eventid", StatusBarComp::helpEventId},
                  {"activeIcn", "assets/gfx/hud/icons/help_icon_active.png"},
                  {"inactiveIcn", "assets/gfx/hud/icons/help_icon_inactive.png"},
                  {"borderImg", frame + "frame.png"},
                  {"fillImg", frame + (hardware ? "fill_active.png" : "fill.png")},
                  {"lockImg", frame + "fill_inactive.png"},
                  {"beganSound", "ui_button_circular"}};
    return data;
}

}  // namespace

std::shared_ptr<StatusBarComp> StatusBarComp::create(const Params& params) {
    const auto bar = createOnContainer<StatusBarComp>(params, statusbarDef());
    if (!bar) return nullptr;
    // Has to come before the registration below, which looks helpBtn up by name.
    bar->makeHelpButton();
    if (hardwareBack()) {
        if (const auto back = bar->element("backBtn")) back->isVisible = false;
    }
    const std::pair<const char*, const char*> ids[] = {
        {"back", "backBtn"}, {"help", "helpBtn"}, {"premiumshop", "shopBtn"}, {"playerinfo_top", "playerinfoBtn"}};
    for (const auto& [id, name] : ids) bar->registerButton(id, bar->component<DefaultButton>(name));
    bar->giveActions(true);
    bar->placeOffScreen(bar->getHeight(), -1);
    return bar;
}

void StatusBarComp::makeHelpButton() {
    pellux::widgets::WidgetOptions options;
    options.data = helpButtonData();
    options.parent = view_;
    const auto help = DefaultButton::create(options);
    // The button swallows its touches, as every toolkit button does.
    if (help) elements_["helpBtn"] = factory::built(help);
}

// Turning the actions on also enables the shop again, so disablePremiumShop does not outlast
// hiding and showing the bar. Turning them off leaves shopEnabled_ as it is.
void StatusBarComp::giveActions(bool on) {
    const std::pair<const char*, void (StatusBarComp::*)()> actions[] = {{"back", &StatusBarComp::onBack},
                                                                          {"help", &StatusBarComp::onHelp},
                                                                          {"premiumshop", &StatusBarComp::onShop},
                                                                          {"playerinfo_top", &StatusBarComp::onPlayerInfo}};
    for (const auto& [id, action] : actions) {
        const auto target = button(id);
        if (!target) continue;
        if (!on) {
            target->setCallback(nullptr);
            continue;
        }
        target->setCallback(lifetime_.guard([this, action](pellux::widgets::WidgetOptions&) { (this->*action)(); }));
    }
    if (on) shopEnabled_ = true;
}

void StatusBarComp::enter() {
    qvlib::logging::DebugLogger::getInstance().msg({"statusbar:enter()"});
    if (entered_) return;
    entered_ = true;
    auto& user = game::UserManager::getInstance();
    setHandler("userDataUpdatedHandler", [this](qvlib::EventDispatcher&, const Value&) {
        refreshCoins();
        refreshGems();
        refreshBars(true);
    });
    // This event refreshes the figures but not the bars, and starts the watch that reports when
    // the level-up has been shown.
    setHandler("userDataUpdatedAfterLevelUpHandler", [this](qvlib::EventDispatcher&, const Value&) {
        refreshCoins();
        refreshGems();
        watchLevelUp();
    });
    subscribeTo(user, "userDataUpdated");
    subscribeTo(user, "userDataUpdatedAfterLevelUp");
    for (const auto& [name, made] : elements_) {
        if (const auto bar = made.get<CompProgressBarV2>()) bar->enter();
    }
    // The first drawing puts the bars straight at their values; the update event later moves them
    // with a transition.
    refreshBars(false);
    refreshGems();
    refreshCoins();
}

// The last figures shown are kept, so after a new enter a changed amount counts on from there.
void StatusBarComp::exit() {
    if (!entered_) return;
    auto& user = game::UserManager::getInstance();
    unsubscribeFrom(user, "userDataUpdated");
    unsubscribeFrom(user, "userDataUpdatedAfterLevelUp");
    for (const auto& [name, made] : elements_) {
        if (const auto bar = made.get<CompProgressBarV2>()) bar->exit();
    }
    stopSlide();
    entered_ = false;
}

void StatusBarComp::watchLevelUp() {
    // One watch is enough: an event that comes while it runs would otherwise start a second one,
    // with a second log line. The watch goes on until checkLevelUpShown cancels it.
    if (lifetime_.holds(levelUpWatch_)) return;
    levelUpWatch_ = lifetime_.repeatWithDelay(platform::runtime::Runtime::frameMs, 0, *this, &StatusBarComp::checkLevelUpShown);
}

// The overlay credits the level-up's rewards before it closes; the counts and bar transitions
// they started show the final figures when they end.
void StatusBarComp::checkLevelUpShown() {
    // A pending overlay, a running count or a moving bar each put the decision off to the next
    // round.
    if (common::overlayhelper::levelupOverlayPending() || !counts_.empty()) return;
    for (const auto& [name, made] : elements_) {
        if (const auto bar = made.get<CompProgressBarV2>(); bar && bar->isMoving()) return;
    }
    lifetime_.cancel(levelUpWatch_);
    qvlib::logging::getLogger("HUD").info(levelUpShownLine, "at level", game::UserManager::getInstance().getLevel());
}

void StatusBarComp::refreshCoins() {
    const Value coins = game::UserManager::getInstance().getCoins();
    // An amount that is not a number is shown as 0.
    refreshFigure("moneyLbl", coins_, coins.is_number() ? coins.get<double>() : 0);
}

void StatusBarComp::refreshGems() { refreshFigure("gemsLbl", gems_, game::UserManager::getInstance().getGems()); }

// Writes the number at once the first time and counts from old to new after that. On a change from
// 120 to 150, shown becomes 150 immediately, so a repeated event with 150 starts nothing and a
// later 170 counts from 150, wherever the running count stands. Without a label shown is not
// touched, so a first call stays a first call.
void StatusBarComp::refreshFigure(const char* name, std::optional<double>& shown, double now) {
    const auto label = element(name);
    if (!label) return;
    if (!shown) {
        shown = now;
        setText(label, numberText(now));
        // The number ends where the label stood.
        const double x = label->x;
        label->setReferencePoint(ReferencePoint::CenterRight);
        label->x = x;
        return;
    }
    if (*shown == now) return;
    util::countLabel(counts_, label, now, *shown, ReferencePoint::CenterRight);
    shown = now;
}

void StatusBarComp::refreshPotion(const char* name, std::optional<double>& shown, double now) {
    // An empty optional does not equal a number, so the first call writes the text. Potions change
    // without counting.
    if (shown == now) return;
    shown = now;
    setText(element(name), numberText(now));
}

void StatusBarComp::refreshBars(bool withTransition) {
    auto& user = game::UserManager::getInstance();
    refreshPotion("staminaPotionLbl", staminaPotions_, user.getItemCount("stamina_potion"));
    refreshPotion("manaPotionLbl", manaPotions_, user.getItemCount("mana_potion"));
    // Takes the record by value because it adds withTransition to it; a bar the view lacks is
    // skipped.
    const auto updateBar = [&](const char* name, Value record) {
        const auto it = elements_.find(name);
        const auto bar = it == elements_.end() ? nullptr : it->second.get<CompProgressBarV2>();
        if (!bar) return;
        record["withTransition"] = withTransition;
        bar->update(record);
    };
    // The xp bar runs between the two xp bounds and not from 0: 250 between 200 and 300 is
    // half-way. Its text is the level, not the xp.
    updateBar("xpBar", {{"current", user.getXp()},
                        {"min", user.getMinXp()},
                        {"max", user.getMaxXp()},
                        {"txtTemplate", numberText(user.getLevel())}});
    updateBar("staminaBar", {{"current", user.getStamina()}, {"min", 0}, {"max", user.getMaxStamina()}});
    updateBar("manaBar", {{"current", user.getMana()}, {"min", 0}, {"max", user.getMaxMana()}});
}

void StatusBarComp::show(bool visible) {
    if (!getViewObject()) return;
    // Callbacks are set or cleared only when the visibility changes, so a repeated show(true)
    // leaves a disabled shop disabled.
    if (visible != isShown()) giveActions(visible);
    slide(visible, slideMs);
}

void StatusBarComp::receiveObject(const std::string& id, const platform::display::ObjectPtr& object,
                                  const std::function<void()>& callback) {
    // Only "coins" and "gems" have a target. For another id nothing flies and callback is not
    // called.
    const char* name = id == "coins" ? "moneyLbl" : id == "gems" ? "gemsLbl" : nullptr;
    if (!name) return;
    util::gfxutil::moveObjectToCustomTarget(getViewObject(), std::dynamic_pointer_cast<pellux::widgets::Widget>(object),
                                            element(name), callback, {.flyTime = flyMs, .fadeTime = fadeMs});
}

void StatusBarComp::disablePremiumShop() {
    if (const auto shop = button("premiumshop")) shop->setCallback(nullptr);
    shopEnabled_ = false;
}

void StatusBarComp::enablePremiumShop() {
    if (const auto shop = button("premiumshop")) {
        shop->setCallback(lifetime_.guard([this](pellux::widgets::WidgetOptions&) { onShop(); }));
    }
    shopEnabled_ = true;
}

// An explicit value wins; without one the button follows whether the navigation can go back. With
// a hardware back key it returns first, so the button hidden in create stays hidden.
void StatusBarComp::updateBackBtn(std::optional<bool> visible) {
    if (hardwareBack()) return;
    const auto back = element("backBtn");
    if (!back) return;
    back->isVisible = visible.value_or(ui::common::NavControllerV3::getInstance().isBackPossible());
}

double StatusBarComp::getHeight() const {
    const auto view = getViewObject();
    return view ? view->contentHeight() : 0;
}

void StatusBarComp::onBack() {
    qvlib::logging::DebugLogger::getInstance().msg({"Back Btn pressed"});
    // Runs the current back function and leaves the popping to it; when there is none, the tap
    // does nothing more.
    if (const auto back = ui::common::BackButtonManager::getInstance().getCurrentBackFn()) back();
}

void StatusBarComp::onHelp() {
    const std::string& platform = platform::runtime::Runtime::getInstance().system().platformName;
    // These two platforms use the native help desk, which is given the user's id and name before
    // the FAQ opens; the others open a web page.
    if (platform == "Android" || platform == "iPhone OS") {
        auto& user = game::UserManager::getInstance();
        auto& desk = qvlib::native::helpshift();
        desk.setUserID(qvlib::logging::textForm(user.getUserId()));
        desk.setUserName(qvlib::logging::textForm(user.getUserName()));
        desk.showFAQ();
    } else {
        platform::runtime::Runtime::getInstance().openURL(appversion::get().helpshift_url);
    }
    auto& navigation = ui::common::NavControllerV3::getInstance();
    // The context is the screen name plus an optional sub-context: "league" and "ranking" give
    // "league_ranking". Without a screen name no event is sent, and a getSubContext result that is
    // not text is ignored.
    std::string context = navigation.getCurrentScreenName();
    if (context.empty()) return;
    if (const auto base = navigation.getCurrentBaseScreenInstance()) {
        if (const auto sub = base->methods.find("getSubContext"); sub != base->methods.end()) {
            if (const Value text = sub->second(Value()); text.is_string()) context += "_" + text.get<std::string>();
        }
    }
    server::ServerInterface::getInstance().sendTrackingEvent("help", {{"action", "click"}, {"context", context}});
}

void StatusBarComp::onShop() { ui::common::NavControllerV3::getInstance().pushOverlay(premiumShopPath); }

void StatusBarComp::onPlayerInfo() { ui::common::NavControllerV3::getInstance().pushScreen(playerInfoPath); }

}  // namespace ui::components::hud
