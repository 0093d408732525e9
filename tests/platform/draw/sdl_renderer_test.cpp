// The drawing back end keeps what it hands to SDL within bounds: textures never larger than the
// texture limit (text past it is drawn at a smaller pixel size, images from a reduced copy) and
// geometry cut to the output (and, where that adds no slanted edge, to the clip), also for objects
// scaled and rotated far beyond the screen; the cut draws the same pixels as the whole quad would.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "platform/draw/sdl_recording.h"
#include "platform/headless/headless_device.h"
#include "support/fixture.h"
#include "support/png.h"
#include "support/scratch_dir.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

class SdlRendererTest : public support::GameTest {
protected:
    // A white picture of that many pixels.
    std::string writeImage(int width, int height) {
        const std::string file = (dir / ("white_" + std::to_string(width) + "x" + std::to_string(height) + ".png")).string();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, 0xffffffff);
        IMG_SavePNG(surface, file.c_str());
        SDL_FreeSurface(surface);
        return file;
    }

    // A fresh process state and a headless output of 320 x 480 units at that scale.
    static std::unique_ptr<headless::HeadlessDevice> freshDevice(int scale) {
        support::resetProcessState();
        return headless::HeadlessDevice::create(320 * scale, 480 * scale);
    }

    // Runs `check(case, scale, device, renderer)` for each case at the scales 1 to 3, each on a
    // fresh output.
    template <class Cases, class Check>
    static void atEachScale(const Cases& cases, Check check) {
        for (const int scale : {1, 2, 3}) {
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(c.name) + " at scale " + std::to_string(scale));
                auto device = freshDevice(scale);
                ASSERT_NE(device, nullptr);
                check(c, scale, *device, static_cast<draw::SdlRenderer&>(device->drawing()));
            }
        }
    }

    // Draws one frame and reads it back.
    support::Picture draw(headless::HeadlessDevice& device) {
        const std::string file = (dir / "frame.png").string();
        device.drawing().beginFrame({0, 0, 0, 1});
        display::Stage::getInstance().render(device.drawing());
        EXPECT_TRUE(device.drawing().savePng(file));
        device.drawing().endFrame();
        return support::readPng(file);
    }

    // Draws the root with its origin moved by that many pixels and reads the frame back.
    support::Picture drawMoved(headless::HeadlessDevice& device, double by) {
        const std::string file = (dir / "moved.png").string();
        auto& stage = display::Stage::getInstance();
        device.drawing().beginFrame({0, 0, 0, 1});
        stage.root().render(device.drawing(), draw::Affine::translation(by, by) * stage.contentToPixels(), 1.0f);
        EXPECT_TRUE(device.drawing().savePng(file));
        device.drawing().endFrame();
        return support::readPng(file);
    }

    // A picture whose every pixel differs from its neighbours, half transparent in places unless
    // `opaque`.
    std::string writePattern(int width, int height, bool opaque = false) {
        const std::string file = (dir / (opaque ? "opaque_pattern.png" : "pattern.png")).string();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[y * surface->pitch / 4 + x] = ((opaque || x * y % 5 ? 0xffu : 0x90u) << 24) | (x * 13u % 256 << 16) |
                                                     (y * 29u % 256 << 8) | ((x + 3 * y) * 17u & 0xff);
        IMG_SavePNG(surface, file.c_str());
        SDL_FreeSurface(surface);
        return file;
    }

    // The pixels where two frames differ, among those `counts` picks.
    static int differing(const support::Picture& a, const support::Picture& b,
                         const std::function<bool(int, int)>& counts = [](int, int) { return true; }) {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) n += counts(x, y) && a.pixel(x, y) != b.pixel(x, y);
        return n;
    }

    // The colour channels, over two frames, that lie more than `step` levels apart.
    static int channelsApart(const support::Picture& a, const support::Picture& b, int step) {
        int apart = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const std::uint32_t p = a.pixel(x, y), q = b.pixel(x, y);
                for (const int shift : {0, 8, 16}) apart += std::abs(int(p >> shift & 0xff) - int(q >> shift & 0xff)) > step;
            }
        }
        return apart;
    }

    static bool anyLit(const support::Picture& picture) {
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2)
                if (picture.pixel(x, y) != 0) return true;
        return false;
    }

    const support::ScratchDir dir{"sdl_renderer_test"};
};

TEST_F(SdlRendererTest, LabelsAndImagesPastTheLimitDrawWithinIt) {
    struct Case {
        const char* name;
        const char* text;      // a label's text; none for an image
        int pixelsW, pixelsH;  // an image file's size
        double size;           // the label's font size, or the image's width in units
        double scale;        // of the object
        double rotation;
    };
    const Case cases[] = {
        {"a small label", "Proceed", 0, 0, 14, 1, 0},
        {"a label taller than the limit", "Proceed", 0, 0, 150, 1, 0},
        {"a long label wider than the limit", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", 0, 0, 20, 1, 0},
        {"a placeholder label grown huge and turned", "sheet46.png", 0, 0, 40, 60, 70},
        {"a small image", nullptr, 40, 20, 40, 1, 0},
        {"an image file larger than the limit", nullptr, 600, 300, 300, 1, 0},
        {"a large image grown huge and turned", nullptr, 600, 300, 300, 40, 45},
    };
    constexpr draw::SdlRenderer::TextureSize limit{200, 100};
    atEachScale(cases, [&](const Case& c, int, headless::HeadlessDevice& device, draw::SdlRenderer& renderer) {
        renderer.setTextureLimit(limit);
        auto& root = display::Stage::getInstance().root();
        std::shared_ptr<display::DisplayObject> object;
        if (c.text) {
            object = display::newText(&root, {.text = c.text, .fontSize = c.size});
        } else {
            object = display::newImageRect(&root, writeImage(c.pixelsW, c.pixelsH), c.size, c.size * c.pixelsH / c.pixelsW);
        }
        object->x = 160;
        object->y = 240;
        object->xScale = object->yScale = c.scale;
        object->rotation = c.rotation;

        const support::Picture frame = draw(device);
        ASSERT_FALSE(frame.empty());
        EXPECT_TRUE(anyLit(frame));
        const auto largest = renderer.largestTexture();
        EXPECT_GT(largest.width, 0);
        EXPECT_LE(largest.width, limit.width);
        EXPECT_LE(largest.height, limit.height);
    });
}

TEST_F(SdlRendererTest, AHugeTurnedLabelAtTheRenderersOwnLimitDraws) {
    // Textures up to the screen cap, drawn turned and far larger than the screen: SDL's software
    // rasteriser overflowed on such triangles.
    for (const int scale : {1, 2, 3}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        auto device = freshDevice(scale);
        ASSERT_NE(device, nullptr);
        auto& renderer = static_cast<draw::SdlRenderer&>(device->drawing());
        auto label = display::newText(&display::Stage::getInstance().root(), {.text = "sheet46.png", .fontSize = 40});
        label->x = 160;
        label->y = 240;
        for (const double grown : {4.0, 12.0, 40.0}) {
            label->xScale = label->yScale = grown;
            label->rotation = 70;
            const support::Picture frame = draw(*device);
            ASSERT_FALSE(frame.empty());
            EXPECT_TRUE(anyLit(frame)) << "grown " << grown;
        }
        const auto cap = renderer.textureLimit();
        EXPECT_LE(cap.width, draw::SdlRenderer::screensPerTexture * 480 * scale);
        EXPECT_LE(renderer.largestTexture().width, cap.width);
        EXPECT_LE(renderer.largestTexture().height, cap.height);
    }
}

TEST_F(SdlRendererTest, ALabelsTextureIsNoLargerThanTheScreen) {
    // A line that fits the screen keeps the pixel size it has on screen; one wider than the
    // screen, or grown far past it, is drawn from a texture at most the screen's size.
    struct Case {
        const char* name;
        int letters;   // of "W"
        double grown;  // the label's scale
        bool fits;     // whether its line fits the screen at its own pixel size
    };
    const Case cases[] = {
        {"a line most of the screen wide", 15, 1, true},
        {"a line wider than the screen", 60, 1, false},
        {"a short line grown forty times", 4, 40, false},
    };
    atEachScale(cases, [&](const Case& c, int scale, headless::HeadlessDevice& device, draw::SdlRenderer& renderer) {
        auto label = display::newText(&display::Stage::getInstance().root(),
                                      {.text = std::string(c.letters, 'W'), .fontSize = 20});
        label->x = 160;
        label->y = 240;
        label->xScale = label->yScale = c.grown;
        const double onScreen = label->width() * c.grown * scale;
        EXPECT_EQ(onScreen <= 480.0 * scale, c.fits) << "the case's line is " << onScreen << " px wide";

        EXPECT_TRUE(anyLit(draw(device)));
        const auto largest = renderer.largestTexture();
        EXPECT_LE(largest.width, 480 * scale);
        EXPECT_LE(largest.height, 480 * scale);
        // The texture is as wide as the line on screen, give or take the font's own measure.
        if (c.fits) {
            EXPECT_NEAR(largest.width, onScreen, onScreen * 0.03);
        }
    });
}

TEST_F(SdlRendererTest, QuadsCutToTheScreenAndTheirClipDrawTheSamePixelsFromFewer) {
    // Each scene is drawn on the screen, where it is cut, and moved into the middle of an output
    // large enough to hold it whole and unclipped; the screen must show exactly that output's
    // middle within the clip (black outside it), from fewer submitted pixels where it was cut.
    struct Case {
        const char* name;
        double x, y;    // content position of the picture's centre
        double scale;
        double rotation;
        bool clipped;   // inside a container clipped to a box in the screen's middle
        bool fewer;     // cut: fewer pixels reach SDL
    };
    const Case cases[] = {
        {"a picture partly off the left edge", 10, 240, 1, 0, false, true},
        {"a picture partly off the bottom, mirrored", 160, 470, -1, 0, false, true},
        {"a picture grown past the screen", 160, 240, 6, 0, false, true},
        {"a picture on its side grown past the screen", 160, 240, 5, 90, false, true},
        {"a picture in a clipped container", 160, 240, 2, 0, true, true},
        {"a picture partly off a clipped container", 230, 300, 1, 0, true, true},
        {"a turned picture in a clipped container, its slanted edges left to SDL", 160, 240, 1, 20, true, false},
        {"a turned picture covering a clipped container", 150, 250, 2, 20, true, false},
    };
    constexpr int margin = 640;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::resetProcessState();
        auto whole = headless::HeadlessDevice::create(320 + 2 * margin, 480 + 2 * margin);
        auto screen = headless::HeadlessDevice::create(320, 480);
        ASSERT_NE(whole, nullptr);
        ASSERT_NE(screen, nullptr);
        auto& root = display::Stage::getInstance().root();
        auto container = display::Group::create(&root);
        auto picture = display::newImageRect(container.get(), writeImage(64, 64), 120, 90);
        picture->x = c.x;
        picture->y = c.y;
        picture->xScale = picture->yScale = c.scale;
        picture->rotation = c.rotation;
        const draw::Bounds clip{100, 180, 220, 300};  // screen pixels
        const auto inClip = [&](int x, int y) { return !c.clipped || clip.contains({x + 0.5, y + 0.5}); };

        const support::Picture reference = drawMoved(*whole, margin);
        const double wholePixels = static_cast<draw::SdlRenderer&>(whole->drawing()).pixelsSubmitted();
        if (c.clipped) {
            container->setMask(display::Mask{clip.width(), clip.height(), (clip.xMin + clip.xMax) / 2, (clip.yMin + clip.yMax) / 2});
        }
        const support::Picture cut = draw(*screen);
        const double cutPixels = static_cast<draw::SdlRenderer&>(screen->drawing()).pixelsSubmitted();
        ASSERT_FALSE(reference.empty());
        ASSERT_FALSE(cut.empty());
        ASSERT_TRUE(anyLit(cut));

        int differing = 0;
        for (int y = 0; y < cut.height(); ++y) {
            for (int x = 0; x < cut.width(); ++x) {
                const std::uint32_t expected = inClip(x, y) ? reference.pixel(x + margin, y + margin) : 0;
                differing += cut.pixel(x, y) != expected;
            }
        }
        EXPECT_EQ(differing, 0) << "pixels that differ from the whole picture's";
        if (c.fewer) {
            EXPECT_LT(cutPixels, wholePixels);
        } else {
            EXPECT_NEAR(cutPixels, wholePixels, 1e-6 * wholePixels);
        }
    }
}

TEST_F(SdlRendererTest, UprightPicturesMeetingBetweenPixelsLeaveNoPixelUncovered) {
    // White pictures on black: every pixel whose whole square lies inside their joint extent, or
    // that the screen's edge cuts off, must be lit.
    struct Case {
        const char* name;
        std::vector<draw::Bounds> pictures;  // content boxes
        int firstX, lastX, firstY, lastY;    // pixels that must be lit, all included
    };
    const Case cases[] = {
        {"two side by side at a fractional edge", {{10.6, 50, 100.3, 90}, {100.3, 50, 200.7, 90}}, 11, 199, 51, 89},
        {"two stacked at a fractional edge", {{40, 20.4, 80, 70.55}, {40, 70.55, 80, 130.2}}, 40, 79, 21, 129},
        {"one from a fractional left edge off the screen's right", {{300.4, 200, 400, 220}}, 301, 319, 200, 219},
        // Large on the output and in a large picture: drawn in halves split at a fractional pixel.
        {"one halved for the rasteriser", {{0.3, 0.3, 319.7, 479.7}}, 1, 318, 1, 478},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto device = freshDevice(1);
        ASSERT_NE(device, nullptr);
        auto& root = display::Stage::getInstance().root();
        const std::string file = writeImage(2048, 2048);
        for (const draw::Bounds& box : c.pictures) {
            auto picture = display::newImageRect(&root, file, box.width(), box.height());
            picture->x = (box.xMin + box.xMax) / 2;
            picture->y = (box.yMin + box.yMax) / 2;
        }
        const support::Picture frame = draw(*device);
        ASSERT_FALSE(frame.empty());
        int unlit = 0;
        for (int y = c.firstY; y <= c.lastY; ++y)
            for (int x = c.firstX; x <= c.lastX; ++x) unlit += frame.pixel(x, y) == 0;
        EXPECT_EQ(unlit, 0);
    }
}

TEST_F(SdlRendererTest, FillsAndPicturesFainterThanAFewLevelsAreNotDrawnAndOpaqueFillsReplaceWhatIsUnder) {
    // Over a white field: the game's invisible tap areas (opacity 0.01) leave every pixel as it
    // was, faded in at 0.02 they show; an opaque fill and a half one show their colour.
    struct Case {
        const char* name;
        bool picture;
        float alpha;
        std::uint32_t inside;  // the pixel at the shape's centre
    };
    const Case cases[] = {
        {"a tap area's rect", false, 0.01f, 0xffffff},
        {"a tap area's picture", true, 0.01f, 0xffffff},
        {"a rect at 0.02", false, 0.02f, 0xfafafa},
        {"an opaque rect", false, 1.0f, 0x000000},
        {"a half rect", false, 0.5f, 0x7f7f7f},
    };
    const std::string white = writeImage(64, 64);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto device = freshDevice(1);
        ASSERT_NE(device, nullptr);
        auto& root = display::Stage::getInstance().root();
        display::newRect(&root, 0, 0, 320, 480);
        if (c.picture) {
            auto picture = display::newImageRect(&root, white, 100, 100);
            picture->x = picture->y = 100;
            picture->setFillColor(0, 0, 0);
            picture->alpha = c.alpha;
        } else {
            display::newRect(&root, 50, 50, 100, 100)->setFillColor(0, 0, 0, c.alpha);
        }
        const support::Picture frame = draw(*device);
        ASSERT_FALSE(frame.empty());
        EXPECT_EQ(frame.pixel(100, 100), c.inside);
        EXPECT_EQ(frame.pixel(200, 200), 0xffffffu);
    }
}

TEST_F(SdlRendererTest, ItsRecordedSdlCallsReplayedBareDrawTheFrameAgain) {
    // A frame with a clipped container, a picture, a text, a rotated rectangle and a turned
    // picture is recorded; the recorded calls, issued straight to SDL over a red output, must
    // draw it pixel for pixel.
    auto device = headless::HeadlessDevice::create(320, 480);
    ASSERT_NE(device, nullptr);
    auto& renderer = static_cast<draw::SdlRenderer&>(device->drawing());
    auto& root = display::Stage::getInstance().root();
    auto container = display::Group::create(&root);
    container->setMask(display::Mask{200, 150, 160, 240});
    auto picture = display::newImageRect(container.get(), writeImage(64, 64), 300, 90);
    picture->x = 160;
    picture->y = 240;
    auto label = display::newText(&root, {.text = "Replayed", .left = 20, .top = 20, .fontSize = 18});
    auto box = display::newRect(&root, 40, 380, 60, 30);
    box->setFillColor(0.2f, 0.6f, 0.9f);
    box->rotation = 25;
    auto turned = display::newImageRect(&root, writePattern(37, 23), 60, 40);
    turned->x = 240;
    turned->y = 400;
    turned->rotation = 35;

    draw::SdlRecording recording;
    renderer.record(&recording);
    const support::Picture drawn = draw(*device);
    renderer.record(nullptr);
    ASSERT_TRUE(anyLit(drawn));

    SDL_Renderer* sdl = renderer.sdlRenderer();
    SDL_SetRenderDrawColor(sdl, 255, 0, 0, 255);
    SDL_RenderClear(sdl);
    draw::replay(recording, sdl);
    const bool clipped = std::any_of(recording.calls.begin(), recording.calls.end(), [](const auto& call) {
        return call.kind == draw::SdlRecording::Call::Kind::clip && call.clip.has_value();
    });
    EXPECT_TRUE(clipped) << "the container's clip was not recorded";
    const std::string file = (dir / "replayed.png").string();
    ASSERT_TRUE(renderer.savePng(file));
    const support::Picture replayed = support::readPng(file);
    ASSERT_EQ(replayed.width(), drawn.width());
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) differing += replayed.pixel(x, y) != drawn.pixel(x, y);
    EXPECT_EQ(differing, 0) << "pixels the replay drew otherwise";
}

TEST_F(SdlRendererTest, AnUprightPictureAtASteadySizeIsCopiedOnceAtThatSizeAndDrawsAsSdlScaledIt) {
    // Drawn scaled: its first frame is scaled for that frame only, the next ones drawn from a copy
    // at its size, with the same pixels; the copy stays the only one. A picture lands on the very
    // pixels SDL's own scaled blit of it covers, with their colours to within a rounding step, and
    // a clip through its middle cuts it exactly (the scaled blit sampled the part a clip left at
    // its own rounding).
    // An opaque one is copied without blending, to the same pixels.
    struct Case {
        const char* name;
        bool text;
        bool opaque;
        double scale;  // of the output
    };
    const Case cases[] = {{"a picture", false, false, 1}, {"a picture", false, false, 1.5}, {"an opaque picture", false, true, 1.5},
                          {"a text line", true, false, 1}, {"a text line", true, false, 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at scale " + std::to_string(c.scale));
        support::resetProcessState();
        auto device = headless::HeadlessDevice::create(static_cast<int>(320 * c.scale), static_cast<int>(480 * c.scale));
        ASSERT_NE(device, nullptr);
        auto& renderer = static_cast<draw::SdlRenderer&>(device->drawing());
        auto container = display::Group::create(&display::Stage::getInstance().root());
        const std::string pattern = writePattern(37, 23, c.opaque);
        std::shared_ptr<display::DisplayObject> object;
        if (c.text) {
            object = display::newText(container.get(), {.text = "Kestrune 59", .fontSize = 17});
            object->xScale = object->yScale = 1.37;
        } else {
            object = display::newImageRect(container.get(), pattern, 61.3, 40.7);
        }
        object->x = 97.3;
        object->y = 196.4;

        const support::Picture first = draw(*device);
        EXPECT_EQ(renderer.scaledCopies(), 0u) << "a size seen once";
        const support::Picture copied = draw(*device);
        EXPECT_EQ(renderer.scaledCopies(), 1u);
        ASSERT_TRUE(anyLit(copied));
        EXPECT_EQ(differing(first, copied), 0) << "pixels the kept copy draws otherwise than the first";
        for (int i = 0; i < 3; ++i) draw(*device);
        EXPECT_EQ(renderer.scaledCopies(), 1u) << "the copy is reused";

        if (!c.text) {
            // SDL's scaled blit of the whole picture into its box, the corners taken down to whole pixels.
            SDL_Renderer* sdl = renderer.sdlRenderer();
            SDL_Surface* file = IMG_Load(pattern.c_str());
            SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, file);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            const int x0 = static_cast<int>(std::floor((97.3 - 61.3 / 2) * c.scale));
            const int y0 = static_cast<int>(std::floor((196.4 - 40.7 / 2) * c.scale));
            const SDL_Rect box{x0, y0, static_cast<int>(std::floor((97.3 + 61.3 / 2) * c.scale)) - x0,
                               static_cast<int>(std::floor((196.4 + 40.7 / 2) * c.scale)) - y0};
            SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
            SDL_RenderClear(sdl);
            SDL_RenderCopy(sdl, texture, nullptr, &box);
            const std::string saved = (dir / "scaled_by_sdl.png").string();
            ASSERT_TRUE(renderer.savePng(saved));
            SDL_DestroyTexture(texture);
            SDL_FreeSurface(file);
            EXPECT_EQ(channelsApart(support::readPng(saved), copied, 1), 0)
                << "channels more than a rounding step from SDL's scaled blit";
        }

        // A clip in whole pixels at both scales.
        container->setMask(display::Mask{.width = 30, .height = 20, .x = 97, .y = 196});
        const draw::Bounds clip{82 * c.scale, 186 * c.scale, 112 * c.scale, 206 * c.scale};
        const auto inClip = [&](int x, int y) { return clip.contains({x + 0.5, y + 0.5}); };
        const support::Picture cut = draw(*device);
        EXPECT_EQ(differing(cut, copied, inClip), 0) << "pixels the clip left that differ";
        int outside = 0;
        for (int y = 0; y < cut.height(); ++y)
            for (int x = 0; x < cut.width(); ++x) outside += !inClip(x, y) && cut.pixel(x, y) != 0;
        EXPECT_EQ(outside, 0) << "pixels drawn outside the clip";
    }
}

TEST_F(SdlRendererTest, AScaleOrFadeTweenGetsNoCopyUntilItRests) {
    // Growing by a few pixels or fading by a few levels every frame, also where a clip cuts it, it
    // is made anew frame by frame; once it rests for two frames its size and opacity have a copy.
    struct Case {
        const char* name;
        std::function<void(display::DisplayObject&, int)> step;
    };
    const Case cases[] = {
        {"a scale tween", [](display::DisplayObject& p, int step) { p.xScale = p.yScale = 1 + 0.1 * step; }},
        {"a fade", [](display::DisplayObject& p, int step) { p.alpha = 0.9 - 0.05 * step; }},
        {"a turned picture's scale tween",
         [](display::DisplayObject& p, int step) {
             p.rotation = 30;
             p.xScale = p.yScale = 1 + 0.1 * step;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto device = freshDevice(1);
        ASSERT_NE(device, nullptr);
        auto& renderer = static_cast<draw::SdlRenderer&>(device->drawing());
        auto container = display::Group::create(&display::Stage::getInstance().root());
        auto picture = display::newImageRect(container.get(), writePattern(37, 23), 61.3, 40.7);
        picture->x = 160;
        picture->y = 240;
        for (int step = 0; step < 16; ++step) {
            if (step == 8) container->setMask(display::Mask{.width = 40, .height = 30, .x = 150, .y = 230});
            c.step(*picture, step);
            EXPECT_TRUE(anyLit(draw(*device))) << "step " << step;
            EXPECT_EQ(renderer.scaledCopies(), 0u) << "step " << step;
        }
        draw(*device);
        EXPECT_EQ(renderer.scaledCopies(), 1u);
    }
}

TEST_F(SdlRendererTest, TintedAndTurnedPicturesAreDrawnFromACopyAsSdlDrawsThem) {
    // A tinted picture is copied 1:1 from a copy with its tint in its pixels, to SDL's own
    // modulated copy's pixels within a rounding step; a turned one is turned by SDL from a copy
    // at its drawn size and covers what SDL's rasteriser covers but for its rim. Either draws
    // the same pixels from its first frame (made for that frame) as from its kept copy.
    struct Case {
        const char* name;
        double rotation;
        float alpha;
        draw::Color tint;
    };
    const Case cases[] = {
        {"a faded picture", 0, 0.6f, {1, 1, 1, 1}},
        {"a tinted text colour", 0, 1, {0.9f, 0.5f, 0.2f, 1}},
        {"a turned picture", 30, 1, {1, 1, 1, 1}},
        {"a turned faded picture", 147, 0.5f, {1, 1, 1, 1}},
    };
    const std::string pattern = writePattern(37, 23);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto device = freshDevice(1);
        ASSERT_NE(device, nullptr);
        auto& renderer = static_cast<draw::SdlRenderer&>(device->drawing());
        auto picture = display::newImageRect(&display::Stage::getInstance().root(), pattern, 37, 23);
        picture->x = 160;
        picture->y = 240;
        picture->xScale = picture->yScale = 2;
        picture->rotation = c.rotation;
        picture->alpha = c.alpha;
        picture->setFillColor(c.tint.r, c.tint.g, c.tint.b);
        const support::Picture first = draw(*device);
        const support::Picture copied = draw(*device);
        EXPECT_EQ(renderer.scaledCopies(), 1u);
        ASSERT_TRUE(anyLit(copied));
        EXPECT_EQ(differing(first, copied), 0) << "pixels the kept copy draws otherwise than the first";

        // SDL's own drawing of the picture: a modulated copy of it scaled by SDL's nearest
        // sampling into its box, or its quad rasterised.
        SDL_Renderer* sdl = renderer.sdlRenderer();
        SDL_Surface* file = IMG_Load(pattern.c_str());
        SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, file);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        const auto level = [](float v) { return static_cast<Uint8>(std::lround(v * 255)); };
        SDL_SetTextureColorMod(texture, level(c.tint.r), level(c.tint.g), level(c.tint.b));
        SDL_SetTextureAlphaMod(texture, level(c.alpha));
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        if (c.rotation == 0) {
            const SDL_Rect box{160 - 37, 240 - 23, 74, 46};
            SDL_RenderCopy(sdl, texture, nullptr, &box);
        } else {
            const double turn = c.rotation * M_PI / 180;
            const auto corner = [&](double x, double y, float u, float v) {
                return SDL_Vertex{{static_cast<float>(160 + x * std::cos(turn) - y * std::sin(turn)),
                                   static_cast<float>(240 + x * std::sin(turn) + y * std::cos(turn))},
                                  {255, 255, 255, level(c.alpha)},
                                  {u, v}};
            };
            const SDL_Vertex quad[4] = {corner(-37, -23, 0, 0), corner(37, -23, 1, 0), corner(37, 23, 1, 1), corner(-37, 23, 0, 1)};
            const int indices[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(sdl, texture, quad, 4, indices, 6);
        }
        const std::string saved = (dir / "drawn_by_sdl.png").string();
        ASSERT_TRUE(renderer.savePng(saved));
        SDL_DestroyTexture(texture);
        SDL_FreeSurface(file);
        const support::Picture bySdl = support::readPng(saved);
        if (c.rotation == 0) {
            EXPECT_EQ(channelsApart(bySdl, copied, 2), 0) << "channels more than a rounding step from SDL's modulated copy";
        } else {
            // The rim of a 74 x 46 pixel box is about 240 pixels long.
            int covered = 0, coveredApart = 0;
            for (int y = 0; y < bySdl.height(); ++y) {
                for (int x = 0; x < bySdl.width(); ++x) {
                    const bool bySdlLit = (bySdl.pixel(x, y) & 0xffffff) != 0, ourLit = (copied.pixel(x, y) & 0xffffff) != 0;
                    covered += ourLit;
                    coveredApart += bySdlLit != ourLit;
                }
            }
            EXPECT_GT(covered, 74 * 46 * 3 / 4);
            EXPECT_LT(coveredApart, 2 * 240) << "pixels covered by one drawing only";
        }
    }
}

TEST_F(SdlRendererTest, CopiesGoWithWhatTheyCopyAndNoneIsMadeTooLargeOrOffTheOutput) {
    struct Case {
        const char* name;
        double x, scale;  // of a picture 61.3 x 40.7 units large
    };
    const Case cases[] = {
        {"a picture grown past twice the output's width", 160, 12},
        {"a picture wholly off the output", -200, 1.5},
    };
    const std::string pattern = writePattern(37, 23);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto device = freshDevice(1);
        ASSERT_NE(device, nullptr);
        auto picture = display::newImageRect(&display::Stage::getInstance().root(), pattern, 61.3, 40.7);
        picture->x = c.x;
        picture->y = 240;
        picture->xScale = picture->yScale = c.scale;
        for (int i = 0; i < 3; ++i) draw(*device);
        EXPECT_EQ(static_cast<draw::SdlRenderer&>(device->drawing()).scaledCopies(), 0u);
    }

    // A picture and a label at steady sizes; the picture goes and the label's text changes: the
    // copies of what is no longer drawn are released with the label's old texture, or unused.
    auto device = freshDevice(1);
    ASSERT_NE(device, nullptr);
    auto& renderer = static_cast<draw::SdlRenderer&>(device->drawing());
    auto& root = display::Stage::getInstance().root();
    auto picture = display::newImageRect(&root, pattern, 61.3, 40.7);
    picture->x = picture->y = 100;
    auto label = display::newText(&root, {.text = "Kestrune", .left = 20, .top = 300, .fontSize = 17});
    label->xScale = label->yScale = 1.37;
    draw(*device);
    draw(*device);
    EXPECT_EQ(renderer.scaledCopies(), 2u);
    picture->removeSelf();
    label->setText("Kestrune 2");
    for (std::uint64_t i = 0; i <= draw::ScaledCopies::lifetime + 1; ++i) draw(*device);
    EXPECT_EQ(renderer.scaledCopies(), 1u) << "only the label's new line keeps a copy";
}

TEST_F(SdlRendererTest, ABlendedPictureIsCopiedOnlyWhereItsPixelsShow) {
    // A picture whose margins and a hole are wholly transparent, drawn over a pattern at its own
    // size and scaled, also under a clip: the frame is SDL's blend of the whole picture, from
    // fewer submitted pixels (the margins are left out).
    const std::string file = (dir / "holed.png").string();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 60, 40, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const bool shows = x >= 10 + y / 4 && x < 50 && y >= 6 && y < 37 && !(x > 25 && x < 35 && y > 15 && y < 25);
            pixels[y * surface->pitch / 4 + x] = shows ? ((0x40u + x * 3) << 24 | 0xc08040u) : 0x00ffffffu;
        }
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    struct Case {
        const char* name;
        double scale;
        bool clipped;
    };
    const Case cases[] = {{"at its own size", 1, false}, {"scaled", 1.7, false}, {"scaled under a clip", 1.7, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto device = freshDevice(1);
        ASSERT_NE(device, nullptr);
        auto& renderer = static_cast<draw::SdlRenderer&>(device->drawing());
        auto& root = display::Stage::getInstance().root();
        auto under = display::newImageRect(&root, writePattern(37, 23, true), 320, 480);
        under->x = 160;
        under->y = 240;
        auto container = display::Group::create(&root);
        if (c.clipped) container->setMask(display::Mask{.width = 40, .height = 30, .x = 150, .y = 230});
        auto picture = display::newImageRect(container.get(), file, 60, 40);
        picture->x = 160;
        picture->y = 240;
        picture->xScale = picture->yScale = c.scale;
        draw(*device);
        const support::Picture drawn = draw(*device);
        const double submitted = renderer.pixelsSubmitted();

        // The same frame with the picture hidden, then SDL's blend of the whole picture over it.
        picture->isVisible = false;
        draw(*device);
        const double withoutPicture = renderer.pixelsSubmitted();
        SDL_Renderer* sdl = renderer.sdlRenderer();
        SDL_Surface* loaded = IMG_Load(file.c_str());
        const int w = static_cast<int>(std::floor(60 * c.scale)), h = static_cast<int>(std::floor(40 * c.scale));
        // At its own size the picture's texture is the file's; scaled, a copy at its size.
        SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_SetSurfaceBlendMode(loaded, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(loaded, nullptr, sized, nullptr);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, c.scale == 1 ? loaded : sized);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        const int x0 = static_cast<int>(std::floor(160 - 30 * c.scale)), y0 = static_cast<int>(std::floor(240 - 20 * c.scale));
        const SDL_Rect box{x0, y0, static_cast<int>(std::floor(160 + 30 * c.scale)) - x0,
                           static_cast<int>(std::floor(240 + 20 * c.scale)) - y0};
        if (c.clipped) {
            const SDL_Rect clip{130, 215, 40, 30};
            SDL_RenderSetClipRect(sdl, &clip);
        }
        SDL_RenderCopy(sdl, texture, nullptr, &box);
        SDL_RenderSetClipRect(sdl, nullptr);
        const std::string saved = (dir / "whole_blend.png").string();
        ASSERT_TRUE(renderer.savePng(saved));
        device->drawing().endFrame();
        SDL_DestroyTexture(texture);
        SDL_FreeSurface(sized);
        SDL_FreeSurface(loaded);
        EXPECT_EQ(differing(support::readPng(saved), drawn), 0) << "pixels the bands drew otherwise";
        const double blended = submitted - withoutPicture;
        EXPECT_GT(blended, 0);
        EXPECT_LE(blended, c.clipped ? 40 * 30 : 0.8 * box.w * box.h) << "the margins were copied";
    }
}

}  // namespace
