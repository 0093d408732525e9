/*
 * Creates images, sprites and texts at the resolution chosen from the stage's content scale, and
 * counts the images and sprites. chooseResolution() sets the sheet key, the file infix and the
 * scale factor, on which sheet lookups and legacy sprites depend. newImage() takes an indexed
 * image from its sheet if it can, otherwise from its own file; a path outside the index goes to
 * the plain loader. The factories raise spriteCount_ and a sheet's refCount, and removeChildren()
 * of the created object lowers them again, dropping the sheet's record at zero. setImageData()
 * must run before indexed images are requested.
 */
#include "qvlib/display/autohd.h"

#include <algorithm>
#include <cmath>

#include "platform/display/stage.h"
#include "platform/draw/images.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "qvlib/display/spritesheetdata.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace qvlib::display {

namespace {

using platform::display::Group;
using platform::display::ReferencePoint;

using AutoHDSlot = platform::Singleton<AutoHD>;

// The next multiple of 4 device pixels strictly above `size` (0 stays 0), in content units.
double widenToDevicePixels(double size, double contentScale) {
    if (size <= 0) return 0;
    // With scale 0.5, size 9 is 18 pixels and widens to 20, giving 10 units. Size 10 is exactly 20
    // pixels and still moves up to 24, giving 12.
    const double pixels = size / contentScale;
    return (std::floor(pixels / 4) + 1) * 4 * contentScale;
}

// The descriptor name of a sheet image: extensions dropped, "/" turned into ".".
std::string descriptorName(std::string path) {
    // An extension is cut out wherever it occurs, not only at the end: "ui/icons.png" ends up as
    // "ui.icons".
    for (const char* extension : {".png", ".jpg", ".jpeg"}) {
        for (auto at = path.find(extension); at != std::string::npos; at = path.find(extension))
            path.erase(at, std::string(extension).size());
    }
    std::replace(path.begin(), path.end(), '/', '.');
    return path;
}

double number(const Value& entry, const char* key, const char* fallbackKey) {
    // `key` wins over `fallbackKey`. An entry with neither number still gets a size, the
    // placeholder's.
    for (const char* k : {key, fallbackKey}) {
        if (const auto value = numberField(entry, k)) return *value;
    }
    return platform::display::placeholderSize;
}

}  // namespace

// --- texts ---

void FixedText::changeText(const std::string& newText) {
    // Has to be read before setText() changes the width.
    const double oldWidth = width();
    setText(newText);
    // The reference point stays; move it so the aligned edge stays where it was.
    const double anchor = platform::display::anchorOf(referencePoint()).x;
    // Left-aligned text with a centre reference point (anchor 0.5) that grows from 100 to 140 at
    // scale 1 moves by +20, so its left edge stays. Right-aligned text moves by -20, and centred
    // text grows both ways without moving.
    const double grown = (width() - oldWidth) * xScale;
    if (align == "left") x += anchor * grown;
    else if (align == "right") x -= (1 - anchor) * grown;
}

void FixedText::alignTo(const std::string& alignment) {
    // An unknown word changes neither `align` nor the reference point.
    if (alignment != "left" && alignment != "center" && alignment != "right") return;
    align = alignment;
    setReferencePoint(alignment == "left"    ? ReferencePoint::CenterLeft
                      : alignment == "right" ? ReferencePoint::CenterRight
                                             : ReferencePoint::Center);
}

void AlignedText::setTextAligned(const std::string& newText, std::optional<double> maxWidth) {
    changeText(newText);
    // Without a limit, or when the text fits, the scale is left as it is.
    if (!maxWidth || *maxWidth >= width()) return;
    // width() does not include the scale, so the factor replaces xScale and yScale below and is
    // not multiplied into them.
    const double factor = *maxWidth / width();
    logging::log().msg("text to long '" + newText + "' scaling down by factor", factor);
    // Scaled about the reference point: the aligned edge moves with the narrower text.
    const double anchor = platform::display::anchorOf(referencePoint()).x;
    // Uses the old xScale, so it must run before the scale is replaced. A text 200 wide at scale 1
    // with a limit of 150 gets factor 0.75 and shrinks by 50; aligned left about its centre, it
    // moves 25 to the left and its left edge stays put.
    const double shrunk = width() * (xScale - factor);
    xScale = yScale = factor;
    if (align == "left") x -= anchor * shrunk;
    else if (align == "right") x += (1 - anchor) * shrunk;
}

// --- counted images ---

CountedImage::CountedImage(std::string logicalPath, std::string sheetPath, platform::display::ImageSheetPtr sheet,
                           std::size_t frame, double width, double height)
    : Image(sheet ? sheet->file() : logicalPath,
            [&] {
                // A frame number the sheet does not have gives null, and the bounds then start at
                // 0, 0 with the image's own size.
                const platform::display::Frame* f = sheet ? sheet->frame(frame) : nullptr;
                return f ? platform::draw::Bounds{f->x, f->y, f->x + f->width, f->y + f->height}
                         : platform::draw::Bounds{0, 0, width, height};
            }(),
            width, height, sheet ? logicalPath : std::string()),
      filename_(std::move(logicalPath)),
      sheetPath_(std::move(sheetPath)) {
    if (sheet) setSheet(std::move(sheet));
    tags["isImage"] = true;
    // Read from the member because logicalPath was moved into it above.
    tags["filename"] = filename_;
}

// Takes back what newImage() counted: one sprite and, for an image cut from a sheet, one sheet
// reference. The constructor counts nothing itself, so code that creates a CountedImage elsewhere
// has to raise both counts too.
void CountedImage::removeChildren() {
    // Guards against counting down twice when the object is removed more than once.
    if (released_) return;
    released_ = true;
    tags.erase("isImage");
    // find() may return null, in which case there are no counts left to correct; a new layer is
    // not created for that.
    AutoHD* layer = AutoHDSlot::find();
    if (!layer) return;
    --layer->spriteCount_;
    if (!sheetPath_.empty()) layer->release(sheetPath_);
}

// --- counted sprites ---

CountedSprite::CountedSprite(sprite::SpriteSetPtr set) : Sprite(std::move(set)) {
    tags["isSprite"] = true;
    tags["isImage"] = true;
}

// Takes back the count from newSprite(). Sprites hold no reference in sheets_, so no sheet is
// released.
void CountedSprite::removeChildren() {
    if (released_) return;
    released_ = true;
    tags.erase("isImage");
    if (AutoHD* layer = AutoHDSlot::find()) --layer->spriteCount_;
}

// --- the layer ---

AutoHD& AutoHD::getInstance() {
    return AutoHDSlot::get([] { return new AutoHD(); });
}

void AutoHD::resetForTests() { AutoHDSlot::reset(); }

// This build carries one skin, so its index is in place from the start; start-up installs it again.
AutoHD::AutoHD() : index_(Value::object()) { chooseResolution(); }

void AutoHD::setImageData(Value index) {
    // Anything but an object becomes an empty index, so the lookups below can rely on an object.
    index_ = index.is_object() ? std::move(index) : Value::object();
    chooseResolution();
}

void AutoHD::chooseResolution() {
    // This build's content configuration has no image-suffix table, so both variants stay allowed
    // unless the index asks for one resolution.
    const double scale = platform::display::Stage::getInstance().contentScaleX();
    // Starts from the suffix in use: when no branch below applies, an earlier choice of key,
    // factor and infix stays in force.
    std::string suffix = sheetKey_.substr(std::string("sheet").size());
    if (index_.value("oneResolution", false) == true) {
        // Nothing in this method sets the two flags again, so they also rule out the variants when
        // a later index arrives.
        allow15_ = allow2_ = false;
        factor_ = 1, infix_ = ".", suffix.clear();
    } else if (scale > 0.6 && scale < 1 && allow15_) {
        // The content scale is content units per device pixel, so a smaller one calls for larger
        // images: 0.8 selects the 1.5 variant and "sheet_15", while 0.5 or exactly 0.6 selects the
        // double one and "sheet_2".
        factor_ = 1.5, infix_ = "@15.", suffix = "_15";
    } else if (scale <= 0.6 && allow2_) {
        factor_ = 2, infix_ = "@2.", suffix = "_2";
    }
    sheetKey_ = "sheet" + suffix;
}

bool AutoHD::imageExists(const std::string& path) const { return index_.contains(path); }

void AutoHD::decodeAhead(const std::vector<std::string>& paths) const {
    std::vector<std::string> files;
    for (const std::string& path : paths) {
        const auto it = index_.find(path);
        const bool sheet = imageLayer_ && it != index_.end() && it->is_object() && it->contains(sheetKey_) &&
                           (*it)[sheetKey_].is_string();
        // An image in a sheet is drawn from the sheet's file, so that is the file to decode.
        // Several images of one sheet put the same file into the list repeatedly.
        files.push_back(sheet ? (*it)[sheetKey_].get<std::string>() : path);
    }
    platform::draw::decodeAhead(files);
}

Value AutoHD::getImageData(const std::string& path) const { return index_.value(path, Value()); }

std::optional<std::pair<platform::display::ImageSheetPtr, std::size_t>> AutoHD::getSheetInfoForImage(
    const std::string& path) {
    const auto it = index_.find(path);
    // Only the sheet for the current resolution counts; an image listed under another sheet key is
    // treated as having none.
    if (it == index_.end() || !it->is_object() || !it->contains(sheetKey_) || !(*it)[sheetKey_].is_string())
        return std::nullopt;
    const std::string sheetPath = (*it)[sheetKey_].get<std::string>();
    auto& logger = logging::DebugLogger::getInstance();
    const auto aspect = logging::aspect("ASPECT_DISPLAY");
    // A sheet's descriptor is parsed on first use and kept in sheets_ for later images. A missing
    // descriptor is not remembered, so the next request looks for it again.
    if (!sheets_.count(sheetPath)) {
        const double started = platform::runtime::Runtime::getInstance().getTimer();
        logger.logmsg(3, aspect, 3, {"autohd.getSheetInfoForImage CREATING sheetdescriptor", sheetKey_});
        auto data = getSpriteSheetData(descriptorName(sheetPath));
        if (!data) return std::nullopt;
        std::vector<platform::display::Frame> frames;
        for (Value& frame : (*data)["frames"]) {
            const Value& rect = frame["textureRect"];
            // Copies the rectangle up into the frame record itself, with 0 for a missing field.
            // The record is kept as sheetData, so the copies stay with it.
            for (const char* k : {"x", "y", "width", "height"}) frame[k] = rect.value(k, 0.0);
            frames.push_back({frame["x"].get<double>(), frame["y"].get<double>(), frame["width"].get<double>(),
                              frame["height"].get<double>()});
        }
        SheetRecord& record = sheets_[sheetPath];
        // The frames were collected above because this move empties `data`.
        record.sheetData = std::move(*data);
        record.sheet = platform::display::newImageSheet(sheetPath, std::move(frames));
        logger.logmsg(3, aspect, 3,
                      {"autohd.getSheetInfoForImage CREATING time",
                       platform::runtime::Runtime::getInstance().getTimer() - started});
    }
    // The frame number sits beside the sheet name: key "sheet_2" goes with "sheet_2Index".
    const std::string indexKey = sheetKey_ + "Index";
    if (!logger.verify(it->contains(indexKey) && (*it)[indexKey].is_number_integer(), {"no index!"}))
        return std::nullopt;
    // Takes no reference on the sheet; newImage() does that once it has an image to count.
    return std::make_pair(sheets_.at(sheetPath).sheet, (*it)[indexKey].get<std::size_t>());
}

// No value means the sheet is not loaded, which differs from a loaded sheet with a count of 0.
std::optional<int> AutoHD::sheetRefCount(const std::string& sheetPath) const {
    const auto it = sheets_.find(sheetPath);
    if (it == sheets_.end()) return std::nullopt;
    return it->second.refCount;
}

void AutoHD::release(const std::string& sheetPath) {
    const auto it = sheets_.find(sheetPath);
    // An unknown sheet is ignored. With two images on a sheet the first release leaves 1 and keeps
    // the record; the second reaches 0 and drops it, so the next use parses the descriptor again.
    if (it == sheets_.end() || --it->second.refCount > 0) return;
    // `sheetPath` is still logged after this, so a caller must not pass a reference to the
    // record's own key.
    sheets_.erase(it);
    // The drawing layer frees a texture as soon as nothing holds it; there is no collector to run.
    if (platform::runtime::Runtime::getInstance().textureMemoryUsed() > textureMemoryLimit)
        logging::getLogger("DISPLAY").debug("texture memory above the limit after releasing", sheetPath);
}

platform::display::ObjectPtr AutoHD::newPlainImage(Group* parent, const std::string& file) const {
    // A plainImage_ hook, when set, takes the place of the platform's loader.
    auto image = plainImage_ ? plainImage_(parent, file, std::nullopt, std::nullopt)
                             : platform::display::newImage(parent, file);
    if (!image) return nullptr;
    const auto reference = image->referencePoint();
    // Puts the top left corner at 0, 0 and then gives the image its former reference point back.
    // This relies on setReferencePoint() leaving the object where it is on screen.
    image->setReferencePoint(platform::display::ReferencePoint::TopLeft);
    image->x = image->y = 0;
    image->setReferencePoint(reference);
    return image;
}

std::shared_ptr<platform::display::Image> AutoHD::newFrameImage(Group* parent,
                                                                const platform::display::ImageSheetPtr& sheet,
                                                                std::size_t frame) const {
    return platform::display::newImage(parent, sheet, frame);
}

platform::display::ObjectPtr AutoHD::newImage(Group* parent, const std::string& requested, std::optional<double> x,
                                              std::optional<double> y) {
    std::string path = requested;
    // With a dummy set, a blank or unindexed path is swapped for it. If the dummy is not in the
    // index either, the plain loader below gets the dummy's path.
    if (imageLayer_ && dummy_) {
        auto& logger = logging::DebugLogger::getInstance();
        const auto aspect = logging::aspect("ASPECT_RENDERING");
        if (path.empty()) {
            logger.logmsg(3, aspect, 1, {"Blank or nil filename passed to autohd.newImage"});
            path = *dummy_;
        } else if (!imageExists(path)) {
            logger.logmsg(3, aspect, 1, {path + " not found!"});
            path = *dummy_;
        }
    }
    if (!imageLayer_ || !imageExists(path)) {
        if (plainImage_) return plainImage_(parent, path, x, y);
        return platform::display::newImage(parent, path, x.value_or(0), y.value_or(0));
    }

    const Value& entry = index_[path];
    const double width = number(entry, "width", "frameWidth");
    const double height = number(entry, "height", "frameHeight");
    // Also loads the sheet's record if needed, which the sheets_.at() below depends on.
    const auto sheetInfo = getSheetInfoForImage(path);
    std::shared_ptr<CountedImage> image;
    // If the sheet lacks the frame, the image comes from its own file and takes no sheet
    // reference.
    if (sheetInfo && sheetInfo->first->frame(sheetInfo->second)) {
        const std::string sheetPath = entry[sheetKey_].get<std::string>();
        image = std::make_shared<CountedImage>(path, sheetPath, sheetInfo->first, sheetInfo->second, width, height);
        // Pairs with the release() in removeChildren(), which runs only for an image that was
        // given a sheet path.
        ++sheets_.at(sheetPath).refCount;
    } else {
        image = std::make_shared<CountedImage>(path, "", nullptr, 0, width, height);
    }
    // Callers give the top left corner, while the image is placed by its centre: x 10 with width
    // 40 becomes 30. Both coordinates are needed; with only one, the image keeps its initial
    // position.
    if (x && y) {
        image->x = *x + width / 2;
        image->y = *y + height / 2;
    }
    if (parent) parent->insert(image);
    ++spriteCount_;
    if (trackReferences_) {
        const int id = nextReference_++;
        references_[id] = {path, "(no call stack kept)"};
        // Captures only the id and looks the layer up when it runs, so it does not depend on this
        // AutoHD still existing.
        image->_quorvel_remove = [id] {
            if (AutoHD* layer = AutoHDSlot::find()) layer->references_.erase(id);
        };
    }
    return image;
}

void AutoHD::useGroupRemoveSelf(bool on) {
    // Only an attempt to switch the walk off gets past this line. It is logged and the flag stays
    // unchanged, so repeating the call logs again.
    if (on == groupRemoveSelf_ || on) return;
    logging::getLogger("AUTOHD").warn("the removal walk of groups is the engine's own and stays on");
}

void AutoHD::dumpReferences(const std::vector<std::string>& filters) const {
    const auto shown = [&filters](const std::string& line) {
        return std::none_of(filters.begin(), filters.end(),
                            [&line](const std::string& filter) { return line.find(filter) != std::string::npos; });
    };
    auto& log = logging::log();
    for (const auto& [id, reference] : references_) {
        log.msg(reference.img);
        // A filter found in the trace hides just the trace line; the image's path is printed
        // regardless.
        if (shown(reference.trace)) log.msg("  " + reference.trace);
    }
}

std::shared_ptr<AlignedText> AutoHD::newText(Group* parent, const std::string& text, double x, double y,
                                             std::optional<double> width, std::optional<double> height,
                                             const std::string& font, double size, const std::string& align) {
    platform::display::TextOptions options;
    options.font = font;
    options.fontSize = size;
    options.align = align == "left"    ? platform::draw::TextAlign::left
                    : align == "right" ? platform::draw::TextAlign::right
                                       : platform::draw::TextAlign::center;
    // The text is boxed only when both measures are given; one alone is ignored.
    if (width && height) {
        options.width = *width;
        options.height = *height;
    }
    const bool layer = std::exchange(textLayer_, false);
    auto object = std::make_shared<AlignedText>(options);
    object->setText(text);
    textLayer_ = layer;
    object->align = align;
    // Placed by its centre first. alignTo() then moves the reference point to the aligned edge, so
    // setting x and y after it would put that edge, not the centre, at these coordinates.
    object->x = x + object->width() / 2;
    object->y = y + object->height() / 2;
    object->alignTo(align);
    if (parent) parent->insert(object);
    return object;
}

std::shared_ptr<FixedText> AutoHD::newTextFixed(Group* parent, const std::string& text, double x, double y,
                                                std::optional<double> width, std::optional<double> height,
                                                const std::string& font, std::optional<double> size,
                                                const std::string& align) {
    const auto& stage = platform::display::Stage::getInstance();
    platform::display::TextOptions options;
    options.font = font;
    options.fontSize = size.value_or(12);
    options.align = align == "left"    ? platform::draw::TextAlign::left
                    : align == "right" ? platform::draw::TextAlign::right
                                       : platform::draw::TextAlign::center;
    if (textLayer_ && width && height) {
        // Box sizes are rounded up to whole groups of 4 device pixels, so the box can be slightly
        // larger than requested.
        options.width = widenToDevicePixels(*width, stage.contentScaleX());
        options.height = widenToDevicePixels(*height, stage.contentScaleY());
    } else if (width && height) {
        options.width = *width;
        options.height = *height;
    }
    auto object = std::make_shared<FixedText>(options);
    object->setText(text);
    object->align = align;
    // A single line of the text layer puts the edge its alignment keeps at x (its centre unless
    // aligned "left" or "right"); a boxed or plain text puts its left edge there.
    const double halfWidth = object->width() / 2;
    const bool singleLine = textLayer_ && !(width && height);
    // For a text 80 wide at x 100, a single line of the text layer gets its centre at 140 when
    // aligned left, 60 when aligned right and 100 otherwise. A boxed or plain text gets 140
    // whatever its alignment.
    object->x = !singleLine || align == "left" ? x + halfWidth : align == "right" ? x - halfWidth : x;
    object->y = y + object->height() / 2;
    if (parent) parent->insert(object);
    return object;
}

platform::display::ObjectPtr newImage(Group* parent, const std::string& path, std::optional<double> x,
                                      std::optional<double> y) {
    return AutoHD::getInstance().newImage(parent, path, x, y);
}

std::shared_ptr<FixedText> newTextFixed(Group* parent, const std::string& text, double x, double y,
                                        std::optional<double> width, std::optional<double> height,
                                        const std::string& font, std::optional<double> size,
                                        const std::string& align) {
    return AutoHD::getInstance().newTextFixed(parent, text, x, y, width, height, font, size, align);
}

std::shared_ptr<AlignedText> newText(Group* parent, const std::string& text, double x, double y,
                                     std::optional<double> width, std::optional<double> height, const std::string& font,
                                     double size, const std::string& align) {
    return AutoHD::getInstance().newText(parent, text, x, y, width, height, font, size, align);
}

platform::display::Mask newMask(const std::string& path) {
    const Value entry = AutoHD::getInstance().getImageData(path);
    // An indexed path needs only its entry; otherwise the image is loaded just to be measured.
    if (entry.is_object()) return {number(entry, "width", "frameWidth"), number(entry, "height", "frameHeight")};
    const auto image = AutoHD::getInstance().newPlainImage(nullptr, path);
    return {image->width(), image->height()};
}

// --- legacy sprites ---

sprite::SpriteSheetPtr AutoHD::newSpriteSheet(const std::string& path, const std::optional<std::string>& folder,
                                              std::optional<double> frameWidth, std::optional<double> frameHeight) {
    auto& logger = logging::DebugLogger::getInstance();
    std::string file = folder ? *folder + "/" + path : path;
    // With one size missing, both are taken from the index, even if the caller gave the other. The
    // entry is looked up under the name without a resolution infix.
    if (!frameWidth || !frameHeight) {
        const Value entry = getImageData(file);
        const auto width = numberField(entry, "frameWidth");
        const auto height = numberField(entry, "frameHeight");
        const bool sized = width && height;
        logger.assertThat(sized, {"autohd.newSpriteSheet: no frame size for", file});
        if (!sized) return nullptr;
        frameWidth = width;
        frameHeight = height;
    }
    // The infix takes the place of the dot, so the dot must be unambiguous; one in a folder name
    // counts too.
    const bool oneDot = std::count(file.begin(), file.end(), '.') == 1;
    logger.assertThat(oneDot, {"autohd.newSpriteSheet: the path needs exactly one '.':", file});
    if (!oneDot) return nullptr;
    file.replace(file.find('.'), 1, infix_);
    return std::make_shared<sprite::SpriteSheet>(file, *frameWidth * factor_, *frameHeight * factor_);
}

sprite::SpriteSetPtr AutoHD::newSpriteSet(const sprite::SpriteSheetPtr& sheet, std::size_t first, std::size_t count) {
    // Null passes through here and in newSprite(), so the result of a failed newSpriteSheet() can
    // go down the chain unchecked.
    return sheet ? std::make_shared<sprite::SpriteSet>(sheet, first, count) : nullptr;
}

std::shared_ptr<CountedSprite> AutoHD::newSprite(const sprite::SpriteSetPtr& set) {
    if (!set) return nullptr;
    auto result = std::make_shared<CountedSprite>(set);
    // Undoes the factor from newSpriteSheet(): a frame cut at 64 with factor 2 shows at 32 units.
    result->xScale = 1 / factor_;
    result->yScale = 1 / factor_;
    ++spriteCount_;
    return result;
}

}  // namespace qvlib::display
