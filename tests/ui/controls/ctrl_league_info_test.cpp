// The league info: one rules request per visit, the column of sections built from the answer,
// the headings' font sizes and the frames sized by their bodies.
#include <gtest/gtest.h>

#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "platform/display/stage.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/controls/ctrl_league_info.h"
#include "ui/host_screen_fixture.h"
#include "ui/layouts/layout_constants.h"
#include "ui/screens/league_info/league_info_screen.h"

namespace ui::controls {
namespace {

using components::league::info::CompLeagueInfoHeader;
using components::league::info::CompLeagueInfoLeagueRewards;
using components::league::info::frameHeightFor;

// Null arguments leave their key out, which differs from giving an empty value: null rewards make
// a league with a heading alone, an empty array one with an empty table. A missing headlineFontBig
// is a case of its own next to true and false.
Value league(const char* name, const Value& rewards, const Value& fontBig = Value()) {
    Value header = {{"headline", name},
                    {"headlineColor", {{"r", 200}, {"g", 10}, {"b", 10}}},
                    {"background", "assets/gfx/hud/league/ligaboard_top_bg.png"}};
    if (!fontBig.is_null()) header["headlineFontBig"] = fontBig;
    Value section = {{"header", header}};
    if (!rewards.is_null()) section["rewards"] = rewards;
    return section;
}

Value rows(int count) {
    Value list = Value::array();
    for (int i = 1; i <= count; ++i) list.push_back({{"rank", std::to_string(i) + "."}, {"description", "100 Gems"}});
    return list;
}

class CtrlLeagueInfoTest : public ui_tests::HostScreenTest {
protected:
    // The stage hands out its root as a reference, so the shared pointer used as parent comes from
    // the object itself.
    static platform::display::GroupPtr stage() {
        return std::static_pointer_cast<platform::display::Group>(
            platform::display::Stage::getInstance().root().shared_from_this());
    }
    void SetUp() override {
        HostScreenTest::SetUp();
        // Made but not entered, so each test decides when the rules request goes out.
        controller_ = CtrlLeagueInfo::create({.parent = stage()});
        ASSERT_TRUE(controller_);
    }
    void TearDown() override {
        // gtest runs TearDown even when SetUp failed, so the controller may be null here. Its view
        // leaves the stage before the base fixture tears down.
        if (controller_) controller_->getViewObject()->removeSelf();
        controller_ = nullptr;
        HostScreenTest::TearDown();
    }
    int rulesRequests() {
        int count = 0;
        // Adds 1 for a path that holds the text anywhere. The count covers the whole record, so a
        // test of a later visit has to forget the earlier commands first.
        for (const auto& command : sent()) count += command.path.find("leagueRules") != std::string::npos;
        return count;
    }
    void answer(Value message) {
        // Adds the type, so callers give the contents alone and an empty object becomes an answer
        // that holds nothing.
        message["_type"] = "league_rules";
        receive(Value::array({message}));
    }

    std::shared_ptr<CtrlLeagueInfo> controller_;
};

TEST_F(CtrlLeagueInfoTest, EachVisitRequestsTheRulesOnceAndForgetsTheLastAnswer) {
    controller_->enter();
    controller_->enter();
    EXPECT_EQ(rulesRequests(), 1);
    EXPECT_TRUE(controller_->sections().empty());  // nothing before the answer

    answer({{"rules", "Win."}, {"leaguesRewards", Value::array({league("Gold", rows(2))})}});
    // The rules, the prices heading and Gold.
    EXPECT_EQ(controller_->sections().size(), 3u);

    controller_->exit();
    EXPECT_TRUE(controller_->sections().empty());
    answer({{"rules", "Late."}});  // not entered: ignored
    EXPECT_TRUE(controller_->sections().empty());

    // Without this the second visit's request would bring the count to 2.
    forgetSent();
    controller_->enter();
    EXPECT_EQ(rulesRequests(), 1);
}

TEST_F(CtrlLeagueInfoTest, TheColumnStacksRulesPricesAndEachLeagueInOrder) {
    controller_->enter();
    // Gold sets the flag, Silver clears it and Bronze leaves it out, which must count as cleared.
    answer({{"rules", "Win fights."},
            {"leaguesRewards", Value::array({league("Gold", rows(3), true), league("Silver", rows(1), false),
                                             league("Bronze", rows(2))})}});
    ASSERT_TRUE(controller_->rulesSection());
    ASSERT_TRUE(controller_->pricesHeading());
    ASSERT_EQ(controller_->leagueSections().size(), 3u);
    EXPECT_EQ(controller_->rulesSection()->header()->headline(), "RULES");
    EXPECT_EQ(controller_->pricesHeading()->headline(), "PRICES");
    const std::vector<std::string> names = {"Gold", "Silver", "Bronze"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(controller_->leagueSections()[i]->header()->headline(), names[i]);
        EXPECT_TRUE(controller_->leagueSections()[i]->frame().view);
    }
    // The fixed headings are large; a league's follows its flag.
    EXPECT_EQ(controller_->rulesSection()->header()->fontSize(), CompLeagueInfoHeader::bigFont);
    EXPECT_EQ(controller_->pricesHeading()->fontSize(), CompLeagueInfoHeader::bigFont);
    EXPECT_EQ(controller_->leagueSections()[0]->header()->fontSize(), CompLeagueInfoHeader::bigFont);
    EXPECT_EQ(controller_->leagueSections()[1]->header()->fontSize(), CompLeagueInfoHeader::smallFont);
    EXPECT_EQ(controller_->leagueSections()[2]->header()->fontSize(), CompLeagueInfoHeader::smallFont);

    const auto sections = controller_->sections();
    ASSERT_EQ(sections.size(), 5u);
    // Looks at where the sections stand, not just at their order in the list, so sections piled on
    // one spot would fail.
    for (std::size_t i = 1; i < sections.size(); ++i)
        EXPECT_GT(sections[i]->contentBounds().yMin, sections[i - 1]->contentBounds().yMin) << i;
    // As drawn: the first section's top stands 25 below the status bar, and each section starts 1
    // below the bottom of the one above it.
    const double statusBar = layouts::layoutConstants()["statusBarVisibleHeight"].get<double>();
    EXPECT_NEAR(sections.front()->contentBounds().yMin,
                pellux::layouts::LayoutManager::getInstance().screenTop() + statusBar + 25, 0.5);
    // For example, a section that ends at 300 is followed by one that starts at 301, give or take
    // half a unit.
    for (std::size_t i = 1; i < sections.size(); ++i)
        EXPECT_NEAR(sections[i]->contentBounds().yMin, sections[i - 1]->contentBounds().yMax + 1, 0.5) << i;

    // The column fades in over 500 ms.
    const auto column = controller_->scrollList()->getViewObject();
    // The test hasn't advanced the clock since the answer, so the fade can't be over yet.
    EXPECT_LT(column->alpha, 1);
    platform::runtime::Runtime::getInstance().advance(CtrlLeagueInfo::fadeInMs + 20);
    EXPECT_DOUBLE_EQ(column->alpha, 1);
}

TEST_F(CtrlLeagueInfoTest, PartialAnswersShowOnlyWhatTheyHold) {
    struct Case {
        const char* name;
        Value answer;
        bool rules;
        bool prices;
        std::size_t sections;
    };
    // The prices heading depends on leaguesRewards being there, not on what it holds: an empty
    // list and even a string bring it up. So the first case counts the heading and one league, the
    // second the rules and the heading, the last the heading alone.
    const std::vector<Case> cases = {
        {"no rules", {{"leaguesRewards", Value::array({league("Gold", rows(1))})}}, false, true, 2},
        {"empty league list", {{"rules", "R"}, {"leaguesRewards", Value::array()}}, true, true, 2},
        {"nothing", Value::object(), false, false, 0},
        {"leagues not a list", {{"leaguesRewards", "many"}}, false, true, 1},
    };
    // Entered once for the whole loop, so an answer must also clear away what the one before it
    // built: the third case expects the two sections of the second to be gone.
    controller_->enter();
    for (const auto& c : cases) {
        answer(c.answer);
        EXPECT_EQ(bool(controller_->rulesSection()), c.rules) << c.name;
        EXPECT_EQ(bool(controller_->pricesHeading()), c.prices) << c.name;
        EXPECT_EQ(controller_->sections().size(), c.sections) << c.name;
        if (c.prices) {
            // The rules stand on top when the answer has them; otherwise the prices heading takes
            // their place.
            EXPECT_EQ(controller_->sections().front(), c.rules ? controller_->rulesSection()->getViewObject()
                                                                : controller_->pricesHeading()->getViewObject())
                << c.name;
        }
    }
}

TEST_F(CtrlLeagueInfoTest, FramesGrowWithTheirBodies) {
    controller_->enter();
    std::string longRules;
    // Sixty lines, enough to push the frame past 300 and the column past the screen.
    for (int i = 0; i < 60; ++i) longRules += "Every won fight brings league points to your name.\n";
    answer({{"rules", longRules},
            {"leaguesRewards", Value::array({league("Many", rows(6)), league("One", rows(1)),
                                             league("Empty", Value::array()), league("Bare", Value())})}});
    const auto& rules = controller_->rulesSection();
    ASSERT_TRUE(rules);
    // A frame is as high as its body plus 7, but at least 20: a body of 100 gives 107, an empty
    // one gives 20 rather than 7.
    EXPECT_DOUBLE_EQ(rules->frame().height, rules->rulesLabel()->contentHeight() + 7);
    EXPECT_GT(rules->frame().height, 300);
    // The column reaches past the screen, so it scrolls.
    EXPECT_LT(controller_->scrollList()->lowerBound(), 0);

    const auto& sections = controller_->leagueSections();
    ASSERT_EQ(sections.size(), 4u);
    EXPECT_DOUBLE_EQ(sections[0]->frame().height, sections[0]->table()->contentHeight() + 7);
    EXPECT_GT(sections[0]->frame().height, sections[1]->frame().height);
    EXPECT_DOUBLE_EQ(sections[2]->frame().height, 20);  // empty table: the least frame
    EXPECT_FALSE(sections[3]->frame().view);            // no rewards: the heading alone
    EXPECT_EQ(frameHeightFor(0), 20);
    EXPECT_EQ(frameHeightFor(100), 107);
}

TEST_F(CtrlLeagueInfoTest, AHeadingKeepsItsTextWhenAnUpdateLeavesItOut) {
    const auto heading = CompLeagueInfoHeader::create(stage(), "default.center",
                                                      {.headline = "Gold", .headlineFontBig = true});
    ASSERT_TRUE(heading);
    // The text outlives an update that leaves it out, but the flag doesn't: without it the large
    // heading drops to the small font.
    heading->update({});
    EXPECT_EQ(heading->headline(), "Gold");
    EXPECT_EQ(heading->fontSize(), CompLeagueInfoHeader::smallFont);
    // A section without a header gets an empty heading.
    const auto bare = CompLeagueInfoLeagueRewards::create(stage(), "default.center", Value(),
                                                          rows(1));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->header()->headline(), "");
    // The fixture's TearDown removes the controller's view, so these two are taken off the stage
    // by hand.
    heading->getViewObject()->removeSelf();
    bare->getViewObject()->removeSelf();
}

TEST_F(CtrlLeagueInfoTest, TheScreenRequestsOnEnterAndTheBackKeyLeavesIt) {
    screens::league_info::registerScreen();
    // The fixture's own controller is not entered in this test, so the one request counted below
    // comes from the screen.
    nav().pushScreen(screens::league_info::screenPath);
    settleBoard();
    EXPECT_EQ(nav().getCurrentScreenName(), screens::league_info::screenPath);
    EXPECT_EQ(rulesRequests(), 1);
    common::BackButtonManager::getInstance().onBackKey();
    settleBoard();
    EXPECT_EQ(nav().getCurrentScreenName(), "host");
}

}  // namespace
}  // namespace ui::controls
