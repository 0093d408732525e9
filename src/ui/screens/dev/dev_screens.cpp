/*
 * Fills the screen registry with one factory for each developer screen, keyed by the screen type's
 * static `path`. Calling registerScreens builds no screen: a screen comes into being when its
 * factory runs, so work done in a screen's create() is not paid for at registration. Screens that
 * take no input go through the add template, which drops the JSON and the callbacks. Screens whose
 * create() reads the JSON have a lambda written out in registerScreens.
 */
#include "ui/screens/dev/dev_screens.h"

#include "ui/common/screenregistry.h"
#include "ui/screens/dev/animation_screen.h"
#include "ui/screens/dev/attack_notice_screen.h"
#include "ui/screens/dev/bossquest_screen.h"
#include "ui/screens/dev/bossresult_screen.h"
#include "ui/screens/dev/card_effects_screen.h"
#include "ui/screens/dev/card_overlays_screen.h"
#include "ui/screens/dev/cardpieces_screen.h"
#include "ui/screens/dev/card_gallery_screen.h"
#include "ui/screens/dev/cardstack_screen.h"
#include "ui/screens/dev/dragdrop_screen.h"
#include "ui/screens/dev/dynamic_popups_screen.h"
#include "ui/screens/dev/effects_screen.h"
#include "ui/screens/dev/enemyinfo_popup_screen.h"
#include "ui/screens/dev/fight_screen.h"
#include "ui/screens/dev/framework_screen.h"
#include "ui/screens/dev/layouts_screen.h"
#include "ui/screens/dev/map_screen.h"
#include "ui/screens/dev/newspage.h"
#include "ui/screens/dev/online_popups_screen.h"
#include "ui/screens/dev/particles_screen.h"
#include "ui/screens/dev/popups_screen.h"
#include "ui/screens/dev/league_info_screen.h"
#include "ui/screens/dev/promotion_popup_screen.h"
#include "ui/screens/dev/renderers_screen.h"
#include "ui/screens/dev/rewards_screen.h"
#include "ui/screens/dev/tap_screen.h"
#include "ui/screens/dev/tapgame_screen.h"
#include "ui/screens/dev/toolkit_extras.h"
#include "ui/screens/dev/toolkit_extras_screen.h"
#include "ui/screens/dev/toolkit_screen.h"
#include "ui/screens/dev/widgets_screen.h"

namespace ui::screens::dev {

namespace {

// Registers a screen type under its own path, built without arguments.
template <typename Screen>
void add() {
    // The type needs a static `path` and a static create() callable without arguments, and its
    // pointer must convert to ScreenPtr; otherwise the instantiation does not compile. The lambda
    // captures nothing, so it stays valid for as long as the registry keeps it.
    common::ScreenRegistry::getInstance().add(
        Screen::path, [](const Value&, const common::ScreenCallbacks&) -> common::screenhelper::ScreenPtr {
            return Screen::create();
        });
}

}  // namespace

void registerScreens() {
    add<AnimationScreen>();
    add<AttackNoticeScreen>();
    add<BossQuestScreen>();
    add<BossResultScreen>();
    add<CardEffectsScreen>();
    add<CardGalleryScreen>();
    add<CardPiecesScreen>();
    add<CardStackScreen>();
    // Written out because add would drop the params; here the JSON reaches create(), so the caller
    // can choose what the screen shows.
    common::ScreenRegistry::getInstance().add(
        CardOverlaysScreen::path,
        [](const Value& params, const common::ScreenCallbacks&) -> common::screenhelper::ScreenPtr {
            return CardOverlaysScreen::create(params);
        });
    add<DragDropScreen>();
    add<DynamicPopupsScreen>();
    add<EffectsScreen>();
    add<EnemyinfoPopupScreen>();
    add<FightScreen>();
    add<FrameworkScreen>();
    add<LayoutsScreen>();
    add<LeagueInfoScreen>();
    add<MapScreen>();
    common::ScreenRegistry::getInstance().add(
        NewsPageScreen::path, [](const Value& params, const common::ScreenCallbacks&) -> common::screenhelper::ScreenPtr {
            return NewsPageScreen::create(params);
        });
    common::ScreenRegistry::getInstance().add(
        OnlinePopupsScreen::path, [](const Value& params, const common::ScreenCallbacks&) -> common::screenhelper::ScreenPtr {
            return OnlinePopupsScreen::create(params);
        });
    add<ParticlesScreen>();
    common::ScreenRegistry::getInstance().add(
        PopupsScreen::path, [](const Value& params, const common::ScreenCallbacks&) -> common::screenhelper::ScreenPtr {
            return PopupsScreen::create(params);
        });
    add<PromotionPopupScreen>();
    add<RenderersScreen>();
    add<RewardsScreen>();
    add<TapScreen>();
    add<TapGameScreen>();
    // ToolkitExtras and ToolkitExtrasScreen are two types with headers of their own, so neither
    // line repeats the other.
    add<ToolkitExtras>();
    add<ToolkitExtrasScreen>();
    add<ToolkitScreen>();
    add<WidgetsScreen>();
}

}  // namespace ui::screens::dev
