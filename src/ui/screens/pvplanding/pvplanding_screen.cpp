/*
 * Shows the arena's three tabs and switches between their lists. The build creates the frame, the
 * tab buttons and the shared thread manager, but a list is made only when select first opens its
 * tab, and it then stays until the view is removed. The first tab comes from the creation params,
 * else from a tab left by updateParams, else it is the arena. current_ drives the highlight, the
 * visible list and the attack badge, while the backend keeps the flag that tells whether the
 * player was attacked.
 */
#include "ui/screens/pvplanding/pvplanding_screen.h"

#include "factory/uifactory2.h"
#include "game/clientstatestore.h"
#include "game/hudmanager.h"
#include "game/tutorial/tutorialmanagerv3.h"
#include "game/usermanager.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"
#include "server/server.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"
#include "ui/components/card_decoration.h"
#include "ui/components/fade_in.h"
#include "ui/controls/ctrl_pvp_piece_list.h"
#include "ui/renderer/imagesheetbuttonrenderer.h"
#include "ui/screens/screen_entry.h"

namespace ui::screens::pvplanding {

namespace {

using pellux::widgets::WidgetOptions;

struct TabRow {
    const char* name;
    const char* text;
    const char* layout;
    const char* eventId;
    const char* tutorialId;
};

// The rows are indexed by Tab, so their order must follow the enum. The name is the key that
// tabNamed accepts and getSubContext returns; the text is only the label and goes through the
// translation.
constexpr TabRow tabRows[PvplandingScreen::tabCount] = {
    {"arena", "Arena", "pvpLanding.strengthEnemiesButton", "scene_pvplanding_same_level_tab", "pvplanding_tab_arena"},
    {"pieces", "Pieces", "pvpLanding.piecesButton", "scene_pvplanding_pieces_tab", "pvplanding_tab_pieces"},
    {"replay", "Replays", "pvpLanding.historyEnemiesButton", "scene_pvplanding_history_tab", "pvplanding_tab_review"},
};

constexpr const char* listLayout = "default.center";
constexpr const char* backgroundImage = "assets/gfx/nosheet_backgrounds/fullscreen_background.jpg";
constexpr const char* headerImage = "assets/gfx/nosheet_backgrounds/tab_background.jpg";
constexpr const char* ornamentImage = "assets/gfx/hud/popupframe/largeframe/hud_nineframe02.png";
constexpr const char* tabIdleImage = "assets/gfx/hud/commons/hud_headeridle01.png";

using server::backend;

}  // namespace

const char* PvplandingScreen::nameOf(Tab tab) { return tabRows[tab].name; }

// The name must match a row exactly; other text and values that are not strings give no tab, so
// callers can leave their state as it is.
std::optional<PvplandingScreen::Tab> PvplandingScreen::tabNamed(const Value& name) {
    if (!name.is_string()) return std::nullopt;
    for (int tab = arena; tab < tabCount; ++tab)
        if (name == tabRows[tab].name) return static_cast<Tab>(tab);
    return std::nullopt;
}

PvplandingScreen::Tab PvplandingScreen::tabOnEnter(const Value& creationTab, std::optional<Tab> pending) {
    // The creation tab wins: "pieces" there and a pending replay give pieces. Without a valid
    // creation tab the pending replay is taken, and without both the arena.
    if (const auto given = tabNamed(creationTab)) return *given;
    return pending.value_or(arena);
}

// An empty current tab differs from replay, so an attack shows the badge even before a tab is
// chosen.
bool PvplandingScreen::badgeShown(bool attacked, std::optional<Tab> current) { return attacked && current != replay; }

std::shared_ptr<PvplandingScreen> PvplandingScreen::create(const Value& params) {
    auto screen = std::make_shared<PvplandingScreen>();
    screen->build(params);
    return screen;
}

void PvplandingScreen::build(const Value& params) {
    lifetime_.bindTo(*this);
    fades_.bindTo(*this);
    creationTab_ = qvlib::member(params, "activeTab");
    const auto& view = getView();
    WidgetOptions background;
    background.parent = view;
    background.data = {{"layout", "default.center"}, {"img", backgroundImage}};
    if (const auto image = factory::uifactory2::createImage(background)) image->xScale = image->yScale = 1.25;
    const auto main = std::dynamic_pointer_cast<platform::display::Group>(
        components::card_parts::container(view, "pvpLanding.mainContainer"));
    listContainer_ = std::dynamic_pointer_cast<platform::display::Group>(components::card_parts::container(main, "default.center"));
    const auto header = components::card_parts::container(main, "pvpLanding.topbg",
                                                          std::string(headerImage));
    const auto ornament = components::card_parts::container(
        main, "pvpLanding.topbgorna", std::string(ornamentImage));
    // Stretches the ornament to the header's width: a header of 480 over an image of 320 gives an
    // xScale of 1.5. The width check keeps the division from running on 0.
    if (const auto image = ornament ? ornament->renderer.get("img") : nullptr; image && header && image->width() > 0)
        image->xScale = header->contentWidth() / image->width();
    ornament_ = ornament;
    for (int tab = arena; tab < tabCount; ++tab) buildTab(main, static_cast<Tab>(tab));
    if (ornament) ornament->toFront();
    // The badge is a child of the replay button, so the buttons must be built first. It starts
    // hidden until updateBadge decides in enter.
    if (const auto button = tabButton(replay)) {
        badge_ = components::CompButtonBadge::create(
            {.layout = "pvpLanding.historyEnemiesBadge", .parent = std::static_pointer_cast<platform::display::Group>(button)});
        if (badge_) badge_->setInvisible();
    }
    // The lists receive this manager when they are made, so it must exist before the first select.
    threads_ = qvlib::utils::ThreadManager::create({threadBudgetMs, threadTickMs});
    listener_.setHandler("attackedByEnemyHandler", [this](qvlib::EventDispatcher&, const Value&) { updateBadge(); });
    methods["getSubContext"] = [this](const Value&) { return getSubContext(); };
    // A call from outside only notes the wanted tab; the switch happens at the next enter.
    methods["updateParams"] = [this](const Value& params) {
        updateParams(params);
        return Value();
    };
    // The controllers go first because their lists were given the thread manager, which is
    // released last.
    addRemovalHook([this] {
        forEachController([](TabController& controller) { controller.destroy(); });
        controllers_ = {};
        threads_ = nullptr;
    });
}

void PvplandingScreen::buildTab(const platform::display::GroupPtr& parent, Tab tab) {
    const TabRow& row = tabRows[tab];
    auto options = std::make_shared<WidgetOptions>();
    options->parent = parent;
    options->renderer = &renderer::imagesheetbuttonrenderer;
    options->data = {{"layout", row.layout},
                     {"img", tabIdleImage},
                     {"centerImgOverlayActive", "assets/gfx/hud/commons/hud_headeractive01.png"},
                     {"scale", 0.98},
                     {"style", "defaultCenterBoldSmall"},
                     {"fontSize", 14},
                     {"txtyoffset", 2},
                     {"maxWidth", 80},
                     {"txt", _T(row.text)},
                     {"eventid", row.eventId},
                     {"tutorialId", row.tutorialId},
                     {"beganSound", "ui_button_switch"}};
    // The tab is captured by value, so each button keeps its own, and the guard ties the tap to
    // the screen's lifetime.
    options->cb = lifetime_.guard([this, tab](WidgetOptions&) { select(tab); });
    buttons_[tab] = pellux::widgets::Buttons::getInstance().createBtn(options);
}

// Visits only the tabs opened so far, since the others still have an empty controller.
template <class Each>
void PvplandingScreen::forEachController(Each each) {
    for (auto& controller : controllers_)
        if (controller) each(controller);
}

// The one place that names each tab's controller.
TabController PvplandingScreen::makeController(Tab tab) {
    switch (tab) {
        case arena: {
            const auto list =
                controls::CtrlPvpenemyList::create({.parent = listContainer_, .layout = listLayout, .threadManager = threads_});
            enemyList_ = list;
            return tabController(list);
        }
        case pieces: {
            const auto list =
                controls::CtrlPvpPieceList::create(
                {.parent = listContainer_, .layout = listLayout, .threadManager = threads_, .sceneGroup = getView()});
            pieceList_ = list;
            return tabController(list);
        }
        case replay: {
            const auto list =
                controls::CtrlFighthistoryList::create({.parent = listContainer_, .layout = listLayout, .threadManager = threads_});
            historyList_ = list;
            return tabController(list);
        }
        default: return {};
    }
}

void PvplandingScreen::updateParams(const Value& params) {
    // An unknown or missing name leaves an earlier pending tab in place.
    if (const auto tab = tabNamed(qvlib::member(params, "activeTab"))) pending_ = tab;
}

void PvplandingScreen::selectTab(const Value& name) {
    if (const auto tab = tabNamed(name)) select(*tab);
}

// Null until the first select.
Value PvplandingScreen::getSubContext() const { return current_ ? Value(nameOf(*current_)) : Value(); }

void PvplandingScreen::select(Tab tab) {
    // The old tab is saved before current_ changes, because the hiding and the fade below depend
    // on it.
    const std::optional<Tab> previous = current_;
    current_ = tab;
    TabController& controller = controllers_[tab];
    // On the first visit the list is made, filled and then entered. Later visits reuse it and only
    // make its view visible again.
    if (!controller) {
        controller = makeController(tab);
        if (controller) {
            controller.refresh();
            controller.enter();
        }
    }
    // Opening the replays counts as having seen the attack, so the flag is cleared.
    if (tab == replay) backend().setWasAttacked(false);
    // Going from arena to replay hides the arena's view and fades the replay's in. Selecting the
    // open tab again hides nothing and skips the fade, while the very first selection has no
    // previous tab and does fade.
    if (previous && *previous != tab)
        if (const auto shown = controllers_[*previous] ? controllers_[*previous].view() : nullptr) shown->isVisible = false;
    if (const auto shown = controller ? controller.view() : nullptr) {
        shown->isVisible = true;
        if (previous != tab) components::fadeIn(fades_, shown, tabFadeMs);
    }
    for (int other = arena; other < tabCount; ++other)
        if (const auto button = tabButton(static_cast<Tab>(other)); button && other != tab) button->highLightOff();
    // The order sets the layers: the ornament rises above the idle tabs, and then the active
    // button rises above the ornament.
    if (const auto shown = ornament()) shown->toFront();
    if (const auto button = tabButton(tab)) {
        button->highLightOn();
        button->toFront();
    }
    restore_["activeTab"] = nameOf(tab);
    game::tutorial::TutorialManagerV3::getInstance().process();
}

void PvplandingScreen::updateBadge() {
    // An attack that arrives while the replays are open is taken as seen at once. This has to come
    // before the test below, which reads the same flag.
    if (current_ == replay) backend().setWasAttacked(false);
    if (!badge_) return;
    if (badgeShown(backend().getWasAttacked(), current_)) {
        badge_->setVisible();
    } else {
        badge_->setInvisible();
    }
}

void PvplandingScreen::enter() {
    popOnBackKey(lifetime_);
    showHudFor("arena");
    game::HudManager::getInstance().updateBackBtn();
    // The tab is selected before updateBadge runs, because the badge depends on the current tab.
    // The pending tab is then cleared, so it serves one entry only.
    select(tabOnEnter(creationTab_, pending_));
    pending_.reset();
    // The flag keeps a repeated enter from subscribing twice. The updateBadge call that follows
    // picks up an attack recorded before the subscription.
    if (!subscribed_) listener_.subscribeTo(backend(), "attackedByEnemy");
    subscribed_ = true;
    updateBadge();
    if (threads_) threads_->enter();
    // The fight screen blocks overlays when it enters; they are allowed again here, ahead of the
    // rename overlay that offerRename may open.
    common::NavControllerV3::getInstance().allowOverlays();
    offerRename();
}

void PvplandingScreen::offerRename() {
    auto& store = game::ClientStateStore::getInstance();
    // The stored key marks the offer as made. It is written before the overlay opens, so another
    // enter does not offer again while the store holds the key.
    if (!game::UserManager::getInstance().isUserRenamable() || !store.get(renameKey).is_null()) return;
    store.set(renameKey, true);
    // The overlay is opened through a timer of 0 instead of directly, so enter can finish first,
    // and lifetime_ holds the pending call.
    lifetime_.performWithDelay(0, *this, &PvplandingScreen::openRename);
}

void PvplandingScreen::openRename() { common::NavControllerV3::getInstance().pushOverlay(renamePath); }

void PvplandingScreen::refresh() {
    // Tabs that were opened but are hidden now are refreshed too.
    forEachController([](TabController& controller) { controller.refresh(); });
    game::HudManager::getInstance().setHighlightButton({"arena"});
    game::tutorial::TutorialManagerV3::getInstance().process();
}

void PvplandingScreen::exit() {
    fades_.cancelAll();
    if (threads_) threads_->exit();
    // The controllers are told to exit but are not destroyed; that is left to the removal hook.
    forEachController([](TabController& controller) { controller.exit(); });
    if (subscribed_) listener_.unsubscribeFrom(backend(), "attackedByEnemy");
    subscribed_ = false;
    // Pairs with popOnBackKey in enter.
    common::BackButtonManager::getInstance().popFn();
}

void registerScreen() {
    auto& registry = common::ScreenRegistry::getInstance();
    // Both paths build the same screen, and each needs its own registration and picture list.
    for (const char* path : {screenPath, promotionAlias}) {
        registry.add(path, [](const Value& params, const common::ScreenCallbacks&) { return PvplandingScreen::create(params); });
        // The backdrop, the header and its frame, the tabs, and the enemy entries' frames (one
        // sheet holds the three difficulties').
        registry.setPictures(path, {backgroundImage, headerImage, ornamentImage, tabIdleImage,
                                    controls::difficultyOf(Value(), Value()).frame});
    }
}

}  // namespace ui::screens::pvplanding
