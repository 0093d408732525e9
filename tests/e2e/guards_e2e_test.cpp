// The whole game in this process, on the virtual clock, against the local backend: the login's
// waiting indicator opens the server-wait banner in the HUD's top group, and a start-up probe
// that does not reach the backend shows the no-connection banner there.
#include <gtest/gtest.h>

#include <string>

#include "entry.h"
#include "game/hudmanager.h"
#include "game/lifecyclemanager.h"
#include "qvlib/tracking/trackingendpoints.h"
#include "support/fixture.h"
#include "support/local_backend.h"
#include "ui/components/comp_no_connection.h"

namespace {

using support::pumpUntil;

class GuardsE2eTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(backend_.start());
        support::useLocalBackend(backend_);
        qvlib::tracking::useTrackingServer(backend_.baseUrl());
    }
    void TearDown() override {
        backend_.stop();
        GameTest::TearDown();
    }

    static std::string state() { return game::LifecycleManager::getInstance().getCurrentState().value_or(""); }
    // The HUD is built during STATIC_INIT, once the layouts are there: asked only after it.
    static std::string banner() {
        const std::string now = state();
        return now.empty() || now == "STATIC_INIT" ? "" : game::HudManager::getInstance().bannerText();
    }

    support::LocalBackend backend_;
};

TEST_F(GuardsE2eTest, TheLoginOpensTheServerWaitBannerUntilTheGameIsSynced) {
    entry::run();
    ASSERT_TRUE(pumpUntil([] { return banner().starts_with("Please wait ..."); })) << state();
    const auto& top = game::HudManager::getInstance().getTopGroup()->children();
    ASSERT_GE(top.size(), 2u);
    EXPECT_TRUE(top[1]->isVisible);  // the banner, above the dimming catcher
    EXPECT_TRUE(top[0]->isVisible);
    ASSERT_TRUE(pumpUntil([] { return state() == "SERVER_SYNCED"; }, 600000)) << state();
    ASSERT_TRUE(pumpUntil([] { return banner().empty(); }));
    EXPECT_FALSE(top[0]->isVisible);
}

TEST_F(GuardsE2eTest, AFailedStartUpProbeShowsTheNoConnectionBannerInTheTopGroup) {
    backend_.control("config", {{"failPing", true}});
    entry::run();
    auto& noConnection = ui::components::CompNoConnection::getInstance();
    ASSERT_TRUE(pumpUntil([&] { return noConnection.isVisible(); })) << state();
    EXPECT_EQ(noConnection.getViewObject()->parent(), game::HudManager::getInstance().getTopGroup().get());
}

}  // namespace
