/*
 * Checks that a frame's fingerprint changes for a shape that can leave a mark on the output and
 * stays the same for one that cannot. Each test draws into a 100 x 100 frame through printOf() and
 * compares the value with that of a frame lacking the shape. Position, clip, stroke and opacity
 * are varied in turn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/draw/fingerprint.h"

namespace {

using namespace platform::draw;

// A frame of 100 x 100 pixels: an optional clip, then `draw`.
std::uint64_t printOf(const std::optional<Bounds>& clip, const std::function<void(Fingerprint&)>& draw) {
    Fingerprint print(100, 100);
    print.beginFrame({0, 0, 0, 1});
    print.setClip(clip);
    draw(print);
    return print.value();
}

TEST(FingerprintTest, AShapeCountsOnlyWhereItCanDrawAPixel) {
    struct Case {
        const char* shape;
        std::optional<Bounds> clip;
        Affine toPixels;
        Bounds box;
        Stroke stroke;
        bool counts;
    };
    const Bounds square{0, 0, 10, 10};
    // Bounds are taken after the transform and with some slack. At -10.5 the square ends at -0.5,
    // just off the output, and still counts. A stroke of 8 reaches 4 beyond the box, so one ending
    // at -4 touches the edge. Scaling by 4 stretches -30 to 10, and a turn by 45 degrees about the
    // corner at -4 reaches about 3. Past the fractional clip edge of 50.2, a square starting at
    // 51.8 still counts.
    const Case cases[] = {
        {"on the output", std::nullopt, Affine::translation(40, 40), square, {}, true},
        {"left of the output", std::nullopt, Affine::translation(-30, 40), square, {}, false},
        {"below the output", std::nullopt, Affine::translation(40, 130), square, {}, false},
        {"a pixel short of the left edge", std::nullopt, Affine::translation(-10.5, 40), square, {}, true},
        {"off the output but for its stroke", std::nullopt, Affine::translation(-14, 40), square, {{1, 1, 1, 1}, 8}, true},
        {"scaled from off the output onto it", std::nullopt,
         Affine::translation(-30, 40) * Affine::scaling(4, 1), square, {}, true},
        {"turned from off the output onto it", std::nullopt,
         Affine::translation(-4, 40) * Affine::rotationDegrees(45), square, {}, true},
        {"outside the clip", Bounds{0, 0, 50, 50}, Affine::translation(70, 20), square, {}, false},
        {"inside the clip", Bounds{0, 0, 50, 50}, Affine::translation(30, 20), square, {}, true},
        {"beside a clip with a fractional edge", Bounds{0, 0, 50.2, 50}, Affine::translation(51.8, 20), square, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const auto rect = [&](Fingerprint& print) { print.rect(c.toPixels, c.box, {1, 0, 0, 1}, c.stroke); };
        const auto image = [&](Fingerprint& print) {
            // Being static, the same file object serves every case.
            static const ImageFile file{"picture.png"};
            print.image(c.toPixels, file, {0, 0, 10, 10}, c.box, {1, 1, 1, 1});
        };
        // The empty frame gets the same clip, so the shape is the only difference between the two
        // values.
        const std::uint64_t empty = printOf(c.clip, [](Fingerprint&) {});
        EXPECT_EQ(printOf(c.clip, rect) != empty, c.counts) << "a rectangle";
        // An image takes no stroke, so the case that counts only through its stroke says nothing
        // about images.
        if (c.stroke.width == 0) {
            EXPECT_EQ(printOf(c.clip, image) != empty, c.counts) << "an image";
        }
    }
}

TEST(FingerprintTest, AShapeTooFaintToBeDrawnDoesNotCount) {
    // The game's tap areas stand at 0.01: the renderer leaves them out, so a frame does too,
    // unless a stroke of theirs shows.
    struct Case {
        const char* shape;
        float alpha;
        Stroke stroke;
        bool counts;
    };
    // Fill and stroke are judged separately, and one visible part is enough. A fill at 0.01 is
    // left out and one at 0.02 is kept, so the limit lies between them.
    const Case cases[] = {
        {"a tap area", 0.01f, {}, false},
        {"a tap area with a stroke", 0.01f, {{1, 1, 1, 1}, 2}, true},
        {"a faint fill with a faint stroke", 0.01f, {{1, 1, 1, 0.01f}, 2}, false},
        {"a fill at 0.02", 0.02f, {}, true},
    };
    const Affine at = Affine::translation(40, 40);
    const std::uint64_t empty = printOf(std::nullopt, [](Fingerprint&) {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        EXPECT_EQ(printOf(std::nullopt, [&](Fingerprint& print) { print.rect(at, {0, 0, 10, 10}, {0, 0, 0, c.alpha}, c.stroke); }) != empty,
                  c.counts);
    }
    static const ImageFile file{"picture.png"};
    // For an image it is the alpha of the tint that decides, and 0.01 is too faint here as well.
    EXPECT_EQ(printOf(std::nullopt, [&](Fingerprint& print) { print.image(at, file, {0, 0, 10, 10}, {0, 0, 10, 10}, {1, 1, 1, 0.01f}); }),
              empty);
}

TEST(FingerprintTest, TheClipEndsWithTheNextClip) {
    // The rectangle covers 60 to 70, wholly outside the first clip of 0 to 20, so it can count
    // only if the empty clip has lifted that one.
    const auto drawAfterClips = [](Fingerprint& print) {
        print.setClip(Bounds{0, 0, 20, 20});
        print.setClip(std::nullopt);
        print.rect(Affine::translation(60, 60), {0, 0, 10, 10}, {1, 0, 0, 1}, {});
    };
    const auto clipsOnly = [](Fingerprint& print) {
        print.setClip(Bounds{0, 0, 20, 20});
        print.setClip(std::nullopt);
    };
    // The reference frame sets the same clips, so a difference can come only from the rectangle.
    EXPECT_NE(printOf(std::nullopt, drawAfterClips), printOf(std::nullopt, clipsOnly));
}

}  // namespace
