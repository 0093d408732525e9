/*
 * Exercises the shared Assets instance: loaders chosen by name prefix, the requests it announces,
 * device dependent font sizes and text alignment. The fixture subscribes a listener to the
 * "addedAsset" event before each test and stores every payload in requests, in call order. Tests
 * then call the getters and compare that list with what they asked for, so the subscription has to
 * precede the first getter call.
 */
#include "pellux-ui-lib/common/assets.h"

#include <gtest/gtest.h>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "qvlib/eventlistener.h"
#include "support/fixture.h"

namespace pellux::common {
namespace {

class AssetsTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        support::installSkinImageIndex();
        listener.setHandler("addedAssetHandler", [this](qvlib::EventDispatcher&, const Value& data) { requests.push_back(data); });
        listener.subscribeTo(Assets::getInstance().getDispatcher(), "addedAsset");
    }
    qvlib::EventListener listener;
    std::vector<Value> requests;
};

TEST_F(AssetsTest, ImagesGoToTheFirstLoaderWhosePrefixBeginsTheName) {
    auto& assets = Assets::getInstance();
    std::vector<std::string> served;
    // Builds a loader that logs "tag:name" before it returns a 1x1 rectangle. The tag is captured
    // by value because the parameter is gone once this outer lambda returns; served is shared by
    // reference.
    const auto loader = [&](const char* tag) {
        return [&served, tag](const std::string& name) {
            served.push_back(std::string(tag) + ":" + name);
            return platform::display::newRect(nullptr, 0, 0, 1, 1);
        };
    };
    assets.addImageLoader(loader("remote"), "remoteAsset://");
    assets.addImageLoader(loader("fb"), "fbimg://");
    assets.addImageLoader(loader("longer"), "remoteAsset://big/");
    assets.getImage("fbimg://42");
    assets.getImage("remoteAsset://big/card.png");
    // This name matches no prefix, so no loader runs, yet it still yields an image tagged isImage
    // and counts as the third request.
    const auto plain = assets.getImage("assets/gfx/animation/bird/anim_birdie.png");
    EXPECT_EQ(served, (std::vector<std::string>{"fb:fbimg://42", "remote:remoteAsset://big/card.png"}));
    EXPECT_TRUE(plain->tags.count("isImage"));
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0], Value::array({"fbimg://42"}));
}

TEST_F(AssetsTest, EveryTextMaskAndWrappedTextRequestIsAnnouncedOnce) {
    auto& assets = Assets::getInstance();
    assets.getText(nullptr, "Hi", 1, 2, std::nullopt, std::nullopt, "", 14);
    const auto mask = assets.getMask("missing_mask.png");
    assets.getWrappedText("");
    assets.alignTxt(*assets.getText(nullptr, "x", 0, 0, std::nullopt, std::nullopt, "", std::nullopt));
    assets.getNativeFontSize(12);
    // Two texts, one mask and one wrapped text make four; alignTxt and getNativeFontSize announce
    // nothing. The payload keeps the argument positions, with the parent in slot 0, so "Hi" is at
    // 1 and the size 14 at 7.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0][1], "Hi");
    EXPECT_EQ(requests[0][7], 14);
    EXPECT_EQ(requests[1], Value::array({"missing_mask.png"}));
    EXPECT_EQ(requests[2][0], "");
    EXPECT_DOUBLE_EQ(mask.width, platform::display::placeholderSize);
}

struct FontSizeCase {
    const char* model;
    int pixelWidth, pixelHeight;
    std::optional<double> size;
    double expected;
};

TEST_F(AssetsTest, NativeFontSizeFollowsTheDeviceModel) {
    // Without a size the result is 10. A given 11 doubles to 22 on the iPad only at 768x1024,
    // while the Nexus already doubles it at 640x960.
    const FontSizeCase cases[] = {
        {"iPhone", 640, 960, std::nullopt, 10}, {"iPhone", 640, 960, 11, 11}, {"iPad", 768, 1024, 11, 22},
        {"iPad", 640, 960, 11, 11},             {"Nexus", 640, 960, 11, 22},  {"Nexus", 320, 480, std::nullopt, 10},
    };
    for (const FontSizeCase& c : cases) {
        platform::runtime::Runtime::getInstance().system().model = c.model;
        platform::display::Stage::getInstance().setScreenSize(c.pixelWidth, c.pixelHeight);
        EXPECT_DOUBLE_EQ(Assets::getInstance().getNativeFontSize(c.size), c.expected) << c.model << " " << c.pixelWidth;
    }
}

TEST_F(AssetsTest, AlignedTextsKeepTheirEdgeAtTheirPositionAlsoWhenScaled) {
    for (const char* align : {"left", "right", "center"}) {
        const auto text = Assets::getInstance().getText(nullptr, "Edge", 0, 0, std::nullopt, std::nullopt, "", 20, align);
        text->x = 100;
        text->xScale = 2;
        Assets::alignTxt(*text);
        EXPECT_DOUBLE_EQ(text->x, 100);
        const auto box = text->contentBounds();
        const double edge = std::string(align) == "left" ? box.xMin : std::string(align) == "right" ? box.xMax
                                                                                                  : (box.xMin + box.xMax) / 2;
        EXPECT_NEAR(edge, 100, 1e-6) << align;
        const double before = edge;
        // The text grows after it was aligned, without a second alignTxt call, and its anchored
        // edge or centre must still not move.
        text->changeText("A much longer edge");
        const auto after = text->contentBounds();
        const double moved = std::string(align) == "left" ? after.xMin : std::string(align) == "right" ? after.xMax
                                                                                                    : (after.xMin + after.xMax) / 2;
        EXPECT_NEAR(moved, before, 1e-6) << align;
    }
}

}  // namespace
}  // namespace pellux::common
