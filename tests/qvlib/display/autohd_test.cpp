/*
 * Checks how the image layer turns logical paths into sheet frames or plain images and counts the
 * use of each sheet, and how it sizes and places images and texts. The layer is a singleton, so an
 * index, a screen size or a tracking switch set in a test acts on the calls that follow it. Images
 * come from newImage, which looks the path up in the current index, and removeSelf gives their
 * share of the sheet back. The last tests compare the skin's index with the sheet descriptors,
 * because a frame number in one must point at the right name in the other.
 */
#include "qvlib/display/autohd.h"

#include <gtest/gtest.h>

#include "imagedata_kestrune.h"
#include "platform/display/image.h"
#include "platform/display/stage.h"
#include "qvlib/display/spritesheetdata.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace {

using platform::display::Group;
using qvlib::display::AutoHD;

// Both images below are frames of this sheet, so creating the two gives it a count of 2.
const std::string topbarSheet = "assets_kestrune/gfx/imagesheets/sheet44.png";
const std::string moneybarGlow = "assets/gfx/hud/topbar/moneybar_glow.png";
const std::string background = "assets/gfx/hud/topbar/topbar_bg.png";

class AutoHDTest : public support::GameTest {
protected:
    // The index goes in after the base set-up; without it the logical paths above would not lead
    // to a sheet.
    void SetUp() override {
        GameTest::SetUp();
        support::installSkinImageIndex();
    }
    AutoHD& hd() { return AutoHD::getInstance(); }
};

TEST_F(AutoHDTest, SheetsAreCountedAndReleasedWithTheirLastImage) {
    auto first = hd().newImage(nullptr, moneybarGlow);
    auto second = hd().newImage(nullptr, background);
    // Kept from the first load, to be compared with the sheet that a later load gives.
    const auto sheet = hd().getSheetInfoForImage(moneybarGlow)->first;
    EXPECT_EQ(hd().sheetRefCount(topbarSheet), 2);
    EXPECT_EQ(hd().spriteCount(), 2);
    first->removeSelf();
    EXPECT_EQ(hd().sheetRefCount(topbarSheet), 1);
    first->removeSelf();  // walked already: nothing is released twice
    EXPECT_EQ(hd().sheetRefCount(topbarSheet), 1);
    second->removeSelf();
    // With the last image gone the sheet has no count at all, which differs from a count of 0.
    EXPECT_EQ(hd().sheetRefCount(topbarSheet), std::nullopt);
    EXPECT_EQ(hd().spriteCount(), 0);
    auto third = hd().newImage(nullptr, moneybarGlow);
    EXPECT_NE(hd().getSheetInfoForImage(moneybarGlow)->first, sheet);  // loaded again
    EXPECT_EQ(hd().sheetRefCount(topbarSheet), 1);
}

// A frame drawn from a sheet carries the logical path it was asked for, which a placeholder shows.
TEST_F(AutoHDTest, AFrameImageIsNamedByItsLogicalPath) {
    const auto image = std::dynamic_pointer_cast<platform::display::Image>(hd().newImage(nullptr, moneybarGlow));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->path(), topbarSheet);
    EXPECT_EQ(image->name(), moneybarGlow);
}

// The walk takes the last added child first: inner was added after image, so deep and inner come
// before image, and outer ends the list.
TEST_F(AutoHDTest, RemovingATreeRunsEveryHookChildrenFirstAndReleasesDuringTheWalk) {
    std::vector<std::string> order;
    auto outer = Group::create();
    auto image = hd().newImage(outer.get(), moneybarGlow);
    auto inner = Group::create(outer.get());
    auto deep = hd().newImage(inner.get(), background);
    image->_quorvel_remove = [&] { order.push_back("image"); };
    deep->_quorvel_remove = [&] { order.push_back("deep"); };
    inner->_quorvel_remove = [&] { order.push_back("inner"); };
    outer->_quorvel_remove = [&] {
        order.push_back("outer");
        // Both images lie below outer, so their shares are already given back when its own hook
        // runs.
        EXPECT_EQ(hd().sheetRefCount(topbarSheet), std::nullopt);
    };
    outer->removeSelf();
    EXPECT_EQ(order, (std::vector<std::string>{"deep", "inner", "image", "outer"}));
    EXPECT_TRUE(deep->_quorvel_object_removed());
    // Removal also takes the tag away that marks an object as an indexed image.
    EXPECT_FALSE(deep->tags.count("isImage"));
}

// An index entry may carry a size of its own beside the frame size. The index set here replaces
// the skin's index for this test.
TEST_F(AutoHDTest, ImagesTakeTheIndexSizeAndPlaceTheirTopLeftCorner) {
    hd().setImageData({{"oneResolution", true},
                       {"a.png", {{"frameWidth", 95}, {"frameHeight", 47}, {"width", 20}, {"height", 10}}},
                       {"b.png", {{"frameWidth", 12}, {"frameHeight", 8}}}});
    // The entry's width of 20 wins over its frame width of 95. An object's position is its centre,
    // so a top-left corner at (100, 200) gives x = 100 + 20 / 2 = 110 and y = 200 + 10 / 2 = 205.
    const auto sized = hd().newImage(nullptr, "a.png", 100, 200);
    EXPECT_DOUBLE_EQ(sized->width(), 20);
    EXPECT_DOUBLE_EQ(sized->x, 110);
    EXPECT_DOUBLE_EQ(sized->y, 205);
    // Without width and height in the entry the frame size counts, and without a position no half
    // size is added, so the centre stays at 0.
    const auto centred = hd().newImage(nullptr, "b.png");
    EXPECT_DOUBLE_EQ(centred->width(), 12);
    EXPECT_DOUBLE_EQ(centred->x, 0);
    EXPECT_EQ(hd().spriteCount(), 2);
    // A path outside the index still gives an object, but one without the tag and outside the
    // sprite count, which stays at the 2 indexed images.
    const auto plain = hd().newImage(nullptr, "not/in/the/index.png");
    EXPECT_FALSE(plain->tags.count("isImage"));
    EXPECT_EQ(hd().spriteCount(), 2);
    EXPECT_FALSE(hd().imageExists("not/in/the/index.png"));
}

TEST_F(AutoHDTest, OneResolutionKeepsFactorOneAlsoForLaterIndexes) {
    // The layer starts with the skin's index, which asks for one resolution; the art variants
    // then stay off for every later choice.
    platform::display::Stage::getInstance().setScreenSize(640, 960);
    // An empty index has no oneResolution entry, so the factor of 1 checked below has to come from
    // the choice made with the earlier index.
    hd().setImageData(Value::object());
    EXPECT_DOUBLE_EQ(hd().resolutionFactor(), 1);
    EXPECT_EQ(hd().sheetKey(), "sheet");
    EXPECT_EQ(hd().fileInfix(), ".");
}

TEST_F(AutoHDTest, BoxedTextsWidenToAMultipleOfFourDevicePixels) {
    // This screen has two device pixels for each content unit, which the expected box sizes depend
    // on.
    platform::display::Stage::getInstance().setScreenSize(640, 960);
    const auto boxed = hd().newTextFixed(nullptr, "x", 0, 0, 100, 50, "", 12, "left");
    // 102 units are 204 pixels, a multiple of four. The asked 100 units are 200 pixels, already
    // such a multiple, and still move on to the next one; in the same way 50 units become 52.
    EXPECT_DOUBLE_EQ(boxed->width(), 102);
    EXPECT_DOUBLE_EQ(boxed->height(), 52);
    // Leaving out width and height gives a single line that is as wide as its words, so a change
    // of text changes its bounds.
    const auto line = hd().newTextFixed(nullptr, "right", 200, 0, std::nullopt, std::nullopt, "", 12, "right");
    line->alignTo("right");
    const double edge = line->contentBounds().xMax;
    line->changeText("a longer right text");
    // The longer text has to grow to the left, as its right edge is the fixed one.
    EXPECT_NEAR(line->contentBounds().xMax, edge, 1e-6);
}

TEST_F(AutoHDTest, TextsPutTheEdgeTheirAlignmentKeepsAtX) {
    // One way to create a text and the point of it that must land at x. A box puts its left edge
    // there whatever its alignment, and so does a text made with the text layer off; an unknown
    // alignment counts as centred.
    struct Case {
        const char* align;
        bool boxed;
        bool textLayer;
        double edge;  // which point of the text lands at x: 0 its left edge, 1 its right edge
    };
    const Case cases[] = {
        {"left", false, true, 0},   {"center", false, true, 0.5}, {"right", false, true, 1},
        {"other", false, true, 0.5}, {"right", true, true, 0},     {"right", false, false, 0},
    };
    for (const Case& c : cases) {
        // Set before the text is made, since the switch decides how newTextFixed places it.
        hd().useTextAutoHD(c.textLayer);
        const auto text = c.boxed ? hd().newTextFixed(nullptr, "Kestrune", 100, 20, 80, 30, "", 12, c.align)
                                  : hd().newTextFixed(nullptr, "Kestrune", 100, 20, std::nullopt, std::nullopt, "", 12,
                                                      c.align);
        const auto bounds = text->contentBounds();
        // In a text of almost no width the left edge, middle and right edge would fall together,
        // and the next check could not tell them apart.
        ASSERT_GT(bounds.width(), 10) << c.align;
        // For a centred text this is xMin + 0.5 * width, its middle, which has to be 100.
        EXPECT_NEAR(bounds.xMin + c.edge * bounds.width(), 100, 1e-6)
            << c.align << (c.boxed ? " boxed" : "") << (c.textLayer ? "" : " plain");
        EXPECT_NEAR(bounds.yMin, 20, 1e-6) << c.align;
    }
}

// newText puts the top-left corner at (x, y) for every alignment; a text wider than the maximum
// is scaled down to it, logged, and keeps its aligned edge.
TEST_F(AutoHDTest, NewTextsStartAtTheirTopLeftCornerAndScaleDownToAMaximumWidth) {
    for (const char* align : {"left", "center", "right"}) {
        SCOPED_TRACE(align);
        const auto text = hd().newText(nullptr, "Kestrune", 100, 20, std::nullopt, std::nullopt, "", 12, align);
        auto bounds = text->contentBounds();
        EXPECT_NEAR(bounds.xMin, 100, 1e-6);
        EXPECT_NEAR(bounds.yMin, 20, 1e-6);
        // The point that the alignment holds still: the left edge, the right edge, or the middle
        // for a centred text. It is measured before the text changes and compared with the same
        // point afterwards.
        const double edge = std::string(align) == "left" ? bounds.xMin : std::string(align) == "right" ? bounds.xMax : (bounds.xMin + bounds.xMax) / 2;
        // Recording starts after the text is made, separately for each alignment, so the line
        // found below comes from setTextAligned.
        support::LogRecorder log;
        text->setTextAligned("Kestrune is a much longer text", 60);
        bounds = text->contentBounds();
        EXPECT_NEAR(bounds.width(), 60, 1e-6);
        const double after = std::string(align) == "left" ? bounds.xMin : std::string(align) == "right" ? bounds.xMax : (bounds.xMin + bounds.xMax) / 2;
        EXPECT_NEAR(after, edge, 1e-6);
        EXPECT_TRUE(log.has("text to long 'Kestrune is a much longer text' scaling down by factor"));
        // The same maximum of 60 with a text that fits. The closing quote in the search keeps it
        // from matching the line about the longer text, which starts with the same letter.
        text->setTextAligned("K", 60);
        EXPECT_EQ(log.take().find("text to long 'K'"), std::string::npos) << "a text within the maximum is not scaled";
    }
}

// Tracking is decided when an image is made: switching it off keeps the images already tracked but
// adds no new ones.
TEST_F(AutoHDTest, TrackedImagesAreDumpedUntilRemovedAndFiltersDropTraceLines) {
    hd().trackReferences(true);
    auto first = hd().newImage(nullptr, moneybarGlow);
    auto second = hd().newImage(nullptr, background);
    hd().trackReferences(false);
    // Uses the same path as the removed image, so one search of the dump covers both reasons for
    // being left out.
    const auto untracked = hd().newImage(nullptr, background);
    second->removeSelf();
    support::LogRecorder log;
    hd().dumpReferences();
    std::string dumped = log.take();
    EXPECT_NE(dumped.find(moneybarGlow), std::string::npos);
    EXPECT_EQ(dumped.find(background), std::string::npos) << "removed and untracked images are left out";
    EXPECT_TRUE(untracked);
    EXPECT_NE(dumped.find("  (no call stack kept)"), std::string::npos);
    // A filter drops the lines that contain its text. Here the stack line goes, while the line
    // that names the image stays.
    hd().dumpReferences({"call stack"});
    dumped = log.take();
    EXPECT_NE(dumped.find(moneybarGlow), std::string::npos);
    EXPECT_EQ(dumped.find("call stack"), std::string::npos);

    // The request to switch this off is refused: the setting still reads true and a log line says
    // so.
    hd().useGroupRemoveSelf(false);
    EXPECT_TRUE(hd().groupRemoveSelf());
    EXPECT_TRUE(log.has("stays on"));
}

// One image of the skin with the sheet, frame and size expected for it. The frame counts from 1,
// and sizes are in content units, where halves such as 139.5 occur.
struct FrameCase {
    const char* path;
    const char* sheet;
    std::size_t frame;
    double width, height;
};

TEST_F(AutoHDTest, SkinRowsPointAtTheFramesOfTheirNames) {
    const FrameCase cases[] = {
        {"assets/gfx/hud/cardpieces/piece6/default/piece6_5b.png", "sheet17", 10, 139.5, 127.5},
        {"assets/gfx/hud/boostershop/boxpiece_2.png", "sheet15", 7, 50, 85},
        {"assets/gfx/hud/topbar/moneybar_glow.png", "sheet44", 14, 95, 47},
        {"assets/gfx/hud/deckedit/deckeditbutton_locked.png", "sheet64", 9, 70, 38},
        {"assets/gfx/hud/topbar/extendmenu_arrow_up.png", "sheet44", 4, 17, 29.5},
        {"assets/gfx/hud/menubar/hud_settings03.png", "sheet1", 18, 64, 64},
        {"assets/gfx/hud/icons/attacked_icon.png", "sheet9", 2, 45, 39.5},
        {"assets/gfx/hud/quest/resultanimations/victory/blur/hud_victory.png", "sheet82", 1, 282, 250},
        {"assets/gfx/hud/icons/fight_icon_active.png", "sheet9", 23, 24, 24},
        {"assets/gfx/hud/tutorial/tutorial_arrowline01.png", "sheet8", 5, 50, 50},
        {"assets/gfx/hud/shop/cards_rear/cardshop_promobanner_glow.jpg", "sheet13", 6, 300, 100},
        {"assets/gfx/hud/cardfx/orange_stripe.png", "sheet32", 18, 40.5, 194},
        // The icons of a sheet number the catalogue leaves out stand on free numbers of their own.
        {"assets/gfx/hud/icons/crown_icon.png", "sheet117", 1, 32, 32},
        {"assets/gfx/hud/icons/energy_icon.png", "sheet122", 1, 32, 32},
    };
    const Value& index = imagedata_kestrune::getImageData();
    EXPECT_EQ(index["oneResolution"], true);
    // Follows each path through the whole chain: index row to sheet, sheet info to frame number,
    // descriptor to file name, and at last the size of the image made from it.
    for (const FrameCase& c : cases) {
        const std::string sheet = std::string("assets_kestrune/gfx/imagesheets/") + c.sheet + ".png";
        ASSERT_TRUE(index.contains(c.path)) << c.path;
        EXPECT_EQ(index[c.path]["sheet"], sheet) << c.path;
        const auto info = hd().getSheetInfoForImage(c.path);
        ASSERT_TRUE(info) << c.path;
        EXPECT_EQ(info->second, c.frame) << c.path;
        // Descriptors are asked for by a dotted name without an extension, while the index holds
        // the same sheet as a path with slashes and .png.
        const auto data = qvlib::display::getSpriteSheetData(std::string("assets_kestrune.gfx.imagesheets.") + c.sheet);
        const std::string file = std::string(c.path).substr(std::string(c.path).rfind('/') + 1);
        // Frame numbers start at 1 and the list at 0, so frame 14 of sheet44 is entry 13.
        EXPECT_EQ((*data)["frames"][c.frame - 1]["name"], file) << c.path;
        const auto image = hd().newImage(nullptr, c.path);
        EXPECT_DOUBLE_EQ(image->width(), c.width) << c.path;
        EXPECT_DOUBLE_EQ(image->height(), c.height) << c.path;
    }
    // A sheet number without a descriptor gives an empty result, which callers have to check
    // before they read frames.
    EXPECT_FALSE(qvlib::display::getSpriteSheetData("assets_kestrune.gfx.imagesheets.sheet86"));
}

TEST_F(AutoHDTest, DescriptorsAreFreshOnEveryCallAndInNameOrder) {
    auto first = qvlib::display::getSpriteSheetData("assets_kestrune.gfx.imagesheets.sheet41");
    ASSERT_TRUE(first);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < 4; ++i) names.push_back((*first)["frames"][i]["name"]);
    // The order is that of the characters, not of the numbers: after piece10_1 the dot sorts
    // before 0, and 0 before b, so piece10_10.png stands before piece10_1b.png.
    EXPECT_EQ(names, (std::vector<std::string>{"piece10_1.png", "piece10_10.png", "piece10_10b.png", "piece10_1b.png"}));
    (*first)["frames"][0]["x"] = 1;
    // The x written into the first result must not show up here, which proves that callers may
    // change their descriptor without touching later ones.
    const auto second = qvlib::display::getSpriteSheetData("assets_kestrune.gfx.imagesheets.sheet41");
    EXPECT_FALSE((*second)["frames"][0].contains("x"));
    const auto topbar = qvlib::display::getSpriteSheetData("assets_kestrune.gfx.imagesheets.sheet44");
    // This is the frame of moneybar_glow.png. Its 190 by 94 sheet pixels are twice the 95 by 47
    // units expected for the image in the table above.
    EXPECT_EQ((*topbar)["frames"][13]["textureRect"], Value({{"x", 4}, {"y", 360}, {"width", 190}, {"height", 94}}));
    EXPECT_FALSE(qvlib::display::getSpriteSheetData("assets_kestrune.gfx.imagesheets.sheet999"));
}

}  // namespace
