// Image files decoded ahead on the worker thread come out as the files loaded on their first use
// do: the same surface and the same pixels drawn, and for a missing or broken file the same log
// line and placeholder.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/display/image.h"
#include "platform/display/stage.h"
#include "platform/draw/decode_worker.h"
#include "platform/draw/images.h"
#include "platform/headless/headless_device.h"
#include "support/fixture.h"
#include "support/log_recorder.h"
#include "support/png.h"
#include "support/scratch_dir.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// Each picture is written under two paths, one handed to the worker and one left to load on first
// use, because a path once in the image cache would answer for the other way of loading. The two
// are then compared as surfaces and as drawn frames.
class DecodeAheadTest : public support::GameTest {
protected:
    // A picture of that format with colours and see-through parts, written twice.
    std::pair<std::string, std::string> writeTwice(const std::string& name, Uint32 format) {
        // With 37 pixels a three-byte row takes 111 bytes, which SDL pads to 112, so the RGB24
        // case also covers rows with padding.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 0, format);
        if (surface->format->palette) {
            SDL_Color colours[4] = {{255, 0, 0, 255}, {0, 200, 40, 128}, {10, 20, 250, 0}, {240, 240, 10, 255}};
            SDL_SetPaletteColors(surface->format->palette, colours, 0, 4);
        }
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) {
                // Pixel (12, 9) gets palette index (2 + 2) % 4 = 0, or red 84, green 99, blue 108
                // and alpha 90. The first ten columns are opaque; the rest run from alpha 0 in the
                // top row to 220 in the last. Blue wraps past 255, and a format without alpha
                // drops that value.
                const Uint32 value = surface->format->palette
                                         ? Uint32((x / 5 + y / 4) % 4)
                                         : SDL_MapRGBA(surface->format, Uint8(x * 7), Uint8(y * 11), Uint8(x * y),
                                                       Uint8(x < 10 ? 255 : y * 10));
                SDL_Rect pixel{x, y, 1, 1};
                // A fill stores the mapped value unblended at one, three or four bytes per pixel,
                // so one loop serves all the formats.
                SDL_FillRect(surface, &pixel, value);
            }
        const std::string ahead = (dir / (name + "_ahead.png")).string(), atOnce = (dir / (name + ".png")).string();
        EXPECT_EQ(IMG_SavePNG(surface, ahead.c_str()), 0);
        // Copying the bytes instead of encoding again leaves the way of loading as the only
        // difference. The copy throws if the target exists, so a name can be used once per test.
        fs::copy_file(ahead, atOnce);
        SDL_FreeSurface(surface);
        return {ahead, atOnce};
    }

    // Waits until the worker has decoded the file (a picture it takes) or gave it up.
    static void waitForWorker(const std::string& path) {
        auto& worker = draw::DecodeWorker::getInstance();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // A path the worker does not hold ends the wait at once. Running out of time fails nothing
        // here, so the caller's own checks have to notice it.
        while (!worker.decoded(path) && worker.holds(path) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // A failed ASSERT leaves only this helper, and the calling test goes on.
    static void expectSameSurface(const draw::ImageFile& a, const draw::ImageFile& b) {
        ASSERT_TRUE(a.found());
        ASSERT_TRUE(b.found());
        const SDL_Surface* x = a.surface;
        const SDL_Surface* y = b.surface;
        EXPECT_EQ(x->format->format, y->format->format);
        ASSERT_EQ(x->w, y->w);
        ASSERT_EQ(x->h, y->h);
        // The comparison below spans whole rows, padding included, so it needs equal pitches and
        // heights to stay within both buffers.
        ASSERT_EQ(x->pitch, y->pitch);
        EXPECT_EQ(std::memcmp(x->pixels, y->pixels, std::size_t(x->pitch) * x->h), 0);
        SDL_BlendMode modeX, modeY;
        SDL_GetSurfaceBlendMode(const_cast<SDL_Surface*>(x), &modeX);
        SDL_GetSurfaceBlendMode(const_cast<SDL_Surface*>(y), &modeY);
        EXPECT_EQ(modeX, modeY);
        // SDL leaves the key untouched when a surface has none, so both start at 0 to compare
        // equal then.
        Uint32 keyX = 0, keyY = 0;
        EXPECT_EQ(SDL_GetColorKey(const_cast<SDL_Surface*>(x), &keyX), SDL_GetColorKey(const_cast<SDL_Surface*>(y), &keyY));
        EXPECT_EQ(keyX, keyY);
    }

    // The image drawn alone, scaled and turned, read back.
    support::Picture drawn(headless::HeadlessDevice& device, const std::string& path) {
        auto image = display::newImageRect(&display::Stage::getInstance().root(), path, 90, 60);
        image->x = 100, image->y = 120, image->rotation = 17, image->alpha = 0.8f;
        const std::string file = (dir / "frame.png").string();
        device.drawing().beginFrame({0.1f, 0.2f, 0.3f, 1});
        display::Stage::getInstance().render(device.drawing());
        // The frame is saved before it is ended, while its pixels are still there to read.
        EXPECT_TRUE(device.drawing().savePng(file));
        device.drawing().endFrame();
        // Taken off the stage so that the next call draws its image alone.
        image->removeSelf();
        return support::readPng(file);
    }

    // The image cache lives as long as the program, so every test writes files of its own.
    const support::ScratchDir dir{std::string("decode_ahead_test_") +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(DecodeAheadTest, APictureDecodedAheadIsTheSurfaceAndDrawsThePixelsOfOneLoadedOnFirstUse) {
    auto device = headless::HeadlessDevice::create(240, 240);
    ASSERT_TRUE(device);
    struct Case {
        const char* name;
        Uint32 format;
        bool worker;  // whether the worker decodes it (the others are left to the usual loading)
    };
    const Case cases[] = {
        {"rgba", SDL_PIXELFORMAT_RGBA32, true},
        {"argb", SDL_PIXELFORMAT_ARGB8888, true},
        {"rgb", SDL_PIXELFORMAT_RGB24, true},
        {"palette", SDL_PIXELFORMAT_INDEX8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [ahead, atOnce] = writeTwice(c.name, c.format);
        draw::decodeAhead({ahead});
        waitForWorker(ahead);
        // Asked before the first use below, after which the worker must no longer hold the file.
        EXPECT_EQ(draw::DecodeWorker::getInstance().decoded(ahead), c.worker);
        expectSameSurface(draw::imageFile(ahead), draw::imageFile(atOnce));
        EXPECT_FALSE(draw::DecodeWorker::getInstance().holds(ahead));
        const support::Picture fromAhead = drawn(*device, ahead);
        const support::Picture fromFirstUse = drawn(*device, atOnce);
        // Without this, two frames that both failed to read back could pass as the same.
        ASSERT_FALSE(fromAhead.empty());
        bool same = fromAhead.width() == fromFirstUse.width() && fromAhead.height() == fromFirstUse.height();
        // Both loops stop at the first difference, and unequal sizes skip them, so no pixel is
        // read outside the smaller frame.
        for (int y = 0; same && y < fromAhead.height(); ++y)
            for (int x = 0; same && x < fromAhead.width(); ++x) same = fromAhead.pixel(x, y) == fromFirstUse.pixel(x, y);
        EXPECT_TRUE(same);
    }
}

TEST_F(DecodeAheadTest, AMissingBrokenOrChangedFileDecodedAheadIsLoadedAsWithout) {
    const std::string missing = (dir / "missing.png").string();
    const std::string broken = (dir / "broken.png").string();
    // The PNG signature is right but no picture follows, so the file is recognised and then fails
    // to decode. The temporary stream closes at the end of this statement, so the file is complete
    // before the worker gets it.
    std::ofstream(broken, std::ios::binary) << "\x89PNG\r\n\x1a\n not a picture";
    const auto [changed, unchangedCopy] = writeTwice("changed", SDL_PIXELFORMAT_RGBA32);
    // Its format differs from that of the file it replaces, so a stale surface would fail the
    // comparison at the end.
    const auto [other, otherCopy] = writeTwice("other", SDL_PIXELFORMAT_RGB24);
    draw::decodeAhead({missing, broken, changed});
    waitForWorker(changed);
    // The file changes after the worker decoded it: the new one is loaded.
    fs::copy_file(other, changed, fs::copy_options::overwrite_existing);
    // Moving the time on by two seconds makes it differ from the decoded file's even where the
    // file system keeps coarse times.
    fs::last_write_time(changed, fs::last_write_time(changed) + std::chrono::seconds(2));
    waitForWorker(broken);

    // Recording has to start before the images are made, as their loading writes the lines checked
    // below.
    support::LogRecorder log;
    auto& root = display::Stage::getInstance().root();
    EXPECT_TRUE(display::newImage(&root, missing)->isPlaceholder());
    EXPECT_TRUE(display::newImage(&root, broken)->isPlaceholder());
    EXPECT_TRUE(log.has("draw: image " + missing + " is missing, drawing a placeholder"));
    EXPECT_TRUE(log.has("draw: image " + broken + " could not be read: "));
    EXPECT_TRUE(log.has("draw: image " + broken + " is missing, drawing a placeholder"));
    expectSameSurface(draw::imageFile(changed), draw::imageFile(otherCopy));
}

}  // namespace
