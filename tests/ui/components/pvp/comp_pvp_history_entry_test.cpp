// A row of the fight history: the result's text and colour, the attack direction, and the
// fight's date and time in local time with leading zeros.
#include <ctime>
#include <limits>

#include <gtest/gtest.h>

#include "game/hudmanager.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "server/metadatamanager.h"
#include "pellux-ui-lib/common/styles.h"
#include "platform/display/text.h"
#include "qvlib/eventlistener.h"
#include "support/log_recorder.h"
#include "ui/components/card_decoration.h"
#include "ui/components/comp_cardfullscreen_v3.h"
#include "ui/components/pvp/comp_pvp_history_entry.h"
#include "ui/host_screen_fixture.h"
#include "ui/layouts/ks_styles.h"

namespace ui::components::pvp {
namespace {

// The seconds of a local calendar time.
double localSeconds(int year, int month, int day, int hour, int minute, int second) {
    // std::tm counts years from 1900 and months from 0, so March 2026 becomes 126 and 2.
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving applies on that date; a fixed
    // 0 or 1 could shift the expected clock by an hour.
    parts.tm_isdst = -1;
    return static_cast<double>(std::mktime(&parts));
}

// Gives null when the label is null or its renderer's "txt" object is not a Text.
std::shared_ptr<platform::display::Text> textIn(const pellux::widgets::WidgetPtr& label) {
    return label ? std::dynamic_pointer_cast<platform::display::Text>(label->renderer.get("txt")) : nullptr;
}

// The "?" stands for a missing label or text object, which keeps that failure apart from a text
// that is there but empty.
std::string textOf(const pellux::widgets::WidgetPtr& label) {
    const auto text = textIn(label);
    return text ? text->text() : "?";
}

class CompPvpHistoryEntryTest : public ui_tests::HostScreenTest {
protected:
    void SetUp() override {
        HostScreenTest::SetUp();
        ui::layouts::loadKsStyles();
    }
};

TEST_F(CompPvpHistoryEntryTest, RowsShowResultDirectionAndLocalTime) {
    // The win colour is written out as numbers, while the other two come from the palette by name.
    // The asserts below stop the test if a name is unknown, since two nulls could otherwise
    // compare equal.
    const Value green = pellux::common::color(25, 150, 50);
    const Value red = card_parts::paletteColor("red");
    const Value orange = card_parts::paletteColor("brightOrange");
    ASSERT_FALSE(red.is_null());
    ASSERT_FALSE(orange.is_null());
    struct Case {
        Value entry;
        double time;
        std::string result;
        Value color;
        std::string icon;
        std::string date;
        std::string clock;
    };
    // The icon follows from whether the attacker is the enemy: "e1" against "e1" means defended,
    // while "me" or no attacker at all means attacked. Ids compare by their text, so the number 17
    // matches the string "17". Status 1 is won, 2 is lost, and both 3 and a missing status give a
    // draw.
    const Case cases[] = {
        {{{"status", 1}, {"attackerId", "me"}, {"enemyId", "e1"}}, localSeconds(2026, 3, 5, 9, 7, 3), "Won", green,
         CompPvpHistoryEntry::attackedIcon, "05.03.2026", "09:07:03"},
        {{{"status", 2}, {"attackerId", "e1"}, {"enemyId", "e1"}}, localSeconds(2025, 12, 31, 23, 59, 59), "Lost", red,
         CompPvpHistoryEntry::defendedIcon, "31.12.2025", "23:59:59"},
        {{{"status", 3}, {"attackerId", 17}, {"enemyId", "17"}}, localSeconds(2026, 10, 1, 0, 0, 0), "Draw", orange,
         CompPvpHistoryEntry::defendedIcon, "01.10.2026", "00:00:00"},
        {{{"enemyId", "e1"}}, localSeconds(2026, 1, 9, 12, 30, 9), "Draw", orange, CompPvpHistoryEntry::attackedIcon,
         "09.01.2026", "12:30:09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.dump());
        const HistoryRow row = historyRowOf(c.entry, c.time);
        EXPECT_EQ(row.result, c.result);
        EXPECT_EQ(row.color, c.color);
        EXPECT_EQ(row.icon, c.icon);
        EXPECT_EQ(row.date, c.date);
        EXPECT_EQ(row.time, c.clock);
    }
    // A time no calendar date holds is logged and shown as unknown.
    for (const double time : {1e300, -1e300, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(time);
        support::LogRecorder log;
        // The time is bad but the status is not, so the result must still come through.
        const HistoryRow row = historyRowOf({{"status", 1}}, time);
        EXPECT_EQ(row.date, CompPvpHistoryEntry::unknownDate);
        EXPECT_EQ(row.time, CompPvpHistoryEntry::unknownDate);
        EXPECT_EQ(row.result, "Won");
        EXPECT_TRUE(log.has("out of range"));
    }
}

TEST_F(CompPvpHistoryEntryTest, TheBuiltEntryShowsItsRowAndDispatchesTheWholeEntry) {
    // The stage hands out its root by reference while the entry wants a shared parent, so the
    // owning pointer is recovered from the object itself.
    const auto stage = std::static_pointer_cast<platform::display::Group>(
        platform::display::Stage::getInstance().root().shared_from_this());
    const Value data = {{"status", 1},
                        {"attackerId", "e1"},
                        {"enemyId", "e1"},
                        {"time", localSeconds(2026, 3, 5, 9, 7, 3)},
                        {"enemy", {{"id", "e1"}, {"name", "Rival"}, {"pvp", {{"strongestCard", {{"template", "unknown"}}}}}}}};
    const auto entry = CompPvpHistoryEntry::create({.parent = stage, .data = data});
    ASSERT_TRUE(entry);
    EXPECT_EQ(textOf(entry->nameLabel()), "Rival");
    EXPECT_EQ(textOf(entry->resultLabel()), "Won");
    EXPECT_EQ(textOf(entry->dateLabel()), "05.03.2026");
    EXPECT_EQ(textOf(entry->timeLabel()), "09:07:03");
    const auto shown = textIn(entry->resultLabel());
    ASSERT_TRUE(shown);
    // Fill channels run from 0 to 1, so the green part of the win colour, 150 of 255, is about
    // 0.588.
    EXPECT_NEAR(shown->fill.g, 150.0 / 255, 1e-3);
    EXPECT_FALSE(entry->cardActive()) << "a template the game data lacks shows the question mark";

    // One variable serves both events and keeps the last payload, so the first press is checked
    // before the second overwrites it.
    Value heard;
    qvlib::EventListener listener;
    for (const char* event : {CompPvpHistoryEntry::showInfoEvent, CompPvpHistoryEntry::watchEvent}) {
        listener.setHandler(std::string(event) + "Handler", [&heard](qvlib::EventDispatcher&, const Value& d) { heard = d; });
        listener.subscribeTo(*entry, event);
    }
    pellux::widgets::WidgetOptions press;
    // The callbacks are called directly, so no touch or hit test takes part.
    entry->watchButton()->button()->getCallback()(press);
    EXPECT_EQ(heard, Value({{"name", "watchFight"}, {"data", data}}));
    entry->infoButton()->button()->getCallback()(press);
    // Watching sends the whole entry, the info button only its enemy part.
    EXPECT_EQ(heard, Value({{"name", "showEnemyInfo"}, {"enemyInfo", data["enemy"]}}));
    entry->getViewObject()->removeSelf();
}

TEST_F(CompPvpHistoryEntryTest, TheStrongestCardsViewerStandsCentredInTheHudsEffectsLayer) {
    // The template with id 7 has to be in the metadata before the entry is created, because a
    // template the data lacks leaves the card inactive.
    ASSERT_TRUE(server::MetadataManager::getInstance().setVersion(
        {{"_type", "metadatamodel"},
         {"version", 1},
         {"card_templates", Value::array({{{"id", 7}, {"name", "Ember"}, {"image", "cards/ember.png"}}})}}));
    const auto& effects = game::HudManager::getInstance().getFXGroup();
    const auto list = platform::display::Group::create(&platform::display::Stage::getInstance().root());
    // The list is moved off the origin so that a viewer placed relative to it would miss the
    // screen's centre.
    list->x = 40;
    list->y = 300;
    const Value data = {{"status", 1}, {"enemy", {{"name", "Rival"}, {"pvp", {{"strongestCard", {{"template", 7}}}}}}}};
    const auto entry = CompPvpHistoryEntry::create({.parent = list, .data = data});
    ASSERT_TRUE(entry);
    ASSERT_TRUE(entry->cardActive());
    pellux::widgets::WidgetOptions press;
    entry->cardButton()->button()->getCallback()(press);
    const auto viewer = entry->openViewer();
    ASSERT_TRUE(viewer);
    const auto view = viewer->getViewObject();
    EXPECT_EQ(view->parent(), effects.get()) << "not inside the entry, which a list scrolls and clips";
    // The extra 200 ms let the growing finish, so the bounds are measured at rest.
    platform::runtime::Runtime::getInstance().advance(CompCardfullscreenV3::growMs + 200);
    const auto card = viewer->getCardWidget()->getViewObject()->contentBounds();
    EXPECT_NEAR((card.xMin + card.xMax) / 2, platform::display::Stage::contentWidth / 2, 1) << "centred on the screen";
    list->removeSelf();
    EXPECT_FALSE(entry->openViewer()) << "the viewer goes with its entry";
}

}  // namespace
}  // namespace ui::components::pvp
