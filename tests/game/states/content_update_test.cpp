/*
 * Checks the state that fetches the pictures named in a new metadata model. A test delivers a
 * model through the server interface, lets the clock run while the state collects names and skips
 * cached files, and answers the downloads through a recorded transport. The end shows as a move to
 * UPDATE_USER and a false filesToLoad setting. Leaving the state early must stop the work and
 * leave that setting true.
 */
#include "game/states/content_update.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/states/startup_fixture.h"
#include "platform/files/files.h"
#include "qvlib/settings/settingsmanager.h"
#include "server/metadatamanager.h"
#include "server/remoteassetmanager.h"
#include "server/server.h"

namespace {

using game::states::ContentUpdate;
using platform::files::BaseDir;
using platform::files::Files;
using server::RemoteAssetManager;

std::string image(int n) { return "remoteAsset://cdn.test/img/i" + std::to_string(n) + ".png?w=8&h=8"; }

// A model whose quest region names `count` images, the first of them twice.
Value modelWithImages(int count) {
    Value quests = Value::array();
    for (int n = 0; n < count; ++n) quests.push_back({{"quest", std::string("q").append(std::to_string(n))}, {"button", image(n)}});
    return {{"_type", "metadatamodel"},
            {"version", 7},
            {"animations", {{{"id", "a"}, {"images", {{{"src", image(0)}}, {{"src", ""}}}}}}},
            {"questRegion2", {{{"id", "r1"}, {"cid", "map1"}, {"quests", quests}}}}};
}

class ContentUpdateTest : public state_tests::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // Done before CONTENT_UPDATE is entered, so the loaders are there when the state starts.
        // Each test thus begins inside the state, with no model delivered yet.
        server::registerRemoteImageLoaders();
        machine().triggerTo("CONTENT_UPDATE");
    }
    static void deliver(const Value& model) { server::ServerInterface::getInstance().emit("metadataModelUpdated", model); }
    static Value filesToLoad() { return qvlib::settings::SettingsManager::getInstance().getValue("filesToLoad"); }
    std::size_t downloadsOpen() const {
        std::size_t open = 0;
        // A request that names a target file is a download; other requests of the client are left
        // out of the count.
        for (const auto& r : transport_->requests()) open += r.open && !r.request.file.empty();
        return open;
    }
    void answerDownloads() {
        for (const auto id : transport_->openRequests()) transport_->answer(id, 200, "png");
    }
};

TEST_F(ContentUpdateTest, NamesComeFromAnimationsTutorialAndQuestMapInOrder) {
    Value model = Value::object();
    // The empty src and the entry without one must both be skipped, so "a1" is the only name from
    // here.
    model["animations"] = Value::array({{{"images", Value::array({{{"src", "a1"}}, {{"src", ""}}, Value::object()})}}});
    model["tutorialv3"] = Value::array({{{"texts", {{"character", "t1"}}}}, {{"texts", Value::object()}}});
    Value quest = {{"button", "b"}, {"buttonHighlight", "h"}, {"buttonBorderImg", "o"}, {"buttonFillImg", "f"}};
    Value region = {{"tiles", Value::array({{{"img", "tile"}}})}, {"quests", Value::array({quest})}};
    model["questRegion2"] = Value::array({region});
    // Within a region the tiles come before the quests, and a quest gives its button, highlight,
    // border and fill in that order.
    EXPECT_EQ(ContentUpdate::collectImageNames(model),
              (std::vector<std::string>{"a1", "t1", "tile", "b", "h", "o", "f"}));
}

TEST_F(ContentUpdateTest, AModelWithEverythingCachedFetchesNothing) {
    const Value model = modelWithImages(3);
    for (int n = 0; n < 3; ++n) {
        // The file name has to come from describe, because a file under another name would not
        // count as cached.
        Files::getInstance().write(BaseDir::documents, RemoteAssetManager::getInstance().describe(image(n))->fileName,
                                   "png");
    }
    deliver(model);
    advance(20);
    // With nothing to fetch the state still runs to its end, stores the version and sets the done
    // flag.
    EXPECT_NE(log().find("Files to update: 0"), std::string::npos);
    EXPECT_EQ(downloadsOpen(), 0u);
    EXPECT_EQ(lifecycle().getCurrentState(), "UPDATE_USER");
    EXPECT_EQ(filesToLoad(), false);
    EXPECT_EQ(server::MetadataManager::getInstance().getCurrentVersion(), 7);
    EXPECT_EQ(machine().getSharedContext()["content_update_done"], true);
}

TEST_F(ContentUpdateTest, ImagesDownloadFiveAtATimeEachOnceThenTheUpdateEnds) {
    deliver(modelWithImages(12));
    // Set as soon as the model arrives, before the names are walked, so an interrupted update is
    // remembered.
    EXPECT_EQ(filesToLoad(), true);
    advance(100);
    EXPECT_NE(log().find("Files to update: 12"), std::string::npos);
    EXPECT_EQ(downloadsOpen(), 5u);
    // Twelve images at five a time take three rounds: 5, 5 and 2. The limit of five rounds keeps a
    // stuck update from looping forever.
    for (int round = 0; round < 5 && lifecycle().getCurrentState() == "CONTENT_UPDATE"; ++round) {
        answerDownloads();
        advance(100);
    }
    EXPECT_EQ(lifecycle().getCurrentState(), "UPDATE_USER");
    EXPECT_EQ(filesToLoad(), false);
    std::size_t downloads = 0;
    for (const auto& r : transport_->requests()) downloads += !r.request.file.empty();
    // The model names 13 pictures, as image 0 is used twice, but each file is fetched once.
    EXPECT_EQ(downloads, 12u);
}

TEST_F(ContentUpdateTest, ShippedPicturesAreNeitherFetchedNorWarnedAbout) {
    Value model = modelWithImages(2);
    model["animations"][0]["images"].push_back({{"src", "assets/gfx/hud/icons/hud_coinsicon01.png"}});
    // Pictures under assets/ come with the app. They enter through an animation and a map tile,
    // yet the count stays at the two remote images.
    model["questRegion2"][0]["tiles"] = Value::array({{{"img", "assets/gfx/maps/tile_1.png"}}});
    deliver(model);
    advance(100);
    EXPECT_NE(log().find("Files to update: 2"), std::string::npos);
    EXPECT_EQ(log().find("Not a remote image name"), std::string::npos);
    EXPECT_EQ(downloadsOpen(), 2u);
}

TEST_F(ContentUpdateTest, LeavingDuringThePausedWalkKeepsTheUpdatePending) {
    deliver(modelWithImages(30));
    advance(1);  // the first eleven names
    // The walk over the names pauses between portions, and the state is left during such a pause.
    // The rest must then not run, so neither the total is logged nor a download opened.
    machine().triggerTo("SUSPENDED");
    advance(1000);
    EXPECT_EQ(downloadsOpen(), 0u);
    EXPECT_EQ(log().find("Files to update:"), std::string::npos);
    EXPECT_EQ(filesToLoad(), true);
    EXPECT_EQ(lifecycle().getCurrentState(), "SUSPENDED");
}

}  // namespace
