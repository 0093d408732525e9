/*
 * Tests the cache of remote images with a network function that only records what it is asked to
 * fetch. A test ends such a download itself, with or without writing the file, and so decides the
 * order in which answers arrive and which of them fail. Loads and prefetches then show what the
 * cache made of it: placeholders filled, callbacks run, files reused or fetched again. Expiry and
 * dropped downloads are driven by advancing the runtime's clock. The last test puts the real
 * request queue back and answers through a recorded transport instead.
 */
#include <SDL2/SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/widgets/proxy.h"
#include "platform/display/image.h"
#include "platform/display/stage.h"
#include "platform/files/files.h"
#include "platform/network/recorded_transport.h"
#include "platform/runtime/runtime.h"
#include "server/remoteassetmanager.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace {

using platform::display::Group;
using platform::display::Image;
using platform::files::BaseDir;
using platform::files::Files;
using platform::runtime::Runtime;
using server::RemoteAssetManager;

// The arguments of one call of the network function. The download counts as under way until the
// test calls done or destroys it.
struct Download {
    std::string address;
    std::string fileName;
    RemoteAssetManager::Done done;
};

class RemoteAssetManagerTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        useScreen(640, 960);  // content scale 0.5
    }

    // Builds the cache anew for a screen of that many pixels.
    void useScreen(int width, int height) {
        // The size has to be set before the reset, so that the cache built next takes its scale
        // and factor from this screen.
        platform::display::Stage::getInstance().setScreenSize(width, height);
        RemoteAssetManager::resetForTests();
        server::registerRemoteImageLoaders();
        // Set after registerRemoteImageLoaders, which installs the request queue's own download;
        // in the other order that one would replace the recorder.
        cache().setNetworkFn([this](const std::string& address, const std::string& fileName,
                                    RemoteAssetManager::Done done) {
            // Keeping done without calling it leaves the download pending, so a test can look at
            // the state in between.
            downloads.push_back({address, fileName, std::move(done)});
        });
    }

    // Asks for the instance at each use, because useScreen resets it in the middle of some tests.
    RemoteAssetManager& cache() { return RemoteAssetManager::getInstance(); }

    // Writes an image of that many pixels into the cache directory.
    static void storeImage(const std::string& fileName, int width = 8, int height = 8) {
        std::filesystem::create_directories(Files::getInstance().root(BaseDir::documents));
        const auto path = Files::getInstance().pathFor(BaseDir::documents, fileName);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        // Writes BMP data whatever the extension says, so a stored .png or .jpg holds a bitmap.
        ASSERT_EQ(SDL_SaveBMP(surface, path->c_str()), 0);
        SDL_FreeSurface(surface);
    }

    // Ends the download at index: with its file stored, or without it.
    void complete(std::size_t index, bool withFile = true) {
        // The file must be there before done runs: done carries no status, and the cache tells
        // success from failure by whether the file exists.
        if (withFile) storeImage(downloads.at(index).fileName);
        downloads.at(index).done();
    }

    // In the order they were started. Ended downloads stay in the list, so its size counts the
    // downloads started so far and an index stays valid after complete.
    std::vector<Download> downloads;
};

TEST_F(RemoteAssetManagerTest, TheContentScaleGivesTheResolutionFactor) {
    struct Case {
        int width, height;
        double scale;
        int factor;
    };
    // The scale snaps to the nearest of 1, 0.5 and 0.25, and the factor is its inverse. For the
    // last two cases the raw value is 480 / height: 480 / 1280 = 0.375 lies 0.125 from both 0.25
    // and 0.5, while 480 / 1024 = 0.46875 is nearest to 0.5.
    for (const Case& c : {Case{320, 480, 1, 1}, Case{640, 960, 0.5, 2}, Case{1280, 1920, 0.25, 4},
                          Case{2000, 1280, 0.25, 4} /* 0.375: a tie, the smaller wins */,
                          Case{2000, 1024, 0.5, 2} /* 0.46875 */}) {
        useScreen(c.width, c.height);
        // Comparing doubles exactly is fine here, as the expected scales are powers of two.
        EXPECT_EQ(cache().displayScale(), c.scale) << c.width << "x" << c.height;
        EXPECT_EQ(cache().resolutionFactor(), c.factor) << c.width << "x" << c.height;
    }
    // The first iPad takes the single-resolution files at half their size, whatever its screen.
    platform::runtime::Runtime::getInstance().system().model = "iPad1,1";
    // By the table above these screens would give scales 1 and 0.25; the model overrides both.
    // Here the factor is not the inverse of the scale: 0.5 goes with 1, hence the suffix @1. The
    // model is set before useScreen so that the rebuilt cache sees it.
    for (const int width : {320, 1280}) {
        useScreen(width, width * 3 / 2);
        EXPECT_EQ(cache().displayScale(), 0.5) << width;
        EXPECT_EQ(cache().resolutionFactor(), 1) << width;
        EXPECT_EQ(cache().describe("remoteAsset://cdn.example/card.png?w=4&h=4")->fileName, "card@1.png");
    }
}

TEST_F(RemoteAssetManagerTest, NamesGiveAddressCacheFileAndBox) {
    struct Case {
        std::string name, address, fileName;
        double width, height;
    };
    // At factor 2 the suffix @2 goes before the extension of the last segment, so the dot in the
    // folder b.c is left alone. A query of 400 x 200 gives a box of 100 x 50, and s=1,5, with a
    // decimal comma, makes it 150 x 75. A host without a scheme gets http, one with https keeps
    // it. An fbimg name splits at the bar: the id names the file, the rest is fetched over https,
    // and the box is 100 x 100 without any size in the name.
    const std::vector<Case> cases = {
        {"remoteAsset://cdn.example/img/card.png?w=400&h=200", "http://cdn.example/img/card@2.png", "card@2.png", 100, 50},
        {"remoteAsset://cdn.example/img/card.png?w=400&h=200&s=1,5", "http://cdn.example/img/card@2.png", "card@2.png",
         150, 75},
        {"remoteAsset://https://cdn.example/a/b.c/banner.jpg?w=4&h=8", "https://cdn.example/a/b.c/banner@2.jpg",
         "banner@2.jpg", 1, 2},
        {"fbimg://42|graph.example/42/picture?type=square", "https://graph.example/42/picture?type=square", "fb_42.jpg",
         100, 100},
    };
    for (const auto& c : cases) {
        const auto image = cache().describe(c.name);
        ASSERT_TRUE(image) << c.name;
        EXPECT_EQ(image->address, c.address);
        EXPECT_EQ(image->fileName, c.fileName);
        EXPECT_EQ(image->width, c.width) << c.name;
        EXPECT_EQ(image->height, c.height) << c.name;
    }
}

TEST_F(RemoteAssetManagerTest, InvalidAndUnsafeNamesGiveNoImageAndTouchNoFile) {
    // The last path segment or the fbimg id becomes a file name in the cache directory. That is
    // why an empty id, dots alone, slashes and backslashes are refused, and in the last segment
    // also percent escapes and spaces.
    for (const std::string name : {
             "remoteAsset://cdn.example/img/card.png",                // no query
             "remoteAsset://cdn.example/img/card?w=4&h=4",            // no extension
             "remoteAsset://cdn.example/img/card.png?w=4",            // no height
             "remoteAsset://cdn.example/img/card.png?w=4&h=4&s=big",  // no size multiplier
             "remoteAsset://cdn.example/..?w=4&h=4",
             "remoteAsset://cdn.example/%2e%2e.png?w=4&h=4",
             "remoteAsset://cdn.example/ca rd.png?w=4&h=4",
             "fbimg://42",  // no "|"
             "fbimg://|graph.example/picture",
             "fbimg://.|graph.example/picture",
             "fbimg://..|graph.example/picture",
             "fbimg://../../settings|graph.example/picture",
             "fbimg://a\\b|graph.example/picture",
         }) {
        EXPECT_FALSE(cache().describe(name)) << name;
        // A refused name still yields an object, an empty group, so a caller can insert the result
        // without checking for null.
        const auto object = cache().loadImage(name);
        ASSERT_TRUE(std::dynamic_pointer_cast<Group>(object)) << name;
        EXPECT_EQ(std::static_pointer_cast<Group>(object)->numChildren(), 0u);
        int status = -1;
        // The callback runs before prefetchFile returns, which is why status can be read on the
        // next line.
        cache().prefetchFile(name, [&](int s) { status = s; });
        EXPECT_EQ(status, RemoteAssetManager::imageMissing);
    }
    EXPECT_TRUE(downloads.empty());
}

TEST_F(RemoteAssetManagerTest, OneDownloadPerAddressFillsEveryPlaceholderInOrder) {
    const std::string name = "remoteAsset://cdn.example/img/hero.png?w=40&h=40";
    auto screen = Group::create();
    std::vector<int> order;
    // Each callback adds its own number to the status. A ready image reports 0, so the list 1, 2
    // shows both that the two calls succeeded and that they ran in the order of asking.
    auto first = cache().loadImage(name, [&](int status) { order.push_back(1 + status); });
    auto second = cache().loadImage(name, [&](int status) { order.push_back(2 + status); });
    // Both need a parent: a placeholder that has been taken off the screen when its download ends
    // is not filled.
    screen->insert(first);
    screen->insert(second);
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0].fileName, "hero@2.png");
    EXPECT_EQ(cache().pendingDownloadCount(), 1u);

    complete(0);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    for (const auto& placeholder : {first, second}) {
        // The placeholder object stays and gets the image as a child, so pointers and positions
        // the caller already holds remain good.
        auto proxy = std::static_pointer_cast<pellux::widgets::Proxy>(placeholder);
        EXPECT_EQ(proxy->getChild(), nullptr);  // the spinner slot is empty again
        ASSERT_EQ(proxy->numChildren(), 1u);
        const auto image = std::dynamic_pointer_cast<Image>(proxy->children().front());
        ASSERT_TRUE(image);
        EXPECT_NE(image->path().find("hero@2.png"), std::string::npos);
        EXPECT_EQ(proxy->x, 0);
    }
    // Now cached: served at once, nothing downloaded.
    EXPECT_TRUE(std::dynamic_pointer_cast<Image>(cache().loadImage(name)));
    EXPECT_EQ(downloads.size(), 1u);
}

TEST_F(RemoteAssetManagerTest, APlaceholderShowsTheSpinnerAndARemovedOneIsLeftAlone) {
    // The factory receives the size of the box, not of the query: 400 x 200 arrives as 100 x 50.
    // The tag keeps the two numbers for the check below.
    cache().setSpinnerFactory([](double width, double height) -> platform::display::ObjectPtr {
        auto spinner = Group::create();
        spinner->tags["spinner"] = std::to_string(int(width)) + "x" + std::to_string(int(height));
        return spinner;
    });
    auto screen = Group::create();
    int calls = 0;
    auto placeholder = std::static_pointer_cast<pellux::widgets::Proxy>(
        cache().loadImage("remoteAsset://cdn.example/gone.png?w=400&h=200", [&](int) { ++calls; }));
    screen->insert(placeholder);
    ASSERT_TRUE(placeholder->getChild());
    EXPECT_EQ(std::get<std::string>(placeholder->getChild()->tags.at("spinner")), "100x50");

    // Removal does not cancel the download or the callback, which still runs once; only the
    // filling of the placeholder is skipped.
    placeholder->removeSelf();
    complete(0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(placeholder->getChild());  // untouched
}

TEST_F(RemoteAssetManagerTest, ACachedImageIsScaledToFitItsBox) {
    struct Case {
        std::string query;
        double drawn;
    };
    // 100 x 100 pixels at display scale 0.5 are 50 x 50 content units.
    int index = 0;
    // The boxes are a quarter of the query. In 100 x 100 the 50 units are doubled to 100. In 100 x
    // 50 the tighter side decides, 50 / 50 = 1, so the image stays at 50. In 40 x 40 it stays at
    // 50 as well and is not shrunk.
    for (const Case& c : {Case{"?w=400&h=400", 100}, Case{"?w=400&h=200", 50}, Case{"?w=160&h=160", 50}}) {
        // A new file name for each case, so none can be served with what an earlier one left in
        // the cache.
        const std::string file = "fit" + std::to_string(++index);
        storeImage(file + "@2.png", 100, 100);
        const auto image = cache().loadImage("remoteAsset://cdn.example/" + file + ".png" + c.query);
        ASSERT_TRUE(std::dynamic_pointer_cast<Image>(image)) << c.query;
        EXPECT_DOUBLE_EQ(image->contentWidth(), c.drawn) << c.query;
        EXPECT_DOUBLE_EQ(image->contentHeight(), c.drawn) << c.query;
    }
    EXPECT_TRUE(downloads.empty());
}

TEST_F(RemoteAssetManagerTest, ProfilePicturesAreFetchedAgainOncePerRunAndAfterADay) {
    const std::string name = "fbimg://77|graph.example/77/picture";
    storeImage("fb_77.jpg");  // from an earlier run
    cache().loadImage(name);
    ASSERT_EQ(downloads.size(), 1u);
    // The old picture is deleted when the download starts. Left in place, it would make a failed
    // download look like a success.
    EXPECT_FALSE(Files::getInstance().exists(BaseDir::documents, "fb_77.jpg"));
    complete(0);

    EXPECT_TRUE(std::dynamic_pointer_cast<Image>(cache().loadImage(name)));
    // One second short of a day, in milliseconds. The load after it is still served from the cache
    // and does not prolong the picture's life.
    Runtime::getInstance().advance(86'399'000);
    EXPECT_TRUE(std::dynamic_pointer_cast<Image>(cache().loadImage(name)));
    EXPECT_EQ(downloads.size(), 1u);

    // Brings the age to exactly 86,400,000 ms, which already counts as expired. The load then
    // returns a placeholder and the file is gone again.
    Runtime::getInstance().advance(1'000);
    EXPECT_FALSE(std::dynamic_pointer_cast<Image>(cache().loadImage(name)));
    EXPECT_EQ(downloads.size(), 2u);
    EXPECT_FALSE(Files::getInstance().exists(BaseDir::documents, "fb_77.jpg"));
}

TEST_F(RemoteAssetManagerTest, ShippedImagesComeFromTheResources) {
    useScreen(1280, 1920);  // F = 4
    // The keys are file names without suffix and extension. An entry whose file has no extension
    // or lies outside the resources is ignored, and one that is no object at all must not keep the
    // others from being taken.
    cache().setPrepackagedFiles({{"card", {{"filename", "gfx/card.png"}, {"factor", 2}}},
                                 {"noext", {{"filename", "gfx/noext"}, {"factor", 2}}},
                                 {"outside", {{"filename", "../secret.png"}, {"factor", 2}}},
                                 {"broken", "gfx/broken.png"}});
    EXPECT_TRUE(cache().fileExists("card@4.png"));
    EXPECT_FALSE(cache().fileExists("noext@4"));
    EXPECT_FALSE(cache().fileExists("outside@4.png"));

    // Host and folder play no part in finding a shipped file, only the name does. The entry is of
    // factor 2 while the screen asks for 4; it is used all the same, at a scale of 0.5.
    const auto image = std::dynamic_pointer_cast<Image>(cache().loadImage("remoteAsset://any.host/x/card.png?w=4&h=4"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->path(), Files::getInstance().pathFor(BaseDir::resources, "gfx/card.png")->string());
    EXPECT_EQ(image->xScale, 0.5);
    EXPECT_TRUE(downloads.empty());
}

TEST_F(RemoteAssetManagerTest, PrefetchingAListCallsBackOnceWhenTheLastIsIn) {
    int calls = 0;
    // An empty list has nothing to wait for and calls back at once; otherwise a caller that waits
    // for it would hang.
    cache().prefetchFiles({}, [&] { ++calls; });
    EXPECT_EQ(calls, 1);

    storeImage("have@2.png");
    // Two names for one stored file, differing only in their box: still a single call for the
    // whole list.
    cache().prefetchFiles({"remoteAsset://h/have.png?w=4&h=4", "remoteAsset://h/have.png?w=8&h=8"}, [&] { ++calls; });
    EXPECT_EQ(calls, 2);

    // A shipped picture among them is neither fetched, nor waited for, nor warned about.
    support::LogRecorder log;
    // Only a and b need fetching, so they are downloads 0 and 1. They are ended in reverse to show
    // that the call waits for the last one to arrive, not for the last one in the list.
    cache().prefetchFiles({"remoteAsset://h/a.png?w=4&h=4", "remoteAsset://h/have.png?w=4&h=4",
                           "assets/gfx/hud/shipped.png", "remoteAsset://h/b.png?w=4&h=4"},
                          [&] { ++calls; });
    ASSERT_EQ(downloads.size(), 2u);
    complete(1);
    EXPECT_EQ(calls, 2);
    complete(0);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(log.has("Not a remote image name"));
}

TEST_F(RemoteAssetManagerTest, ExtractsTheDistinctRemoteAssetNamesAtAnyDepth) {
    // The second entry of the first card has a remote name as its key; only values are searched,
    // so x.png is not found. a.png occurs twice and is returned once, and the fbimg name is left
    // out.
    const Value model = {{"cards", {{{"img", "remoteAsset://h/a.png?w=1&h=1"}, {"remoteAsset://h/x.png?w=1&h=1", 1}},
                                    {{"img", "remoteAsset://h/a.png?w=1&h=1"}, {"icon", "fbimg://1|h/p"}}}},
                         {"banner", {{"deep", {"remoteAsset://h/b.png?w=1&h=1", "plain.png"}}}}};
    auto names = RemoteAssetManager::extractPrefetchableFiles(model);
    // Sorted because the test does not depend on the order in which the names are found.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"remoteAsset://h/a.png?w=1&h=1", "remoteAsset://h/b.png?w=1&h=1"}));
}

TEST_F(RemoteAssetManagerTest, ADownloadEndingWithoutItsFileIsForgottenAndItsWaitersCalled) {
    const std::string name = "remoteAsset://h/dropped.png?w=4&h=4";
    std::vector<int> statuses;
    cache().prefetchFile(name, [&](int status) { statuses.push_back(status); });
    cache().prefetchFile(name, [&](int status) { statuses.push_back(status); });
    complete(0, false);  // what a reset of the request queue reports
    EXPECT_EQ(statuses, (std::vector<int>{RemoteAssetManager::imageMissing, RemoteAssetManager::imageMissing}));
    EXPECT_EQ(cache().pendingDownloadCount(), 0u);

    // Shows that the ended download was really forgotten: were it still listed as pending, this
    // call would only join it and never be answered.
    cache().prefetchFile(name, [&](int status) { statuses.push_back(status); });
    ASSERT_EQ(downloads.size(), 2u);
    complete(1);
    EXPECT_EQ(statuses.back(), RemoteAssetManager::imageReady);
}

TEST_F(RemoteAssetManagerTest, AStaleAnswerDoesNotEndANewerDownload) {
    const std::string name = "remoteAsset://h/stale.png?w=4&h=4";
    int oldCalls = 0;
    int newCalls = 0;
    cache().prefetchFile(name, [&](int) { ++oldCalls; });
    // Drops the waiters without calling them, so the next prefetch of the same address starts a
    // second download beside the first.
    cache().resetCallbackTable();
    cache().prefetchFile(name, [&](int) { ++newCalls; });
    ASSERT_EQ(downloads.size(), 2u);

    // Both downloads have the same address and file name, so the cache has to tell them apart by
    // more than those. If it took this answer for the newer one, the new waiter would be told that
    // its image is missing.
    downloads[0].done();  // the forgotten download answers late, without its file
    EXPECT_EQ(oldCalls + newCalls, 0);
    EXPECT_EQ(cache().pendingDownloadCount(), 1u);
    complete(1);
    EXPECT_EQ(newCalls, 1);
    EXPECT_EQ(oldCalls, 0);
}

TEST_F(RemoteAssetManagerTest, APrefetchedListCompletesOnceEvenWhenItsDownloadsAreDropped) {
    int calls = 0;
    cache().prefetchFiles({"remoteAsset://h/lost.png?w=4&h=4", "remoteAsset://h/kept.png?w=4&h=4"}, [&] { ++calls; });
    ASSERT_EQ(downloads.size(), 2u);
    complete(1);
    // Erasing destroys done without a call. The cache notices this, but ends the list only with
    // the next step of the clock, so calls is still 0 right after it.
    downloads.erase(downloads.begin());  // the transport forgets the first download's completion
    EXPECT_EQ(calls, 0);
    Runtime::getInstance().advance(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cache().pendingDownloadCount(), 0u);  // a later prefetch of it starts afresh

    cache().prefetchFiles({"remoteAsset://h/forgotten.png?w=4&h=4"}, [&] { ++calls; });
    // The list must finish although its waiter was dropped from the table; this too happens with
    // the next step of the clock, and the late answer below must not make it finish twice.
    cache().resetCallbackTable();
    Runtime::getInstance().advance(1);
    EXPECT_EQ(calls, 2);
    downloads.back().done();  // the forgotten download answers late
    Runtime::getInstance().advance(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(RemoteAssetManagerTest, TheRegisteredLoadersDownloadThroughTheRequestQueue) {
    auto transport = std::make_unique<platform::network::RecordedTransport>();
    // The network takes ownership of the transport, so a plain pointer is kept for reading the
    // requests and answering them.
    auto* recorded = transport.get();
    platform::network::Network::getInstance().setTransport(std::move(transport));
    server::registerRemoteImageLoaders();  // the queue's download again
    auto& assets = pellux::common::Assets::getInstance();

    auto screen = Group::create();
    // Goes through the general image lookup, which passes names of this form to the cache by way
    // of the registered loaders.
    auto first = assets.getImage("remoteAsset://cdn.example/q/queued.png?w=8&h=8");
    auto second = assets.getImage("remoteAsset://cdn.example/q/queued.png?w=8&h=8");
    screen->insert(first);
    screen->insert(second);
    ASSERT_EQ(recorded->requests().size(), 1u);
    const auto& request = recorded->requests()[0].request;
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.url, "http://cdn.example/q/queued@2.png");
    EXPECT_EQ(request.file, Files::getInstance().pathFor(BaseDir::documents, "queued@2.png"));

    // The answer's body ends up in the file named by the request. Its content is not checked: once
    // the file is there, both placeholders get an image object, even for bytes that are no
    // picture.
    recorded->answer(recorded->requests()[0].id, 200, "not really an image");
    for (const auto& placeholder : {first, second}) {
        auto proxy = std::static_pointer_cast<pellux::widgets::Proxy>(placeholder);
        ASSERT_EQ(proxy->numChildren(), 1u);
        EXPECT_TRUE(std::dynamic_pointer_cast<Image>(proxy->children().front()));
    }
    EXPECT_EQ(cache().pendingDownloadCount(), 0u);
}

}  // namespace
