/*
 * Tests the central table that holds the application data and the enabled packages. The mandatory
 * getters throw until setAppData() has been called, and a registered loader runs when
 * enableModules() first names its package.
 */
#include "qvlib/qvlib.h"

#include <gtest/gtest.h>

#include "support/fixture.h"
#include "support/log_recorder.h"

namespace {

using qvlib::Qvlib;

class QvlibTest : public support::GameTest {};

TEST_F(QvlibTest, GettersRaiseUntilSet) {
    auto& table = Qvlib::getInstance();
    // Unlike the getters below, this one does not throw before the data is set; it gives "unknown"
    // and an empty second part.
    EXPECT_EQ(table.getAppData().first, "unknown");
    EXPECT_FALSE(table.getAppData().second);
    struct Case { std::function<void()> get; const char* message; };
    const Case cases[] = {
        {[&] { table.getBundleID(); }, "Error: Please define the application bundle id (qvlib.setAppData) this is mandatory!"},
        {[&] { table.getAppVersion(); }, "Error: Please define the application appVersion (f.e. string 1.0.4)(qvlib.setAppData) this is mandatory!"},
        {[&] { table.getGameID(); }, "Error: Please define the application gameId id (qvlib.setAppData) this is mandatory!"},
        {[&] { table.getVersionCode(); }, "Error: Please define the application versionCode (f.e. int 3) (qvlib.setAppData) this is mandatory!"},
        {[&] { table.getGoogleInAppBillingPubKey(); }, "Error: Please define the Google InAppBilling v3 public key (qvlib.setAppData) this is mandatory!"},
    };
    for (const auto& c : cases) {
        try {
            c.get();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::runtime_error& e) {
            // The message is compared in full, so a changed wording fails here. An exception of a
            // type not derived from std::runtime_error is not caught and fails the test as well.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    table.setAppData("ks", "rc0", "b", "kestrune", 48, "key");
    EXPECT_EQ(table.getGameID(), "kestrune");
    EXPECT_EQ(table.getVersionCode(), 48);
    EXPECT_EQ(table.getAppData().second, "rc0");
}

TEST_F(QvlibTest, EnableModulesLoadsEachPackageOnce) {
    auto& table = Qvlib::getInstance();
    int loads = 0;
    table.registerPackage("utils", [&] { ++loads; });
    table.registerPackage("loca", {});
    // An empty list is accepted, and the table itself is returned, so calls can be chained.
    EXPECT_EQ(&table.enableModules({}), &table);
    {
        const support::LogRecorder quiet;
        // Neither the unregistered name nor the package with an empty loader stops the call or
        // counts as enabled. Naming "utils" again afterwards does not run its loader a second
        // time.
        table.enableModules({"utils", "missing", "loca"});
    }
    table.enableModules({"utils"});
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(table.isEnabled("utils"));
    EXPECT_FALSE(table.isEnabled("loca"));
}

}  // namespace
