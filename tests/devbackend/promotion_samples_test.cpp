// The local backend's promotion banners: from the account's first request on, one hour of the
// gem shop and the quest map banners, their pictures on the host the client reached.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devbackend/promotion_samples.h"

namespace {

using Json = nlohmann::json;

Json bannersOf(const Json& answer) { return answer.at(0).at("banners"); }

TEST(PromotionSamples, TwoBannersRunOneHourFromTheAccountsFirstRequest) {
    Json account = Json::object();
    // The first call, at second 1000, fixes the start of the hour in the account. The later calls
    // pass the same account, so their times are measured from 1000 and not from their own request.
    const Json first = devbackend::promotionsAnswer(account, "127.0.0.1:4000", 1000, Json::object());
    ASSERT_EQ(first.at(0).value("_type", ""), "promotions");
    const Json banners = bannersOf(first);
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[0].value("redirect", ""), "ui.screens.overlays.premiumshop");
    EXPECT_EQ(banners[0].value("redirectType", ""), "overlay");
    EXPECT_EQ(banners[1].value("redirect", ""), "scenes.map2");
    for (const Json& banner : banners) {
        // The timeout is the absolute second at which the banner ends, not the time left.
        EXPECT_EQ(banner.value("timeout", 0LL), 1000 + devbackend::promotionSeconds);
        EXPECT_TRUE(banner.value("image", "").starts_with("remoteAsset://127.0.0.1:4000/promotions/")) << banner;
    }

    struct Case {
        long long now;
        Json config;
        std::size_t banners;
    };
    // The end is exclusive: one second before it both banners are there, at it none. The third
    // case lies inside the hour, at 1500, so only the config switch can empty its list. The answer
    // still carries a banner array then.
    for (const Case& c : {Case{1000 + devbackend::promotionSeconds - 1, Json::object(), 2},
                          Case{1000 + devbackend::promotionSeconds, Json::object(), 0},
                          Case{1500, Json{{"promotions", false}}, 0}}) {
        const Json later = devbackend::promotionsAnswer(account, "127.0.0.1:4000", c.now, c.config);
        EXPECT_EQ(bannersOf(later).size(), c.banners) << c.now << " " << c.config;
    }
}

}  // namespace
