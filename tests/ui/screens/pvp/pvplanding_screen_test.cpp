// The arena's landing screen: which tab opens, the tabs' controllers made once and reloaded by a
// refresh, the selected button in front of the header's ornament, the badge of an attack, the
// tab kept for the way back, and the once-per-account rename offer.
#include <algorithm>

#include <gtest/gtest.h>

#include "game/clientstatestore.h"
#include "server/server.h"
#include "ui/common/screenboard.h"
#include "ui/components/waiting_indicator.h"
#include "ui/host_screen_fixture.h"
#include "ui/screens/pvplanding/pvplanding_screen.h"

namespace ui::screens::pvplanding {
namespace {

using Tab = PvplandingScreen::Tab;

// The creation's tab wins only when it is exactly the name of a tab; otherwise the pending tab is
// taken, and without one the arena. So "pieces" beats a pending replay, while "history", which
// names no tab, falls through to the pending pieces. "Arena" with a capital and the number 3 are
// no names either, and with nothing pending both end on the arena.
TEST(PvplandingRulesTest, TheTabOnEnterIsTheCreationsThenThePendingOneElseTheArena) {
    struct Case {
        Value creation;
        std::optional<Tab> pending;
        Tab opened;
    };
    const Case cases[] = {
        {Value(), std::nullopt, PvplandingScreen::arena},
        {"replay", std::nullopt, PvplandingScreen::replay},
        {"pieces", PvplandingScreen::replay, PvplandingScreen::pieces},
        {Value(), PvplandingScreen::replay, PvplandingScreen::replay},
        {"history", PvplandingScreen::pieces, PvplandingScreen::pieces},
        {"Arena", std::nullopt, PvplandingScreen::arena},
        {3, std::nullopt, PvplandingScreen::arena},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.creation.dump() + (c.pending ? std::string(" / ") + PvplandingScreen::nameOf(*c.pending) : ""));
        EXPECT_EQ(PvplandingScreen::tabOnEnter(c.creation, c.pending), c.opened);
    }
}

// Shown means attacked and the current tab is not the replays. No current tab at all counts as not
// open, so an attack known before the first selection still shows the badge.
TEST(PvplandingRulesTest, TheBadgeShowsAnAttackWhileReplaysIsNotOpen) {
    struct Case {
        bool attacked;
        std::optional<Tab> current;
        bool shown;
    };
    const Case cases[] = {
        {true, PvplandingScreen::arena, true},    {true, PvplandingScreen::pieces, true}, {true, std::nullopt, true},
        {true, PvplandingScreen::replay, false},  {false, PvplandingScreen::arena, false},
        {false, PvplandingScreen::replay, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.attacked) + " " + (c.current ? PvplandingScreen::nameOf(*c.current) : "none"));
        EXPECT_EQ(PvplandingScreen::badgeShown(c.attacked, c.current), c.shown);
    }
}

// Drives the real screen through the navigation controller, so that creation parameters, entering,
// leaving and coming back take the same path as in the game. The tests then read the screen's own
// state, the commands sent and the overlays recorded in shown.
class PvplandingScreenTest : public ui_tests::HostScreenTest {
protected:
    void SetUp() override {
        HostScreenTest::SetUp();
        components::installWaitingIndicator();
        // This comes before the test's own builder for the same path, because the later entry has
        // to be the one that pushScreen uses; otherwise landing_ would stay empty.
        registerScreen();
        // The registered path builds the real screen; the test keeps a look at the newest one.
        ui::common::ScreenRegistry::getInstance().add(screenPath, [this](const Value& params, const ui::common::ScreenCallbacks&) {
            auto screen = PvplandingScreen::create(params);
            landing_ = screen;
            return screen;
        });
        // The rename offer and "next" are only recorded, so neither needs its real screen here.
        recordOverlays({PvplandingScreen::renamePath, "next"});
    }
    // Settles the board before looking, so the screen has been built and entered on return. The
    // result is null when no screen is alive, which is why callers assert it first.
    std::shared_ptr<PvplandingScreen> open(const Value& params = Value()) {
        nav().pushScreen(screenPath, params);
        settleBoard();
        return landing_.lock();
    }
    // Counts over everything sent so far, so expected values are running totals and not
    // increments. The path must match whole. The commands are held in one local so that both
    // iterators belong to the same container.
    int requests(const std::string& path) {
        const auto commands = sent();
        return static_cast<int>(std::count_if(commands.begin(), commands.end(), [&](const auto& c) { return c.path == path; }));
    }
    struct Loads {
        int arena;
        int history;
        bool operator==(const Loads&) const = default;
    };
    // The enemies request stands for a load of the arena tab and the history request for one of
    // the replays. The pieces tab adds to neither number.
    Loads loads() { return {requests("pvp/enemies/"), requests("pvp/history/")}; }
    // Where the child stands among its siblings.
    static std::ptrdiff_t depthOf(const platform::display::ObjectPtr& child) {
        // A higher index is drawn later and so lies in front. The child must have a parent, and a
        // child missing from the list would give the number of siblings.
        const auto& siblings = child->parent()->children();
        return std::find(siblings.begin(), siblings.end(), child) - siblings.begin();
    }

    // Weak on purpose: a shared pointer would keep the screen alive, and the test of the way back
    // could not see it destroyed.
    std::weak_ptr<PvplandingScreen> landing_;
};

TEST_F(PvplandingScreenTest, TabsAreMadeOnFirstSelectionAndARefreshReloadsEveryOpenedTab) {
    const auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->currentTab(), PvplandingScreen::arena);
    EXPECT_EQ(loads(), (Loads{1, 0}));
    EXPECT_FALSE(screen->controller(PvplandingScreen::pieces));
    EXPECT_FALSE(screen->controller(PvplandingScreen::replay));
    // Kept to compare identity after the switches: the same pointer at the end proves that the
    // arena tab was not rebuilt.
    const auto arena = screen->enemyList();

    struct Step {
        const char* tab;
        Loads loads;
    };
    // These are totals after each step. The first "replay" raises the history count from 0 to 1;
    // going back to the arena, choosing the replays twice in a row and an unknown name all leave
    // {1, 1}.
    const Step steps[] = {{"replay", {1, 1}}, {"pieces", {1, 1}}, {"arena", {1, 1}}, {"replay", {1, 1}}, {"replay", {1, 1}},
                          {"unknown", {1, 1}}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tab);
        screen->selectTab(step.tab);
        EXPECT_EQ(loads(), step.loads);
        // The tab is read back from the screen, so the step "unknown" needs no expected tab of its
        // own: name, restore parameters, visibility and button order must simply agree with
        // whatever is current.
        const auto current = *screen->currentTab();
        EXPECT_EQ(screen->getSubContext(), PvplandingScreen::nameOf(current));
        EXPECT_EQ(screen->getRestoreParams(), Value({{"activeTab", PvplandingScreen::nameOf(current)}}));
        for (int tab = PvplandingScreen::arena; tab < PvplandingScreen::tabCount; ++tab) {
            const auto& controller = screen->controller(static_cast<Tab>(tab));
            // A tab not selected yet has no controller and no view to check; at the first step
            // that is the pieces tab. Its button exists from the start, so the order below is
            // checked for every tab.
            if (controller) {
                EXPECT_EQ(controller.view()->isVisible, tab == current) << tab;
            }
            // The selected button stands in front of the ornament, the others behind it.
            const bool inFront = depthOf(screen->tabButton(static_cast<Tab>(tab))) > depthOf(screen->ornament());
            EXPECT_EQ(inFront, tab == current) << tab;
        }
    }
    EXPECT_EQ(screen->enemyList(), arena) << "a switch never makes a tab anew";
    EXPECT_EQ(screen->controller(PvplandingScreen::replay).view()->alpha, 1) << "faded in";

    screen->refresh();
    EXPECT_EQ(loads(), (Loads{2, 2})) << "every opened tab reloads, not only the visible one";
}

TEST_F(PvplandingScreenTest, TheCreationsTabWinsAndTheScreenComesBackOnTheTabItWasLeftOn) {
    auto screen = open({{"activeTab", "replay"}});
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->currentTab(), PvplandingScreen::replay);
    EXPECT_EQ(loads(), (Loads{0, 1})) << "only the opened tab loads";
    screen->selectTab("pieces");
    // The test's own reference has to go first, or the screen could not be destroyed while "next"
    // is shown.
    screen.reset();
    nav().pushScreen("next");
    settleBoard();
    EXPECT_TRUE(landing_.expired()) << "the screen goes while another is shown";
    nav().popScreen();
    settleBoard();
    // The way back builds a new screen, so the pointer is fetched again. It opens on pieces
    // although the first creation asked for the replays.
    screen = landing_.lock();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->currentTab(), PvplandingScreen::pieces);
}

TEST_F(PvplandingScreenTest, AnAttackShowsTheBadgeUntilReplaysOpensAndNeverWhileItIsOpen) {
    auto& client = server::ServerInterface::getInstance();
    const auto screen = open();
    ASSERT_TRUE(screen && screen->badge());
    const auto badgeVisible = [&] { return screen->badge()->getViewObject()->isVisible; };
    EXPECT_FALSE(badgeVisible());
    // No time is advanced after this call, so the badge must follow the flag within the call
    // itself.
    client.setWasAttacked(true);
    EXPECT_TRUE(badgeVisible());
    screen->selectTab("pieces");
    EXPECT_TRUE(badgeVisible());
    screen->selectTab("replay");
    EXPECT_FALSE(badgeVisible());
    EXPECT_FALSE(client.getWasAttacked()) << "opening the replays clears the flag";
    client.setWasAttacked(true);
    EXPECT_FALSE(client.getWasAttacked()) << "cleared at once while the replays are open";
    EXPECT_FALSE(badgeVisible());
    screen->selectTab("arena");
    client.setWasAttacked(true);
    EXPECT_TRUE(badgeVisible());
}

TEST_F(PvplandingScreenTest, ARenamablePlayerIsOfferedANewNameOnTheFirstVisitOnly) {
    receive(Value::array({{{"_type", "user"}, {"id", "42"}, {"name", "Guest"}, {"renameable", true}}}));
    const auto renameOffers = [this] {
        return std::count_if(shown.begin(), shown.end(), [](const auto& s) { return s.name == PvplandingScreen::renamePath; });
    };
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(game::ClientStateStore::getInstance().get(PvplandingScreen::renameKey), true);
    EXPECT_EQ(requests(std::string("clientstore/") + PvplandingScreen::renameKey), 1)
        << "the mark goes to the backend, so it holds for the account";
    EXPECT_EQ(renameOffers(), 1);
    nav().popOverlay();
    settleBoard();
    // Leaving and entering by hand runs the entry a second time on the same screen. The user data
    // still says renameable, so the stored mark is what must hold back a second offer.
    screen->exit();
    screen->enter();
    settleBoard();
    EXPECT_EQ(renameOffers(), 1) << "offered once";
}

}  // namespace
}  // namespace ui::screens::pvplanding
