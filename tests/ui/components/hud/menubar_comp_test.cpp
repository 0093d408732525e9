/*
 * Drives the menu bar with touches and manager events, on a clock that moves only when a test or
 * helper advances it, and reads back the visibility, glow, position and back handlers that result.
 * A test first prepares the singletons (user record, client-state store, league and feature
 * managers), then makes the bar, and where it taps, enters the bar and lets it slide in
 * beforehand. The singletons outlive a bar, so the two table-driven tests run SetUp again for each
 * case.
 */
#include "ui/components/hud/menubar_comp.h"

#include <gtest/gtest.h>

#include "game/clientstatestore.h"
#include "game/gamefeaturemanager.h"
#include "game/leaguemanager.h"
#include "hud_fixture.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/widgets/container.h"
#include "pellux-ui-lib/widgets/uievents.h"
#include "server/metadatamanager.h"
#include "server/server.h"
#include "support/audio.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/components/comp_button_badge.h"
#include "ui/layouts/layout_constants.h"
#include "ui/renderer/iconbuttonrenderer.h"
#include "ui/screens/landingpage/landingpage_screen.h"
#include "ui/screens/settings/settings_screen.h"
#include "ui/effects/fx_crack.h"

namespace {

using ui::common::BackButtonManager;
using ui::components::CompButtonBadge;
using ui::components::hud::MenuBarComp;

class MenuBarCompTest : public hudtest::HudBarTest {
protected:
    // The bar comes back neither entered nor shown. It waits below its resting place of y -25, so
    // a test that taps it uses shownBar() instead.
    std::shared_ptr<MenuBarComp> make() {
        const Value layout = {{"x", 0}, {"y", -25}, {"width", 0}, {"height", 0}, {"alignment", "bottomCenter"}};
        auto bar = MenuBarComp::create({.layout = layout, .parent = root()});
        EXPECT_TRUE(bar);
        return bar;
    }
    // A bar entered and slid in.
    std::shared_ptr<MenuBarComp> shownBar() {
        auto bar = make();
        bar->enter();
        bar->show(true);
        // Taps are aimed at the place where an element is drawn at that moment, so the slide has
        // to be over before a test touches the bar.
        advance(MenuBarComp::slideMs);
        return bar;
    }
    // Reads the badge's own flag, not that of the bar around it, so it also works on a bar that
    // was made but never shown.
    static bool badgeShown(const MenuBarComp& bar, const char* name) {
        return bar.component<CompButtonBadge>(name)->getViewObject()->isVisible;
    }
    // The glow fades in and out, so more than half opacity counts as on. After a change of
    // highlight a test has to let glowFadeTime pass before it asks. A button without a glow image
    // counts as dark.
    static bool glows(const MenuBarComp& bar, const char* id) {
        const auto glow = bar.button(id)->button()->renderer.get("glowImg");
        return glow && glow->isVisible && glow->alpha > 0.5;
    }
    static std::string screen() { return ui::common::NavControllerV3::getInstance().getCurrentScreenName(); }
    // Gives the navigation a first screen, so that a later push has something to go on top of, and
    // leaves it time to come up.
    static void openHome() {
        ui::screens::landingpage::registerScreens();
        ui::common::NavControllerV3::getInstance().pushScreen(ui::screens::landingpage::screenPath);
        advance(1000);
    }
    // An empty container on the stage root, which serves as the object that receiveObject() flies
    // to a button.
    static std::shared_ptr<pellux::widgets::Widget> card() {
        auto options = std::make_shared<pellux::widgets::WidgetOptions>();
        options->data = {{"layout", "default.center"}};
        options->parent = root();
        return pellux::widgets::createContainer(options);
    }
};

// The data is in place before the bar is made, because creation alone already works out the
// badges: no case calls enter() or show(). The update() at the end shows that a refresh repeats
// the work, event included.
TEST_F(MenuBarCompTest, BadgesFollowTheirRules) {
    struct Case {
        const char* name;
        Value user;        // fields of the player record
        Value clientState;  // keys set in the client-state store
        bool leagueActive;
        bool attacked;
        // What to expect of the badges. The album flag stands for two of them, the one on the
        // album button and the one on the extend button, which go on and off together.
        bool deck, deckFull, album, league, arena;
    };
    const Value leagues = {{"unlockedFeatures", {{"leagues", true}}}};
    // The league badge needs the feature unlocked and no active league, so the two league cases
    // differ only in the list event. A key that is present but false counts as not set, and a
    // cardpoolSize of 0 is full even for a record that lists no cards.
    const Case cases[] = {
        {"nothing new", Value::object(), Value::object(), false, false, false, false, false, false, false},
        {"training unlocked", Value::object(), {{"enhance", true}}, false, false, true, false, false, false, false},
        {"a card slot unlocked", Value::object(), {{"unlock_cardslot3", true}}, false, false, true, false, false, false, false},
        {"a cleared key", Value::object(), {{"evolve", false}}, false, false, false, false, false, false, false},
        // The plain badge underneath keeps what it showed.
        {"card pool full", {{"cardpoolSize", 0}}, Value::object(), false, false, true, true, false, false, false},
        {"new album cards", Value::object(), {{"newCardsUnlocked", true}}, false, false, false, false, true, false, false},
        {"leagues without an active one", leagues, Value::object(), false, false, false, false, false, true, false},
        {"leagues with an active one", leagues, Value::object(), true, false, false, false, false, false, false},
        {"attacked", Value::object(), Value::object(), false, true, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest calls SetUp once per test, not once per loop turn. Calling it again puts the
        // plain level-1 record back before the fields of this case are laid over it.
        SetUp();
        setUser(c.user);
        for (const auto& [key, value] : c.clientState.items()) game::ClientStateStore::getInstance().set(key, value);
        game::LeagueManager::getInstance();  // hears the backend from now on
        if (c.leagueActive) server::ServerInterface::getInstance().emit("leagueListReceived", Value::object());
        // Set in every case, false included, so that a case does not depend on what the one before
        // it left.
        server::ServerInterface::getInstance().setWasAttacked(c.attacked);
        int poolFull = 0;
        const auto listener = pellux::widgets::UiEvents::makeListener([&](const pellux::widgets::UiEvent& event) {
            // The comparison adds 1 for a matching event and 0 otherwise. An event without an
            // eventid reads as an empty string and is not counted.
            poolFull += event.type == "game" && event.sourceRecord.value("eventid", "") == "cardpool_full";
        });
        // Has to be in place before make(), since creating the bar with a full pool already fires
        // the event once.
        pellux::widgets::UiEvents::getInstance().addListener(listener);
        const auto bar = make();
        EXPECT_EQ(badgeShown(*bar, "deckBtnBadge"), c.deck);
        EXPECT_EQ(badgeShown(*bar, "deckBtnFullBadge"), c.deckFull);
        EXPECT_EQ(poolFull, c.deckFull ? 1 : 0);
        EXPECT_EQ(badgeShown(*bar, "albumBtnBadge"), c.album);
        EXPECT_EQ(badgeShown(*bar, "extendBtnBadge"), c.album);
        EXPECT_EQ(badgeShown(*bar, "leagueBtnBadge"), c.league);
        EXPECT_EQ(badgeShown(*bar, "arenaBtnBadge"), c.arena);
        bar->update();
        EXPECT_EQ(poolFull, c.deckFull ? 2 : 0);  // fired on every refresh while full
        // The listener writes to this turn's poolFull by reference, so it is taken off before that
        // variable goes out of scope.
        pellux::widgets::UiEvents::getInstance().removeListener(listener);
    }
}

// The badges are read from the store on a refresh, not pushed by it. Code that clears a key
// therefore leaves the old badge standing until something calls update().
TEST_F(MenuBarCompTest, ClearedKeysShowAtTheNextUpdate) {
    game::ClientStateStore::getInstance().set("enhance", true);
    const auto bar = make();
    bar->enter();
    EXPECT_TRUE(badgeShown(*bar, "deckBtnBadge"));
    game::ClientStateStore::getInstance().set("enhance", false);
    EXPECT_TRUE(badgeShown(*bar, "deckBtnBadge"));  // the store's own change is not followed
    bar->update();
    EXPECT_FALSE(badgeShown(*bar, "deckBtnBadge"));
}

TEST_F(MenuBarCompTest, TheExtensionHoldsOneBackHandlerWhileOpen) {
    openHome();
    ui::screens::settings::registerScreen();
    const auto bar = shownBar();
    auto& backKey = BackButtonManager::getInstance();
    // The landing page is already open here and may hold handlers of its own, so the checks below
    // compare with this count and not with zero.
    const std::size_t before = backKey.size();
    const auto panel = bar->element("slideBg");
    // Taken while the panel is still hidden; closing has to bring it back to exactly this y.
    const double closed = panel->y;

    tapOn(bar->element("extendBtn"));
    EXPECT_TRUE(bar->isExtensionOpen());
    // The handler is registered with the tap itself, before the panel has slid up, so the back key
    // already works during the slide.
    EXPECT_EQ(backKey.size(), before + 1);
    EXPECT_TRUE(panel->isVisible);
    advance(MenuBarComp::extensionMs);
    // Open, the panel stands on the line the bar's visible height draws above the screen's bottom.
    EXPECT_NEAR(panel->contentBounds().yMax,
                pellux::layouts::LayoutManager::getInstance().screenBottom() -
                    ui::layouts::layoutConstants()["menuBarVisibleHeight"].get<double>(),
                1e-9);
    EXPECT_DOUBLE_EQ(bar->element("clickCatcher")->alpha, 1);

    backKey.onBackKey();  // closes at once
    EXPECT_FALSE(bar->isExtensionOpen());
    EXPECT_EQ(backKey.size(), before);
    advance(50);  // the next frame
    EXPECT_DOUBLE_EQ(panel->y, closed);
    EXPECT_FALSE(panel->isVisible);

    // A tap beside the open panel closes it; an extension button navigates and closes it too.
    bar->toggleExtension();
    advance(MenuBarComp::extensionMs);
    tapAt(5, 5);  // far above the bar
    EXPECT_FALSE(bar->isExtensionOpen());
    bar->toggleExtension();
    advance(MenuBarComp::extensionMs);
    tapOn(bar->element("optionsBtn"));
    EXPECT_FALSE(bar->isExtensionOpen());
    // The extension gives its handler back with the tap, before the clock is advanced for the
    // change of screen.
    EXPECT_EQ(backKey.size(), before);
    advance(1000);
    EXPECT_EQ(screen(), ui::screens::settings::screenPath);
}

// No screen is opened in this test, so the extension's handler is the only one expected and the
// count can be compared with zero. Were the extension left open under locked buttons, its handler
// would still be there.
TEST_F(MenuBarCompTest, LockingClosesTheExtensionFirstAndLeavesThePlaceholdersAlone) {
    const auto bar = shownBar();
    bar->toggleExtension();
    bar->lockButtons();
    EXPECT_FALSE(bar->isExtensionOpen());
    EXPECT_EQ(BackButtonManager::getInstance().size(), 0u);
    // The ids include buttons of the closed extension, such as options: locking reaches them
    // although they are not on view.
    for (const char* id : {"deck", "map", "shop", "arena", "league", "extend", "options", "profile", "album", "home"}) {
        EXPECT_TRUE(ui::renderer::buttonLocked(*bar->button(id)->button())) << id;
    }
    // The placeholder is fetched by its component name, not by a button id. It must stay usable
    // while the bar is locked, since its tap explains why the feature is closed.
    const auto placeholder = bar->component<ui::widgets::DefaultButton>("arenaLockedBtn");
    EXPECT_FALSE(ui::renderer::buttonLocked(*placeholder->button()));
    bar->unlockButton("map");
    EXPECT_FALSE(ui::renderer::buttonLocked(*bar->button("map")->button()));
}

// The arena's message is filed under the key pvp, and the popup shows title and text joined by a
// space. The game data is set before the bar is made, and a refused version ends the test there,
// as the fallback texts would otherwise hide the cause.
TEST_F(MenuBarCompTest, TheLockedArenaTellsTheBackendsMessageUntilTheBackKey) {
    ASSERT_TRUE(server::MetadataManager::getInstance().setVersion(
        {{"version", 1},
         {"lockedFeatureMessages", {{"pvp", {{"title", "Not yet"}, {"text", "The arena opens at level 5"}}}}}}));
    const auto bar = shownBar();
    // The level-1 record unlocks no features, so the placeholder stands in the button's stead;
    // exactly one of the two is visible.
    EXPECT_FALSE(bar->element("arenaBtn")->isVisible);
    EXPECT_TRUE(bar->element("arenaLockedBtn")->isVisible);
    auto& backKey = BackButtonManager::getInstance();
    const std::size_t before = backKey.size();

    tapOn(bar->element("arenaLockedBtn"));
    const auto popup = bar->arenaPopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->shownText(), "Not yet The arena opens at level 5");
    backKey.onBackKey();
    // A closed popup is also let go: the accessor returns null again, which is how a caller tells
    // that none is open.
    EXPECT_FALSE(bar->arenaPopup());
    EXPECT_EQ(backKey.size(), before);

    // The popup's own button closes it alike.
    tapOn(bar->element("leagueLockedBtn"));
    const auto league = bar->leaguePopup();
    ASSERT_TRUE(league);
    EXPECT_EQ(league->popup()->shownText(), "Please be patient You can access the Leagues after you reached level 10")
        << "the game data names no league message: the fallback texts";
    tapOn(league->popup()->element("okBtn"));
    EXPECT_FALSE(bar->leaguePopup());
    EXPECT_EQ(backKey.size(), before);
}

// The event alone starts the unlock; the player record still names no unlocked feature. The sound
// comes with the event, but the buttons are swapped only later in the effect, so for a while the
// placeholder is still the visible one.
TEST_F(MenuBarCompTest, AnUnlockBreaksThePlaceholderAwayWhenTheCrackFlashes) {
    // Started ahead of the event, because the played effects are read right after it with no time
    // advanced in between.
    support::startAudioEngine();
    const auto bar = shownBar();
    game::GameFeatureManager::getInstance().emit("pvpUnlocked", Value::object());
    const auto played = support::playedEffects();
    EXPECT_NE(std::find(played.begin(), played.end(), "ui_unlock"), played.end());
    advance(ui::effects::FxCrack::stepMs * 3);
    EXPECT_TRUE(bar->element("arenaLockedBtn")->isVisible);  // still shaking
    EXPECT_FALSE(bar->element("arenaBtn")->isVisible);
    advance(1000);
    EXPECT_TRUE(bar->element("arenaBtn")->isVisible);
    EXPECT_FALSE(ui::renderer::buttonLocked(*bar->button("arena")->button()));
    EXPECT_FALSE(bar->element("arenaLockedBtn")->isVisible);
}

// The event shows the button on the spot, with no frame needed. Before the bar is hidden and shown
// again the record is given the feature too, and the button has to survive that second show().
TEST_F(MenuBarCompTest, TheHomeButtonWaitsForTheLandingPage) {
    const auto bar = make();
    bar->enter();
    bar->show(true);
    EXPECT_FALSE(bar->element("homeBtn")->isVisible);
    game::GameFeatureManager::getInstance().emit("landingPageUnlocked", Value::object());
    EXPECT_TRUE(bar->element("homeBtn")->isVisible);
    setUser({{"unlockedFeatures", {{"landing_page", true}}}});
    bar->show(false);
    bar->show(true);
    EXPECT_TRUE(bar->element("homeBtn")->isVisible);
}

TEST_F(MenuBarCompTest, SlidesUpFromBelowTheBottom) {
    const auto bar = make();
    const auto view = bar->getViewObject();
    EXPECT_DOUBLE_EQ(bar->getHeight(), 93);  // its picture's height
    // The bar starts one full height below its resting place: -25 + 93 = 68. The layout's own
    // height is 0, so the distance comes from the picture. Sliding does not depend on enter(),
    // which this test leaves out.
    EXPECT_DOUBLE_EQ(view->y, -25 + bar->getHeight());
    bar->show(true);
    advance(MenuBarComp::slideMs);
    EXPECT_DOUBLE_EQ(view->y, -25);
    bar->show(false);
    advance(MenuBarComp::slideMs);
    EXPECT_FALSE(view->isVisible);
}

TEST_F(MenuBarCompTest, AFlownCardFlashesItsButtonUnlessTheDeckIsHighlighted) {
    struct Case {
        std::vector<std::string> highlight;
        bool flash;
    };
    // A flash needs a highlight on some other button. With map highlighted the deck button lights
    // up and goes dark again, with no highlight it stays dark, and with deck highlighted it simply
    // keeps glowing, which both glow checks below allow for.
    const Case cases[] = {{{"deck"}, false}, {{"map"}, true}, {{}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highlight.empty() ? "none" : c.highlight.front());
        SetUp();
        const auto bar = shownBar();
        bar->setHighlightButton(c.highlight);
        // Lets the highlight finish its own fade first, so that a half-faded glow is not taken for
        // the flash.
        advance(ui::renderer::IconButtonRenderer::glowFadeTime);
        int arrived = 0;
        bar->receiveObject("deck", card(), [&] { ++arrived; });
        // The callback runs once the card has both flown and faded; the flash is looked at after
        // that, with time for the glow to fade in.
        advance(MenuBarComp::flyMs + MenuBarComp::fadeMs);
        EXPECT_EQ(arrived, 1);
        advance(ui::renderer::IconButtonRenderer::glowFadeTime);
        EXPECT_EQ(glows(*bar, "deck"), c.flash || c.highlight == std::vector<std::string>{"deck"});
        advance(MenuBarComp::flashMs);
        EXPECT_EQ(glows(*bar, "deck"), c.highlight == std::vector<std::string>{"deck"});
    }
}

// An id that this bar has no button for still switches its glows off, yet highlightedId() goes on
// naming the last id it knew. It therefore does not tell what is glowing; only an empty list
// resets it to nullopt.
TEST_F(MenuBarCompTest, HighlightingAnIdOfTheStatusBarClearsEveryGlowButKeepsTheId) {
    const auto bar = make();
    bar->setHighlightButton({"map"});
    bar->setHighlightButton({"premiumshop"});
    advance(ui::renderer::IconButtonRenderer::glowFadeTime);
    EXPECT_FALSE(glows(*bar, "map"));
    EXPECT_EQ(bar->highlightedId(), "map");
    bar->setHighlightButton({});
    EXPECT_EQ(bar->highlightedId(), std::nullopt);
}

}  // namespace
