// A result screen's card row: its level text and bar range before and after a fight's experience.
#include "ui/components/comp_pvpresult_card_entry.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/widgets/proxy.h"
#include "server/remoteassetmanager.h"
#include "support/log_recorder.h"
#include "ui/components/card_widget_fixture.h"

namespace ui::components {
namespace {

using Range = std::pair<double, double>;

class CompPvpresultCardEntryTest : public card_widget_tests::CardWidgetTest {};

// Curve "c1": level 2 at 100 XP, level 3 at 250 XP and no level 4; "orc" reaches level 10 at
// most, "elf" level 2.
TEST_F(CompPvpresultCardEntryTest, LevelTextAndBarRangeAroundTheExperience) {
    struct Case {
        const char* what;
        const char* templateId;
        int level;
        double xp, gained;
        const char* textBefore;
        Range rangeBefore;
        const char* textAfter;
        Range rangeAfter;
        bool rose;
        bool shortCurve = false;
        bool atMaxBefore = false;
    };
    const Case cases[] = {
        {"within the level", "orc", 1, 0, 40, "Level 1", {0, 100}, "Level 1", {0, 100}, false},
        {"to the next level", "orc", 1, 50, 60, "Level 1", {0, 100}, "Level 2", {100, 250}, true},
        {"to the maximum: no (MAX) yet", "elf", 1, 0, 120, "Level 1", {0, 100}, "Level 2", {100, 250}, true},
        {"already at the maximum", "elf", 2, 100, 10, "Level 2 (MAX)", {0, 1}, "Level 2 (MAX)", {0, 1}, false, false, true},
        {"past the curve's end", "orc", 2, 100, 200, "Level 2", {100, 250}, "Level 3", {0, 1}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Value owned = card("c1", c.templateId, c.level);
        owned["xp"] = c.xp;
        ownCards({owned});
        const auto entry = CompPvpresultCardEntry::create({.parent = stage(), .layout = "default.center"});
        entry->enter(cards().getCard("c1"), 1);
        EXPECT_EQ(entry->levelText(), c.textBefore);
        EXPECT_EQ(entry->bar()->getRange(), c.rangeBefore);
        support::LogRecorder log;
        EXPECT_EQ(entry->updateXp(c.gained, false), c.rose);
        EXPECT_EQ(entry->levelText(), c.textAfter);
        EXPECT_EQ(entry->bar()->getRange(), c.rangeAfter);
        if (!c.atMaxBefore) {
            EXPECT_EQ(cards().getCard("c1")->value("xp", 0.0), c.xp + c.gained) << "credited";
        }
        EXPECT_EQ(log.has("lacks the levels"), c.shortCurve) << "an empty bar from a short curve is logged";
        entry->getViewObject()->removeSelf();
    }
}

TEST_F(CompPvpresultCardEntryTest, WithoutCreditTheBarMovesButTheCardKeepsItsExperience) {
    ownCards({card("c1", "orc")});
    const auto entry = CompPvpresultCardEntry::create({.parent = stage(), .layout = "default.center"});
    entry->enter(cards().getCard("c1"), 2);
    EXPECT_TRUE(entry->updateXp(120, true));
    EXPECT_EQ(entry->levelText(), "Level 2");
    EXPECT_EQ(cards().getCard("c1")->value("xp", 0.0), 0);
    EXPECT_EQ(cards().getCard("c1")->value("level", 0), 1);
}

// While entered with a card the row passes that card's level-ups on, and no other card's; after
// `exit` it passes nothing.
TEST_F(CompPvpresultCardEntryTest, ALevelUpOfItsCardIsPassedOnWhileEntered) {
    ownCards({card("c1", "orc"), card("c2", "orc")});
    const auto entry = CompPvpresultCardEntry::create({.parent = stage(), .layout = "default.center"});
    std::vector<Value> heard;
    qvlib::EventListener listener;
    listener.setHandler("cardLeveledUpHandler", [&heard, &entry](qvlib::EventDispatcher& sender, const Value& data) {
        EXPECT_EQ(&sender, entry.get());
        heard.push_back(data.value("cardId", Value()));
    });
    listener.subscribeTo(*entry, "cardLeveledUp");
    entry->enter(cards().getCard("c1"), 1);
    cards().addXpToCard("c2", 120);
    EXPECT_TRUE(heard.empty());
    cards().addXpToCard("c1", 120);
    EXPECT_EQ(heard, std::vector<Value>{"c1"});
    entry->exit();
    cards().addXpToCard("c1", 200);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(entry->bar()->labelText(), "Level 1");
}

// The card's thumbnail stands 100 points left of the row's point, whatever the row's place on the
// screen, and a picture the backend names comes from the remote picture cache, which fills it
// once downloaded, instead of a box labelled with its address.
TEST_F(CompPvpresultCardEntryTest, TheThumbnailStandsBesideTheRowFromTheRemotePictureCache) {
    server::registerRemoteImageLoaders();
    Value owned = card("c1", "orc");
    owned["image"] = "remoteAsset://127.0.0.1/assets/cards/card_1.png?w=120&h=160";
    ownCards({owned});
    const auto entry = CompPvpresultCardEntry::create({.parent = stage(), .layout = "default.center"});
    entry->getViewObject()->x = 200;
    entry->enter(cards().getCard("c1"), 1);
    const auto& thumbnail = entry->thumbnail();
    ASSERT_TRUE(thumbnail);
    EXPECT_DOUBLE_EQ(thumbnail->x, -100);
    EXPECT_DOUBLE_EQ(thumbnail->y, 0);
    ASSERT_EQ(thumbnail->children().size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<pellux::widgets::Proxy>(thumbnail->children().front()));
}

}  // namespace
}  // namespace ui::components
