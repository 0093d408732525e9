/*
 * Follows a picture from its name and address to the group that shows it. A file already stored is
 * shown within the call; otherwise the placeholder stands in the group while a local HTTP server
 * delivers the picture, which then takes its place and is stored. The fixture counts the downloads
 * and records the images passed to the callback, so a test can tell a stored picture from a
 * fetched one. The remaining tests cover how theme paths are put together and how the image proxy
 * scales what it holds.
 */
#include "qvlib/assetmanager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/files/files.h"
#include "platform/network/curl_transport.h"
#include "platform/network/network.h"
#include "platform/runtime/runtime.h"
#include "qvlib/qvlib.h"
#include "support/fixture.h"
#include "support/http_test_server.h"
#include "support/log_recorder.h"

namespace {

using platform::display::ObjectPtr;
using platform::files::BaseDir;
using platform::files::Files;
using platform::network::Network;
using platform::runtime::Runtime;
using qvlib::AssetManager;

// A red picture of 4 x 8 pixels.
const std::string picture("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x04\x00\x00\x00\x08\x08\x06\x00\x00\x00"
                          "\xde\x33\x5e\x05\x00\x00\x00\x12IDAT\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x19\x33\x0c\x8c\x00"
                          "\x00\xf0\x78\x3f\xc1\xf0\x93\xf5\xb1\x00\x00\x00\x00IEND\xae\x42\x60\x82",
                          75);

// Sends real HTTP requests to a server that belongs to the test. Only /pic.png is served; another
// path is answered with 404.
class FetchImageTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        log = std::make_unique<support::LogRecorder>();
        Network::getInstance().setTransport(
            std::make_unique<platform::network::CurlTransport>(platform::network::CurlTransport::Options{5}));
        // The route is set before the server starts, so it is there for the first request.
        server.server().Get("/pic.png", [this](const httplib::Request&, httplib::Response& res) {
            ++downloads;
            res.set_content(picture, "image/png");
        });
        server.start();
        // Made anew for each test, because a successful fetch removes it.
        placeholder = platform::display::newRect(nullptr, 0, 0, 20, 40);
    }

    // Fetches with a callback that records the images it hears.
    platform::display::GroupPtr fetch(const std::string& name, const std::string& url, bool skipCallback = false) {
        // The callback writes to the fixture, so requests must not be left to finish after the
        // test.
        auto group = AssetManager::getInstance().fetchImage(
            name, url, [this](const ObjectPtr& image) { heard.push_back(image); }, skipCallback, placeholder);
        // The group joins the stage only after fetchImage returns; with a stored file the picture
        // is already in it by then.
        platform::display::Stage::getInstance().root().insert(group);
        return group;
    }
    // Runs frame by frame until the answers are in. The limit of 4000 frames keeps a request that
    // doesn't end from hanging the test. A failed ASSERT leaves just this helper, so the calling
    // test goes on.
    void runUntilNoRequestIsPending() {
        for (int frame = 0; frame < 4000 && Network::getInstance().pendingCount() > 0; ++frame)
            Runtime::getInstance().advance(Runtime::frameMs);
        ASSERT_EQ(Network::getInstance().pendingCount(), 0u);
    }
    // Gives -1, a height no object can have, unless the group holds exactly one child. A
    // placeholder left beside the picture thus fails the comparison.
    static double shownHeight(const platform::display::Group& group) {
        return group.numChildren() == 1 ? group.children()[0]->contentHeight() : -1;
    }

    support::HttpTestServer server;
    std::unique_ptr<support::LogRecorder> log;
    ObjectPtr placeholder;
    std::vector<ObjectPtr> heard;
    // Requests for the picture that reached the server.
    int downloads = 0;
};

TEST_F(FetchImageTest, AStoredFileIsUsedAtOnceWithoutADownload) {
    ASSERT_TRUE(Files::getInstance().write(BaseDir::temporary, "stored.png", picture));
    auto group = fetch("stored.png", server.url("/pic.png"));
    // No frame has run yet, so the callback was called inside fetchImage itself.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(group->children()[0], heard[0]);
    EXPECT_TRUE(placeholder->_quorvel_object_removed());
    // 4 x 8 pixels shown 10 high, proportions kept.
    EXPECT_NEAR(shownHeight(*group), 10, 1e-9);
    // The scale is 10 / 8 = 1.25, which makes the width 4 * 1.25 = 5.
    EXPECT_NEAR(heard[0]->contentWidth(), 5, 1e-9);
    EXPECT_EQ(Network::getInstance().pendingCount(), 0u);

    // With the skip flag the stored picture is still shown, but the callback stays silent and the
    // count remains at 1.
    auto quiet = fetch("stored.png", server.url("/pic.png"), true);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(quiet->numChildren(), 1u);
    EXPECT_EQ(downloads, 0);
}

TEST_F(FetchImageTest, ADownloadReplacesThePlaceholderAndIsKeptForTheNextCall) {
    auto group = fetch("downloaded.png", server.url("/pic.png"), true);
    // The placeholder, 20 x 40, shown 10 high.
    EXPECT_EQ(group->children()[0], placeholder);
    EXPECT_NEAR(shownHeight(*group), 10, 1e-9);
    runUntilNoRequestIsPending();
    ASSERT_EQ(heard.size(), 1u);  // the skip flag plays no part after a download
    EXPECT_EQ(group->children()[0], heard[0]);
    EXPECT_TRUE(placeholder->_quorvel_object_removed());
    // The download is stored under the name given to the call, which is where the next fetch
    // looks.
    EXPECT_TRUE(Files::getInstance().exists(BaseDir::temporary, "downloaded.png"));

    auto again = fetch("downloaded.png", server.url("/pic.png"));
    // Heard without running a frame, so the second picture came from the stored file; the download
    // count confirms it.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(downloads, 1);
}

TEST_F(FetchImageTest, AFailedDownloadLeavesThePlaceholder) {
    auto group = fetch("absent.png", server.url("/absent.png"));
    runUntilNoRequestIsPending();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(group->children()[0], placeholder);
    // The body of an error answer must not be stored, or the next fetch would take it for the
    // picture.
    EXPECT_FALSE(Files::getInstance().exists(BaseDir::temporary, "absent.png"));
    EXPECT_TRUE(log->has("answered 404"));
}

TEST_F(FetchImageTest, AProxyRemovedBeforeTheDownloadEndsTakesNothing) {
    auto group = fetch("late.png", server.url("/pic.png"));
    // Removed while the request is still pending. The request runs to its end, but the late
    // picture is neither inserted nor reported.
    group->removeSelf();
    runUntilNoRequestIsPending();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(group->numChildren(), 0u);
}

TEST_F(FetchImageTest, ANameThatIsNotAPlainFileNameIsRefused) {
    // This file exists, so the refusal of "inner/pic.png" below is due to the name and not to a
    // missing file.
    ASSERT_TRUE(Files::getInstance().write(BaseDir::temporary, "inner/pic.png", picture));
    for (const std::string name : {"../pic.png", "inner/pic.png", "inner\\pic.png", "..", ""}) {
        SCOPED_TRACE(name);
        // Empties the recorder, so that the check below sees the message for this name and not one
        // from an earlier pass.
        log->take();
        auto group = fetch(name, server.url("/pic.png"));
        EXPECT_EQ(group->children().at(0), placeholder);
        EXPECT_NE(log->take().find("refused the file name"), std::string::npos);
        // The refusal comes before any request is made.
        EXPECT_EQ(Network::getInstance().pendingCount(), 0u);
    }
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(downloads, 0);
}

TEST(AssetManagerPaths, ThemePathsFollowTheAssetPathAndASlashLeavesIt) {
    // A plain TEST has no fixture to prepare it, so it resets the process state itself, at the
    // start and again at the end.
    support::resetProcessState();
    auto& assets = AssetManager::getInstance();
    auto& framework = qvlib::Qvlib::getInstance();
    EXPECT_EQ(assets.getCurrentThemePath(), "qvlib/assets/");
    assets.setAssetPath("elsewhere/");
    // setAssetPath doesn't move the theme path; the lookup below changes only once the framework's
    // ASSET_PATH does.
    EXPECT_EQ(assets.getCurrentThemePath(), "qvlib/assets/");
    ASSERT_TRUE(Files::getInstance().write(BaseDir::documents, "theme/common/pic.png", picture));
    ASSERT_TRUE(Files::getInstance().write(BaseDir::documents, "plain.png", picture));
    // Not found, because the file lies under theme/ and the lookup still starts from the default
    // path.
    EXPECT_EQ(assets.newImage(nullptr, "common/pic.png", BaseDir::documents), nullptr);
    framework.ASSET_PATH = "theme/";
    EXPECT_NE(assets.newImage(nullptr, "common/pic.png", BaseDir::documents), nullptr);
    // The leading slash leaves out the prefix, so this finds plain.png in the documents directory
    // itself. Without the slash, as in the next line, the lookup goes to theme/plain.png, which
    // doesn't exist.
    EXPECT_NE(assets.newImage(nullptr, "/plain.png", BaseDir::documents), nullptr);
    EXPECT_EQ(assets.newImage(nullptr, "plain.png", BaseDir::documents), nullptr);
    support::resetProcessState();
}

}  // namespace

namespace {

TEST(ImageProxyTest, EachImageReplacesTheOneBeforeAndFollowsTheDesiredHeight) {
    support::resetProcessState();
    auto proxy = qvlib::display::ImageProxy::create(platform::display::newRect(nullptr, 0, 0, 20, 40));
    auto group = proxy->getDisplayGroup();
    const auto first = proxy->image();
    // Applies at once to the image already held: 20 x 40 becomes 80 high with a scale of 2, hence
    // 40 wide and not 100.
    proxy->setImageSize(100, 80);
    EXPECT_NEAR(first->contentHeight(), 80, 1e-9);
    EXPECT_NEAR(first->contentWidth(), 40, 1e-9);  // the width takes no part
    // The same kind of function that a finished download can be handed to: it takes an image and
    // puts it into the proxy.
    const auto put = qvlib::display::ImageProxy::getCallback(proxy);
    auto second = platform::display::newRect(nullptr, 0, 0, 30, 30);
    put(second);
    EXPECT_TRUE(first->_quorvel_object_removed());
    EXPECT_EQ(group->children(), std::vector<ObjectPtr>{second});
    // The wanted height belongs to the proxy, so it also applies to an image that arrives later:
    // 30 is scaled up to 80.
    EXPECT_NEAR(second->contentHeight(), 80, 1e-9);
    support::resetProcessState();
}

}  // namespace
