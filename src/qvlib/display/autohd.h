// The resolution-aware image and text layer. Images of the skin are drawn by logical image path
// ("assets/gfx/hud/topbar/moneybar_glow.png") through the image index as frames of shared sprite
// sheets; a sheet is loaded with its descriptor on first use and released when the last image
// drawn from it is removed. Texts keep their left edge, centre or right edge when their text
// changes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/image.h"
#include "platform/display/text.h"
#include "qvlib/display/sprite.h"
#include "qvlib/value.h"

namespace qvlib::display {

// A text whose text change keeps its left edge, centre or right edge (`align` "left", "center"
// or "right") whatever its reference point and scale.
class FixedText : public platform::display::Text {
public:
    using Text::Text;
    std::string align = "center";
    void changeText(const std::string& text);
    // Moves the reference point to the left edge, centre or right edge without moving the text;
    // any other alignment is ignored.
    void alignTo(const std::string& alignment);
};

// A text of `newText`: `setText` keeps the aligned edge like `changeText`; `setTextAligned` with a
// maximum width also scales the text down to fit it.
class AlignedText : public FixedText {
public:
    using FixedText::FixedText;
    void setTextAligned(const std::string& text, std::optional<double> maxWidth = std::nullopt);
};

// An image drawn by `newImage` for a path of the index: it counts in the sprite count (and holds
// a reference on its sheet) until it is removed.
class CountedImage : public platform::display::Image {
public:
    CountedImage(std::string logicalPath, std::string sheetPath, platform::display::ImageSheetPtr sheet,
                 std::size_t frame, double width, double height);
    const std::string& filename() const { return filename_; }
    bool removed() const { return released_; }

protected:
    void removeChildren() override;

private:
    std::string filename_;
    std::string sheetPath_;  // empty for an image drawn from its own file
    bool released_ = false;
};

// A legacy sprite made by `newSprite`: it counts in the sprite count until it is removed and
// holds no sheet reference.
class CountedSprite : public sprite::Sprite {
public:
    explicit CountedSprite(sprite::SpriteSetPtr set);
    bool removed() const { return released_; }

protected:
    void removeChildren() override;

private:
    bool released_ = false;
};

class AutoHD {
public:
    // Texture memory in use above which releasing a sheet runs a full collection.
    static constexpr std::int64_t textureMemoryLimit = 72'351'744;

    // Makes the image of a file that the index does not draw (x, y as `newImage` takes them).
    using PlainImageCreation = std::function<platform::display::ObjectPtr(
        platform::display::Group* parent, const std::string& file, std::optional<double> x, std::optional<double> y)>;

    static AutoHD& getInstance();
    static void resetForTests();

    // Installs the index, then chooses the resolution anew.
    void setImageData(Value index);
    void useImageAutoHD(bool on) { imageLayer_ = on; }
    void useTextAutoHD(bool on) { textLayer_ = on; }
    // Whether removing a group walks its children's removal hooks first. The walk is the engine's
    // own and every owner relies on it, so it stays on: switching it off is logged and refused.
    void useGroupRemoveSelf(bool on);
    bool groupRemoveSelf() const { return groupRemoveSelf_; }
    // While on, every image `newImage` draws from the index is registered with its path until it
    // is removed, for `dumpReferences`.
    void trackReferences(bool on) { trackReferences_ = on; }
    // Logs each live registered image's path and its trace lines (C++ keeps no call stack, so the
    // trace says so), leaving out the lines that contain any of `filters`.
    void dumpReferences(const std::vector<std::string>& filters = {}) const;
    // Drawn instead of blank paths and paths the index lacks.
    void setDummyImage(std::string path) { dummy_ = std::move(path); }
    // Replaces the plain image creation, which by default is the platform's with the image's
    // top-left corner at (x, y); an empty function restores that.
    void setPlainImageCreation(PlainImageCreation creation) { plainImage_ = std::move(creation); }

    // (sheet, frame number) of the path at this resolution, loading the sheet on first use;
    // nothing when the index names no sheet for it.
    std::optional<std::pair<platform::display::ImageSheetPtr, std::size_t>> getSheetInfoForImage(
        const std::string& path);
    bool imageExists(const std::string& path) const;
    // Starts decoding the files the logical paths draw from (their sheets at this resolution, or
    // their own files) off the main thread, for images about to be made.
    void decodeAhead(const std::vector<std::string>& paths) const;
    Value getImageData(const std::string& path) const;

    // The image of a logical path: a sheet frame (or its own file) at the index's size, centred
    // on the parent's origin, or with its top-left corner at (x, y) when both are given. A path
    // the index lacks is a plain image of its file.
    platform::display::ObjectPtr newImage(platform::display::Group* parent, const std::string& path,
                                          std::optional<double> x = std::nullopt,
                                          std::optional<double> y = std::nullopt);
    // The image of a file by the plain image creation, index or not, its top-left corner at the
    // parent's origin.
    platform::display::ObjectPtr newPlainImage(platform::display::Group* parent, const std::string& file) const;
    // The image of a frame of a sheet the caller made (a particle effect's), at the frame's size;
    // nothing for a frame the sheet lacks.
    std::shared_ptr<platform::display::Image> newFrameImage(platform::display::Group* parent,
                                                            const platform::display::ImageSheetPtr& sheet,
                                                            std::size_t frame) const;
    // A text with its top at y, addressed by its centre afterwards. A single line has its left
    // edge, centre or right edge at x by `align` (the centre for anything but "left" and
    // "right"); a boxed text has its box's left edge at x. With a box, width and height are
    // widened to the next multiple of 4 device pixels strictly above them.
    std::shared_ptr<FixedText> newTextFixed(platform::display::Group* parent, const std::string& text, double x,
                                            double y, std::optional<double> width, std::optional<double> height,
                                            const std::string& font, std::optional<double> size,
                                            const std::string& align);
    // A text with its top-left corner at (x, y) whatever `align`, made with its content at once
    // and without widening its box; the text layer is held off while the platform makes it.
    std::shared_ptr<AlignedText> newText(platform::display::Group* parent, const std::string& text, double x, double y,
                                         std::optional<double> width, std::optional<double> height,
                                         const std::string& font, double size, const std::string& align);
    // The legacy sheet of `folder/path` (or `path`) at this resolution: the file's "." becomes the
    // file infix and the frames, of the given size or else the index entry's, are that size times
    // the resolution factor in pixels. Nothing (and a failed assertion) without a frame size or
    // without exactly one "." in the path.
    sprite::SpriteSheetPtr newSpriteSheet(const std::string& path, const std::optional<std::string>& folder = {},
                                          std::optional<double> frameWidth = {},
                                          std::optional<double> frameHeight = {});
    // The `count` frames from frame `first` on.
    sprite::SpriteSetPtr newSpriteSet(const sprite::SpriteSheetPtr& sheet, std::size_t first, std::size_t count);
    // A sprite of the set at the inverse resolution factor, counted until it is removed.
    std::shared_ptr<CountedSprite> newSprite(const sprite::SpriteSetPtr& set);

    // Forgets every sheet with its count; images already drawn stay.
    void removeImageSheets() { sheets_.clear(); }

    double resolutionFactor() const { return factor_; }
    const std::string& sheetKey() const { return sheetKey_; }
    const std::string& fileInfix() const { return infix_; }
    // Images and sprites made here and not yet removed.
    int spriteCount() const { return spriteCount_; }
    // The count of a cached sheet, nothing when it is not cached.
    std::optional<int> sheetRefCount(const std::string& sheetPath) const;

private:
    friend class CountedImage;
    friend class CountedSprite;
    struct SheetRecord {
        platform::display::ImageSheetPtr sheet;
        Value sheetData;
        int refCount = 0;
    };

    AutoHD();
    void chooseResolution();
    void release(const std::string& sheetPath);

    Value index_;
    bool imageLayer_ = true;
    bool textLayer_ = true;
    std::optional<std::string> dummy_;
    PlainImageCreation plainImage_;
    double factor_ = 1;
    std::string infix_ = ".";
    std::string sheetKey_ = "sheet";
    bool allow15_ = true;
    bool allow2_ = true;
    std::map<std::string, SheetRecord> sheets_;
    int spriteCount_ = 0;
    bool groupRemoveSelf_ = true;
    bool trackReferences_ = false;
    struct Reference {
        std::string img;
        std::string trace;
    };
    std::map<int, Reference> references_;
    int nextReference_ = 0;
};

// The forms the toolkit calls: the same as the layer's operations.
platform::display::ObjectPtr newImage(platform::display::Group* parent, const std::string& path,
                                      std::optional<double> x = std::nullopt, std::optional<double> y = std::nullopt);
std::shared_ptr<FixedText> newTextFixed(platform::display::Group* parent, const std::string& text, double x, double y,
                                        std::optional<double> width, std::optional<double> height,
                                        const std::string& font, std::optional<double> size,
                                        const std::string& align = "center");
std::shared_ptr<AlignedText> newText(platform::display::Group* parent, const std::string& text, double x, double y,
                                     std::optional<double> width, std::optional<double> height, const std::string& font,
                                     double size, const std::string& align = "center");
// A mask of the size of the image of `path`.
platform::display::Mask newMask(const std::string& path);

}  // namespace qvlib::display
