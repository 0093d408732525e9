/*
 * Runs the bottom bar from construction to removal. create builds the view from menubarDef, wires
 * the buttons through the table in actions and parks the bar below the screen; enter then
 * subscribes to game events, and exit undoes that. Events lead to small refresh methods that read
 * the managers afresh and switch badges, so no badge state is kept here. Opening the extension or
 * a not-available popup pushes a function on the BackButtonManager, and closing it pops one.
 * Tweens and deferred callbacks go through lifetime_.
 */
#include "ui/components/hud/menubar_comp.h"

#include <algorithm>
#include <cmath>

#include "game/cardmanager.h"
#include "game/clientstatestore.h"
#include "game/gamefeaturemanager.h"
#include "game/leaguemanager.h"
#include "game/setsmanager.h"
#include "game/usermanager.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/widgets/container.h"
#include "pellux-ui-lib/widgets/uievents.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "server/server.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/layouts/layout_constants.h"
#include "ui/components/comp_button_badge.h"
#include "ui/components/comp_clickcatcher.h"
#include "ui/components/hud/menubar_def.h"
#include "ui/effects/fx_crack.h"
#include "util/gfxutil.h"
#include "util/util.h"

namespace ui::components::hud {

namespace {

using platform::transition::Property;
using ui::widgets::DefaultButton;

void debugLine(qvlib::logging::LogParts parts) { qvlib::logging::DebugLogger::getInstance().msg(parts); }

// A client-state key holds a true value: anything but absent, null or false.
bool stateSet(const std::string& key) {
    const Value value = game::ClientStateStore::getInstance().get(key);
    return !value.is_null() && value != false;
}

// Moves one property to one target value, so the panel's slide and the catcher's fade are separate
// tweens; the caller adds onComplete where the end matters.
platform::transition::Params tweenOf(double time, Property property, double to) {
    platform::transition::Params params;
    params.time = time;
    params.easing = platform::transition::easing::inOutExpo;
    params.to = {{property, to}};
    return params;
}

}  // namespace

// The element names must match keys in menubarDef, because the buttons are found by name. Entries
// with a null id are the locked placeholders: they get a callback but are not registered as HUD
// buttons, so button(id) does not find them.
const std::vector<MenuBarComp::ButtonAction>& MenuBarComp::actions() {
    static const std::vector<ButtonAction> table = {
        {"deck", "deckBtn", &MenuBarComp::onDeck},
        {"map", "mapBtn", &MenuBarComp::onMap},
        {"shop", "itemshopBtn", &MenuBarComp::onShop},
        {"arena", "arenaBtn", &MenuBarComp::onArena},
        {"league", "leagueBtn", &MenuBarComp::onLeague},
        {"extend", "extendBtn", &MenuBarComp::onExtend},
        {"options", "optionsBtn", &MenuBarComp::onOptions},
        {"profile", "profileBtn", &MenuBarComp::onProfile},
        {"album", "albumBtn", &MenuBarComp::onAlbum},
        {"home", "homeBtn", &MenuBarComp::onHome},
        {nullptr, "leagueLockedBtn", &MenuBarComp::onLeagueLocked},
        {nullptr, "arenaLockedBtn", &MenuBarComp::onArenaLocked},
    };
    return table;
}

// The open extension stands on the bar's visible top (the height the screens keep clear of), wholly
// inside the screen, whatever the bar's picture reaches above that.
double MenuBarComp::openPanelY(const platform::display::Group& bar, const platform::display::DisplayObject& panel) {
    const double visibleTop = pellux::layouts::LayoutManager::getInstance().screenBottom() -
                              ui::layouts::layoutConstants()["menuBarVisibleHeight"].get<double>();
    // The offset from the panel's y to its lower edge, in the bar's coordinates. If the panel
    // stands at y 117 and its lower edge at 150, the offset is 33; with the visible top at -10 the
    // result is -43, which puts the lower edge exactly on -10.
    const double belowPosition = bar.contentToLocal({0, panel.contentBounds().yMax}).y - panel.y;
    return bar.contentToLocal({0, visibleTop}).y - belowPosition;
}

// A container that cannot be made ends the build with a null pointer; a missing single element
// only skips its own step. The badges are refreshed here as well, so they are right before enter
// has subscribed to anything.
std::shared_ptr<MenuBarComp> MenuBarComp::create(const Params& params) {
    const auto bar = createOnContainer<MenuBarComp>(params, menubarDef());
    if (!bar) return nullptr;
    const auto view = bar->getViewObject();
    for (const ButtonAction& entry : actions()) {
        if (entry.id) bar->registerButton(entry.id, bar->component<DefaultButton>(entry.element));
    }
    bar->giveActions(true);
    const auto& features = game::GameFeatureManager::getInstance();
    bar->showUnlocked("arenaLockedBtn", "arenaBtn", features.isGameFeatureUnlocked("pvp"));
    bar->showUnlocked("leagueLockedBtn", "leagueBtn", features.isGameFeatureUnlocked("leagues"));
    if (const auto catcher = bar->component<CompClickCatcher>("clickCatcher")) {
        // The callback holds a raw pointer, since a shared one stored in the bar's own child would
        // keep the bar alive through itself; lifetime_.guard ties the callback to the bar.
        catcher->update({.callback = bar->lifetime_.guard([raw = bar.get()] { raw->toggleExtension(); })});
        catcher->getViewObject()->alpha = 0;
    }
    if (const auto panel = bar->element("slideBg")) {
        // The y given by the layout is the closed position. openPanelY converts a screen position
        // into the bar's coordinates, so it has to run before placeOffScreen moves the bar.
        bar->closedY_ = panel->y;
        bar->openY_ = openPanelY(*view, *panel);
        panel->isVisible = false;
        // Taps on the open panel stay on it.
        panel->addTouchListener([](const platform::display::TouchEvent&) { return true; });
    }
    // The 1 sends the bar down past the bottom edge; the status bar passes -1 to go up.
    bar->placeOffScreen(bar->getHeight(), 1);
    bar->refreshDeckBadges();
    bar->refreshArenaBadge();
    bar->refreshLeagueBadge();
    bar->refreshAlbumBadges();
    return bar;
}


// Gives the callbacks anew each time the bar appears, after removeActions took them away. With
// placeholders false the locked buttons keep what they have.
void MenuBarComp::giveActions(bool placeholders) {
    for (const ButtonAction& entry : actions()) {
        if (!entry.id && !placeholders) continue;
        const auto target = component<DefaultButton>(entry.element);
        if (!target) continue;
        target->setCallback(lifetime_.guard([this, action = entry.action](pellux::widgets::WidgetOptions&) { (this->*action)(); }));
    }
}

// Walks the registered buttons, so the placeholders, which have no id, are not touched. The
// pointers are weak, and a button that is already gone is skipped.
void MenuBarComp::removeActions() {
    for (const auto& [id, target] : buttons()) {
        if (const auto made = target.lock()) made->setCallback(nullptr);
    }
}

// Placeholder and real button share one place on the bar, so just one of the two may be visible.
// With "pvp" locked, arenaLockedBtn shows and arenaBtn is hidden; unlockWithCrack later swaps
// them.
void MenuBarComp::showUnlocked(const char* placeholder, const char* real, bool unlocked) {
    if (const auto shown = element(real)) shown->isVisible = unlocked;
    if (const auto locked = element(placeholder)) locked->isVisible = !unlocked;
}

// The handler is stored under the event name plus "Handler", so "cardsUpdated" is served by
// "cardsUpdatedHandler", and it is set before the subscription so that no event finds it absent.
// The emitter is remembered by plain pointer and must still exist when exit unsubscribes; those
// passed by enter are singletons.
void MenuBarComp::listen(qvlib::EventDispatcher& emitter, const std::string& event, void (MenuBarComp::*handler)()) {
    setHandler(event + "Handler", [this, handler](qvlib::EventDispatcher&, const Value&) { (this->*handler)(); });
    subscribeTo(emitter, event);
    subscriptions_.emplace_back(&emitter, event);
}

// A second call returns at once, which keeps each event subscribed once. The badges and the click
// catcher have an enter and exit of their own, which have to be passed on from here.
void MenuBarComp::enter() {
    if (entered_) return;
    entered_ = true;
    auto& features = game::GameFeatureManager::getInstance();
    auto& leagues = game::LeagueManager::getInstance();
    listen(features, "deckSlotUnlocked", &MenuBarComp::refreshDeckBadges);
    listen(features, "enhanceEvolveUnlocked", &MenuBarComp::refreshDeckBadges);
    listen(features, "leaguesUnlocked", &MenuBarComp::unlockLeague);
    listen(features, "pvpUnlocked", &MenuBarComp::unlockArena);
    listen(features, "landingPageUnlocked", &MenuBarComp::showHome);
    listen(game::CardManager::getInstance(), "cardsUpdated", &MenuBarComp::refreshDeckBadges);
    listen(server::ServerInterface::getInstance(), "attackedByEnemy", &MenuBarComp::refreshArenaBadge);
    listen(leagues, "leagueFinished", &MenuBarComp::refreshLeagueBadge);
    listen(leagues, "leagueListReceived", &MenuBarComp::refreshLeagueBadge);
    listen(game::SetsManager::getInstance(), "newCardsUnlocked", &MenuBarComp::refreshAlbumBadges);
    for (const auto& [name, made] : elements_) {
        if (const auto badge = made.get<CompButtonBadge>()) badge->enter();
        if (const auto catcher = made.get<CompClickCatcher>()) catcher->enter();
    }
}

// Mirrors enter and does nothing unless the bar was entered, so destroy can call it after an
// earlier exit. The list must be cleared, or the next round of enter and exit would unsubscribe
// the old entries again.
void MenuBarComp::exit() {
    if (!entered_) return;
    for (const auto& [emitter, event] : subscriptions_) unsubscribeFrom(*emitter, event);
    subscriptions_.clear();
    for (const auto& [name, made] : elements_) {
        if (const auto badge = made.get<CompButtonBadge>()) badge->exit();
        if (const auto catcher = made.get<CompClickCatcher>()) catcher->exit();
    }
    stopSlide();
    entered_ = false;
}

void MenuBarComp::setBadge(const char* name, bool visible) {
    const auto badge = component<CompButtonBadge>(name);
    if (!badge) return;
    if (visible) {
        badge->setVisible();
    } else {
        badge->setInvisible();
    }
}

// One flag drives both badges: the album button sits on the panel, which is hidden while the
// extension is closed, so the arrow that opens the panel carries the news too.
void MenuBarComp::refreshAlbumBadges() {
    const bool fresh = stateSet("newCardsUnlocked");
    setBadge("albumBtnBadge", fresh);
    setBadge("extendBtnBadge", fresh);
}

void MenuBarComp::refreshDeckBadges() {
    auto& cards = game::CardManager::getInstance();
    const auto user = game::UserManager::getInstance().getUserData();
    const auto poolSize = user ? qvlib::numberField(*user, "cardpoolSize") : std::nullopt;
    // With a pool size of 100, 100 or more cards count as full; without user data or a
    // cardpoolSize the pool does not count as full. The event is fired on each refresh that finds
    // the pool full, not just on the change. deckBtnBadge is left as it was, since the full badge
    // has the same position and a higher zOrder and so lies over it.
    if (poolSize && static_cast<double>(cards.getAllUserCardsCount()) >= *poolSize) {
        pellux::widgets::UiEvent full;
        full.type = "game";
        full.sourceRecord = {{"eventid", "cardpool_full"}};
        pellux::widgets::UiEvents::getInstance().fire(full);
        setBadge("deckBtnFullBadge", true);
        return;
    }
    setBadge("deckBtnFullBadge", false);
    // News is a possible fuse once "evolve" is unlocked, or a set flag among unlock_cardslot1 to
    // unlock_cardslot5, enhance and evolve. After the first hit the short circuit reads no more
    // state.
    bool news = cards.getFuseCount() > 0 && game::GameFeatureManager::getInstance().isGameFeatureUnlocked("evolve");
    for (int slot = 1; slot <= 5; ++slot) news = news || stateSet("unlock_cardslot" + std::to_string(slot));
    news = news || stateSet("enhance") || stateSet("evolve");
    setBadge("deckBtnBadge", news);
}

// The badge shows while the feature is unlocked and no league is active. A locked league gets no
// badge, whatever isLeagueActive says.
void MenuBarComp::refreshLeagueBadge() {
    const bool unlocked = game::UserManager::getInstance().leagueUnlocked();
    const bool active = game::LeagueManager::getInstance().isLeagueActive();
    if (unlocked) debugLine({"leagueManager.isLeagueActive()", active});
    setBadge("leagueBtnBadge", unlocked && !active);
}

void MenuBarComp::refreshArenaBadge() { setBadge("arenaBtnBadge", server::ServerInterface::getInstance().getWasAttacked()); }

// The arena and league badges are not redone here; they follow their own events.
void MenuBarComp::update() {
    refreshDeckBadges();
    refreshAlbumBadges();
}

double MenuBarComp::getHeight() const {
    // The background picture's height as drawn; the buttons on it do not count.
    if (const auto bg = element("bg")) {
        if (const auto picture = bg->renderer.get("img")) return picture->contentHeight();
    }
    // Without the picture the whole view has to do, and there the buttons may add to the height;
    // with no view either, the height is 0.
    const auto view = getViewObject();
    return view ? view->contentHeight() : 0;
}

void MenuBarComp::show(bool visible) {
    if (!getViewObject()) return;
    // Callbacks change only when the visibility flips, so this has to be compared before slide is
    // called. The slide itself is asked for on each call.
    if (visible != isShown()) {
        if (visible) {
            giveActions(true);
            // Once hidden here, homeBtn comes back through showHome, on the landingPageUnlocked
            // event.
            if (!game::GameFeatureManager::getInstance().isGameFeatureUnlocked("landing_page")) {
                if (const auto home = element("homeBtn")) home->isVisible = false;
            }
        } else {
            removeActions();
        }
    }
    slide(visible, slideMs);
}

// Goes through toggleExtension, so the icon, the catcher and the back-button entry are put back
// along with the panel before the base class locks the buttons.
void MenuBarComp::lockButtons() {
    if (extensionOpen_) toggleExtension();
    HudBar::lockButtons();
}

// Flies the object to the button and hands over a step to run on arrival. For an id without a
// registered button it returns early and callback is not called, so a caller must not wait for it
// in that case.
void MenuBarComp::receiveObject(const std::string& id, const platform::display::ObjectPtr& object,
                                const std::function<void()>& callback) {
    const auto target = button(id);
    if (!target) return;
    const auto arrived = lifetime_.guard([this, id, callback] {
        // A new arrival restarts the flash: two for the same button 200 ms apart leave its glow on
        // until 700 ms after the first.
        lifetime_.cancel(flash_);
        debugLine({"active name!!", highlightedId() ? Value(*highlightedId()) : Value()});
        // Looked up again by id instead of being captured, because the button may have gone during
        // the flight.
        const auto glowing = button(id);
        if (glowing && highlightedId() && *highlightedId() != "deck") glowing->highLightOn();
        flash_ = lifetime_.performWithDelay(flashMs, *this, &MenuBarComp::endFlash, id);
        if (callback) callback();
    });
    util::gfxutil::moveObjectToCustomTarget(getViewObject(), std::dynamic_pointer_cast<pellux::widgets::Widget>(object),
                                            target->getViewObject(), arrived, {.flyTime = flyMs, .fadeTime = fadeMs});
}

void MenuBarComp::endFlash(std::string target) {
    const auto glowing = button(target);
    if (glowing && highlightedId() && *highlightedId() != "deck") glowing->highLightOff();
}

// The one switch for the arrow, the click catcher, the back button and lockButtons. Opening pushes
// one back function and closing pops one, so calling openExtension or closeExtension twice in a
// row would unbalance that stack.
void MenuBarComp::toggleExtension() {
    debugLine({"move in #######"});
    if (extensionOpen_) {
        closeExtension();
    } else {
        openExtension();
    }
}

void MenuBarComp::openExtension() {
    const auto panel = element("slideBg");
    const auto view = getViewObject();
    if (!panel || !view) return;
    // The time scales with the distance left, so a panel that starts part-way does not crawl. With
    // closed at 117 and open at -43 the full way is 160; from 37 there are 80 left, so 300 * 80 /
    // 160 = 150 ms. The max keeps equal positions from dividing by zero.
    const double duration = extensionMs * std::abs(panel->y - openY_) / std::max(1.0, std::abs(closedY_ - openY_));
    panel->isVisible = true;
    // The previous slide is cancelled first, or two tweens would pull at the same y.
    lifetime_.cancel(extensionSlide_);
    extensionSlide_ = lifetime_.to(panel, tweenOf(duration, Property::y, openY_));
    // The bar goes in front of its neighbours and the catcher behind its siblings inside the bar,
    // so the catcher covers the screen while the panel and the bar's buttons stay above it and can
    // be tapped.
    view->toFront();
    if (const auto catcher = component<CompClickCatcher>("clickCatcher")) {
        catcher->setActive(true);
        catcher->getViewObject()->toBack();
        lifetime_.cancel(catcherFade_);
        catcherFade_ = lifetime_.to(catcher->getViewObject(), tweenOf(duration, Property::alpha, 1));
    }
    setExtendIcons("down");
    ui::common::BackButtonManager::getInstance().pushCustomFn(lifetime_.guard([this] { toggleExtension(); }));
    extensionOpen_ = true;
}

// Unlike opening, closing uses tweens of zero length. Hiding the panel and switching off the
// catcher still wait for onComplete, so they follow the final y and alpha.
void MenuBarComp::closeExtension() {
    const auto panel = element("slideBg");
    const auto view = getViewObject();
    if (!panel || !view) return;
    lifetime_.cancel(extensionSlide_);
    auto slide = tweenOf(0, Property::y, closedY_);
    // A weak pointer, so that the tween does not keep a panel alive after its view has gone.
    slide.onComplete = [weak = std::weak_ptr<pellux::widgets::Widget>(panel)] {
        if (const auto hidden = weak.lock()) hidden->isVisible = false;
    };
    extensionSlide_ = lifetime_.to(panel, std::move(slide));
    view->toFront();
    if (const auto catcher = component<CompClickCatcher>("clickCatcher")) {
        catcher->setActive(true);
        catcher->getViewObject()->toBack();
        lifetime_.cancel(catcherFade_);
        auto fade = tweenOf(0, Property::alpha, 0);
        fade.onComplete = [weak = std::weak_ptr<CompClickCatcher>(catcher)] {
            if (const auto done = weak.lock()) done->setActive(false);
        };
        catcherFade_ = lifetime_.to(catcher->getViewObject(), std::move(fade));
    }
    setExtendIcons("up");
    extensionOpen_ = false;
    ui::common::BackButtonManager::getInstance().popFn();
}

void MenuBarComp::setExtendIcons(const char* direction) {
    const auto extend = button("extend");
    if (!extend) return;
    // For "down" this gives extendmenu_arrow_down.png and extendmenu_arrow_down_inactive.png, so a
    // new direction needs both pictures in that folder.
    const std::string icon = std::string("assets/gfx/hud/menubar/extendmenu_arrow_") + direction;
    pellux::widgets::WidgetOptions call;
    call.data = {{"activeIcn", icon + ".png"}, {"inactiveIcn", icon + "_inactive.png"}};
    extend->update(call);
}

// closesExtension toggles, it does not force the closed state. It may be true only for the buttons
// on the panel, which is visible just while the extension is open.
void MenuBarComp::navigate(const char* log, const std::string& screen, const Value& params, bool closesExtension) {
    debugLine({log});
    ui::common::NavControllerV3::getInstance().pushScreen(screen, params);
    if (closesExtension) toggleExtension();
}

void MenuBarComp::onDeck() { navigate("deckBtnCallback", "ui.screens.deck.deck_screen", Value(), false); }

// Does not go through navigate, because the current screen is refreshed before the map is pushed.
void MenuBarComp::onMap() {
    debugLine({"mapBtnCallback"});
    auto& navigation = ui::common::NavControllerV3::getInstance();
    navigation.refreshScreen();
    navigation.pushScreen("ui.screens.map2.map2_screen");
}

void MenuBarComp::onShop() {
    navigate("premiumshopBtnCallback", "ui.screens.booster.boosterlist_screen", Value(), false);
}

void MenuBarComp::onArena() { navigate("arenaBtnCallback", "ui.screens.pvplanding.pvplanding_screen", Value(), false); }

void MenuBarComp::onLeague() {
    navigate("ligaBtnCallback", "ui.screens.league.league_screen", Value::object(), false);
}

void MenuBarComp::onExtend() {
    debugLine({"extendBtnCallback"});
    toggleExtension();
}

void MenuBarComp::onOptions() {
    navigate("optionsBtnCallback", "ui.screens.settings.settings_screen", Value::object(), true);
}

void MenuBarComp::onProfile() {
    navigate("profileBtnCallback", "ui.screens.playerinfo.playerinfo_screen", Value::object(), true);
}

void MenuBarComp::onAlbum() { navigate("albumBtnCallback", "ui.screens.sets.set_detailed_screen", Value(), true); }

void MenuBarComp::onHome() {
    navigate("homeBtnCallback", "ui.screens.landingpage.landingpage_screen", Value(), true);
}

// A popup still open is closed first, so a second tap replaces it and its back function is popped
// before a new one is pushed. The bar keeps a weak pointer and does not hold the popup alive.
void MenuBarComp::onLeagueLocked() {
    debugLine({"leagueNotAvailableBtnCallback"});
    closeLeaguePopup();
    ui::common::BackButtonManager::getInstance().pushCustomFn(lifetime_.guard([this] { closeLeaguePopup(); }));
    const auto popup = ui::controls::CtrlLeagueNotAvailablePopup::create(
        {.layout = "default.center", .callback = lifetime_.guard([this] { closeLeaguePopup(); })});
    leaguePopup_ = popup;
    if (popup) popup->enter();
}

void MenuBarComp::onArenaLocked() {
    debugLine({"pvpNotAvailableBtnCallback"});
    closeArenaPopup();
    ui::common::BackButtonManager::getInstance().pushCustomFn(lifetime_.guard([this] { closeArenaPopup(); }));
    // Title and text come from the metadata for "pvp"; the league popup is given no texts.
    const Value message = server::MetadataManager::getInstance().getLockedFeatureMessages("pvp");
    const auto popup = components::popups::CompNotAvailablePopup::create(
        {.layout = "default.center",
         .headerTxt = qvlib::stringField(message, "title"),
         .mainTxt = qvlib::stringField(message, "text"),
         .callback = lifetime_.guard([this] { closeArenaPopup(); })});
    arenaPopup_ = popup;
    if (popup) popup->enter();
}

// Reached from the popup's callback, the back button and the next tap on the placeholder. With no
// live popup it returns before popFn, so a repeated call does not take another entry off the
// stack; the pointer is reset before the view goes for the same reason.
void MenuBarComp::closeLeaguePopup() {
    const auto popup = leaguePopup_.lock();
    if (!popup) return;
    leaguePopup_.reset();
    if (const auto view = popup->getViewObject()) view->removeSelf();
    ui::common::BackButtonManager::getInstance().popFn();
}

// Keeps the same rule as closeLeaguePopup: one pop for one live popup.
void MenuBarComp::closeArenaPopup() {
    const auto popup = arenaPopup_.lock();
    if (!popup) return;
    arenaPopup_.reset();
    if (const auto view = popup->getViewObject()) view->removeSelf();
    ui::common::BackButtonManager::getInstance().popFn();
}

void MenuBarComp::unlockLeague() { unlockWithCrack("leagueLockedBtn", "leagueBtn"); }

void MenuBarComp::unlockArena() { unlockWithCrack("arenaLockedBtn", "arenaBtn"); }

void MenuBarComp::showHome() {
    if (const auto home = element("homeBtn")) home->isVisible = true;
}

void MenuBarComp::unlockWithCrack(const std::string& placeholder, const std::string& real) {
    // The swap of placeholder and real button. It looks both up by name when it runs, as that may
    // be well after this call.
    const auto open = lifetime_.guard([this, placeholder, real] {
        if (const auto locked = element(placeholder)) locked->isVisible = false;
        if (const auto unlocked = component<DefaultButton>(real)) {
            unlocked->unlock();
            unlocked->getViewObject()->isVisible = true;
        }
    });
    const auto crack = ui::effects::FxCrack::create({.parent = getViewObject()});
    qvlib::audio::AudioEngine::getInstance().playEffect("ui_unlock");
    const auto locked = element(placeholder);
    // Without the effect or the placeholder the swap is made at once, so an unlocked feature does
    // not depend on an animation to become reachable.
    if (!crack || !locked) {
        open();
        return;
    }
    crack->start(locked, locked->contentHeight(), open);
}

}  // namespace ui::components::hud
