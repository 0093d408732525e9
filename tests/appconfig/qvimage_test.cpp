#include "qvimage.h"

#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "support/fixture.h"

namespace {

using qvimage::QvImage;

const Value doubleResolutionIndex = {{"assets/gfx/logo@2.png", Value::object()}};

class QvImageTest : public support::GameTest {
protected:
    static QvImage& onScreen(int width, int height) {
        platform::display::Stage::getInstance().setScreenSize(width, height);
        QvImage::resetForTests(doubleResolutionIndex);
        return QvImage::getInstance();
    }
};

TEST_F(QvImageTest, ScreensFitIntoTheBoundsWithFactorsOfOne) {
    struct Case {
        int width, height;
        double virtualWidth, virtualHeight, offsetX, offsetY;
    };
    for (const Case& c : {Case{640, 960, 640, 960, 0, 0}, Case{768, 1024, 768, 1024, 32, 16},
                          Case{320, 480, 640, 960, 0, 0}, Case{1536, 2048, 960, 1280, 80, 80}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const QvImage& images = onScreen(c.width, c.height);
        EXPECT_DOUBLE_EQ(images.virtualWidth(), c.virtualWidth);
        EXPECT_DOUBLE_EQ(images.virtualHeight(), c.virtualHeight);
        EXPECT_DOUBLE_EQ(images.offsetX(), c.offsetX);
        EXPECT_DOUBLE_EQ(images.offsetY(), c.offsetY);
        EXPECT_DOUBLE_EQ(images.writeFactor(), 1);
        EXPECT_DOUBLE_EQ(images.readFactor(), 1);
    }
}

TEST_F(QvImageTest, ImagesPreferTheListedDoubleResolutionFileAndAreCentredOnTheirPosition) {
    QvImage& images = onScreen(640, 960);
    const auto logo = images.newImage(nullptr, "assets/gfx/logo.png", 10, 20);
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->path(), "assets/gfx/logo@2.png");
    EXPECT_DOUBLE_EQ(logo->x, 10);
    EXPECT_DOUBLE_EQ(logo->y, 20);
    EXPECT_EQ(logo->referencePoint(), platform::display::ReferencePoint::Center);
    EXPECT_DOUBLE_EQ(images.xScale(*logo), 1);
    EXPECT_DOUBLE_EQ(images.yScale(*logo), 1);
    EXPECT_EQ(images.newImage(nullptr, "assets/gfx/other.png")->path(), "assets/gfx/other.png");
    EXPECT_EQ(images.preferredFile("assets/gfx/noextension"), "assets/gfx/noextension");
}

TEST_F(QvImageTest, EditorModeShowsImagesAtAQuarterOfTheirScale) {
    QvImage& images = onScreen(640, 960);
    const auto logo = images.newImage(nullptr, "assets/gfx/logo.png");
    images.setEditorMode();
    images.setScale(*logo, 1, 1);
    EXPECT_DOUBLE_EQ(logo->xScale, 0.25);
    EXPECT_DOUBLE_EQ(images.xScale(*logo), 0.25);
    images.scale(*logo, 2, 4);
    EXPECT_DOUBLE_EQ(images.xScale(*logo), 0.125);
    EXPECT_DOUBLE_EQ(images.yScale(*logo), 0.25);
}

TEST_F(QvImageTest, OnlyPortraitOrientationEventsAreTaken) {
    QvImage& images = onScreen(768, 1024);
    images.setEditorMode();
    images.orientationChanged("landscapeLeft");
    EXPECT_DOUBLE_EQ(images.writeFactor(), 0.25);  // not taken: nothing recomputed
    EXPECT_DOUBLE_EQ(images.offsetX(), 32);
    images.orientationChanged("portrait");
    EXPECT_DOUBLE_EQ(images.writeFactor(), 1);
    EXPECT_DOUBLE_EQ(images.offsetX(), 32);
}

}  // namespace
