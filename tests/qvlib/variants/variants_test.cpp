#include "qvlib/variants/variants.h"

#include <gtest/gtest.h>

#include "qvlib/settings/settingsmanager.h"
#include "qvlib/tracking/tracker.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace qvlib::variants {
namespace {

using settings::SettingsManager;

class VariantsTest : public support::GameTest {};

TEST_F(VariantsTest, TheTrackersVariantsReplaceTheStoredOnesWhole) {
    auto& variants = Variants::getInstance();
    auto& tracker = tracking::Tracker::getInstance();
    // Nothing subscribes the store; its owner does.
    variants.subscribeTo(tracker, "variantsData");
    tracker.emit("variantsData", {{"button", {{"colour", "red"}, {"size", 2}}}, {"price", 99}, {"old", true}});
    EXPECT_EQ(variants.getVariant("button", Value()), (Value{{"colour", "red"}, {"size", 2}}));
    EXPECT_EQ(variants.getVariant("price", 0), 99);
    EXPECT_TRUE(variants.getVariant("price", 0).is_number());
    EXPECT_EQ(SettingsManager::getInstance().getValue("variants.price"), "99");

    tracker.emit("variantsData", {{"price", 49}, {"skipped", nullptr}});
    EXPECT_EQ(variants.getVariant("price", 0), 49);
    EXPECT_EQ(variants.getVariant("button", "none"), "none");
    EXPECT_EQ(variants.getVariant("old", false), false);
    EXPECT_TRUE(SettingsManager::getInstance().getValue("variants.old").is_null());
    EXPECT_TRUE(SettingsManager::getInstance().getValue("variants.skipped").is_null());
    EXPECT_EQ(variants.getVariant("never", "fallback"), "fallback");
}

TEST_F(VariantsTest, AStoredTextThatDoesNotDecodeGivesTheDefaultWithALine) {
    for (const bool withTracker : {false, true}) {
        SCOPED_TRACE(withTracker ? "with a tracker" : "without a tracker");
        support::resetProcessState();
        auto& variants = Variants::getInstance();
        if (withTracker) variants.setTracker(&tracking::Tracker::getInstance());
        SettingsManager::getInstance().setValue("variants.broken", "{\"a\":");
        SettingsManager::getInstance().setValue("variants.nothing", "null");
        support::LogRecorder log;
        EXPECT_EQ(variants.getVariant("broken", 7), 7);
        EXPECT_TRUE(log.has(std::string(Variants::invalidJson) + " {\"a\":"));
        EXPECT_EQ(variants.getVariant("nothing", 8), 8);
        // The stored text stays for the next record to replace.
        EXPECT_EQ(SettingsManager::getInstance().getValue("variants.broken"), "{\"a\":");
    }
}

}  // namespace
}  // namespace qvlib::variants
