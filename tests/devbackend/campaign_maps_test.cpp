// The local backend's quest regions as the map screens read them: a tile grid covering the
// region, quests inside it, and the main region's portals into an existing event region, one
// open now and one over, each drawn large enough to be seen; the map features open by level.
#include <algorithm>
#include <chrono>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devbackend/feature_unlocks.h"
#include "devbackend/command_support.h"

namespace {

using Json = nlohmann::json;

// The map draws a portal's animation at this scale.
constexpr double mapPortalScale = 0.6;

// The widest of the animation's pictures as drawn, in points: a remote picture is named by its
// pixels at four a point.
double widestPicture(const Json& animation) {
    double widest = 0;
    for (const Json& image : animation.at("images")) {
        const std::string src = image.value("src", "");
        const auto at = src.find("?w=");
        if (at == std::string::npos) continue;
        widest = std::max(widest, std::stod(src.substr(at + 3)) / 4 * image.value("xScale", 1.0));
    }
    return widest;
}

TEST(CampaignMapsTest, RegionsAreTileGridsWithQuestsInsideAndTheMainRegionHasAnOpenAndAnEndedPortal) {
    const Json& regions = devbackend::model().at("questRegion2");
    std::set<std::string> cids;
    for (const Json& region : regions) cids.insert(region.at("cid").get<std::string>());
    for (const Json& region : regions) {
        SCOPED_TRACE(region.at("cid").dump());
        const double width = region.at("mapSize").at("width"), height = region.at("mapSize").at("height");
        const double tile = region.at("tileSize");
        // Data units are four map units; the map is larger than any screen.
        const int columns = static_cast<int>(width / 4 / tile), rows = static_cast<int>(height / 4 / tile);
        EXPECT_GT(width / 4, 1000);
        std::set<std::pair<int, int>> cells;
        for (const Json& t : region.at("tiles")) cells.insert({t.at("x").get<int>(), t.at("y").get<int>()});
        EXPECT_EQ(cells.size(), static_cast<std::size_t>(columns * rows));
        EXPECT_EQ(cells.begin()->first, 0);
        EXPECT_EQ(cells.rbegin()->first, columns - 1);
        for (const Json& entry : region.at("quests")) {
            const double x = entry.at("position").at("x"), y = entry.at("position").at("y");
            EXPECT_TRUE(x > 0 && x < width && y > 0 && y < height) << entry.dump();
            EXPECT_TRUE(devbackend::findById(devbackend::model().at("quests"), entry.at("quest").get<std::string>()));
        }
    }
    const Json& main = regions.at(0);
    ASSERT_EQ(main.at("cid"), "map1");
    const double now = static_cast<double>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
    int open = 0, ended = 0;
    for (const Json& portal : main.at("portals")) {
        EXPECT_TRUE(cids.count(portal.at("map").get<std::string>()));
        const Json* animation = devbackend::findById(devbackend::model().at("animations"), portal.at("portalAnimation").get<std::string>());
        ASSERT_TRUE(animation);
        EXPECT_GE(widestPicture(*animation) * mapPortalScale, 80) << "a portal a player sees in passing: " << animation->dump();
        const Json& timing = portal.at("timing");
        (timing.at("from").get<double>() <= now && now <= timing.at("to").get<double>() ? open : ended) += 1;
    }
    EXPECT_EQ(open, 1);
    EXPECT_EQ(ended, 1);
}

TEST(CampaignMapsTest, TheMapFeaturesOpenByLevel) {
    Json record = {{"level", 1}, {"unlockedFeatures", {{"landing_page", true}}}};
    devbackend::unlockFeaturesByLevel(record);
    EXPECT_EQ(record.at("unlockedFeatures"),
              (Json{{"landing_page", true}, {"map_scrolling", true}, {"eventmap", true}}));
    Json beginner = {{"level", 0}};
    devbackend::unlockFeaturesByLevel(beginner);
    EXPECT_FALSE(beginner.contains("unlockedFeatures"));
}

}  // namespace
