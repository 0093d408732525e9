/*
 * Creates images, texts, masks and animations on request and emits "addedAsset" with the request's
 * arguments before each one is made. Images can be diverted to registered loaders by name prefix;
 * the other kinds go straight to their factory functions. Two helpers deal with text: one converts
 * font sizes for the device, the other anchors a text by its alignment.
 */
#include "pellux-ui-lib/common/assets.h"

#include "pellux-ui-lib/common/wrappedtext.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"

namespace pellux::common {

namespace {

using AssetsSlot = platform::Singleton<Assets>;

// An absent number is sent as null rather than left out, so the arguments after it keep their
// positions in the event's array.
Value optionalNumber(std::optional<double> number) { return number ? Value(*number) : Value(); }

}  // namespace

Assets& Assets::getInstance() {
    return AssetsSlot::get([] { return new Assets(); });
}

void Assets::resetForTests() { AssetsSlot::reset(); }

// Registration order decides which loader is used: with "ui/" added before "ui/icons/", the first
// also takes "ui/icons/a.png". Specific prefixes therefore have to be added first.
void Assets::addImageLoader(ImageLoader loader, const std::string& prefix) {
    loaders_.push_back({prefix, std::move(loader)});
}

platform::display::ObjectPtr Assets::getImage(const std::string& name) {
    dispatcher_.emit("addedAsset", Value::array({name}));
    // The first loader whose prefix starts the name decides the result, even if it returns null;
    // the default image creation below is reached only when no prefix matches. A name shorter than
    // the prefix does not match.
    for (const Loader& entry : loaders_)
        if (name.compare(0, entry.prefix.size(), entry.prefix) == 0) return entry.loader(name);
    return qvlib::display::newImage(nullptr, name);
}

std::shared_ptr<qvlib::display::FixedText> Assets::getText(platform::display::Group* parent, const std::string& text,
                                                           double x, double y, std::optional<double> width,
                                                           std::optional<double> height, const std::string& font,
                                                           std::optional<double> size, const std::string& align) {
    // Listeners learn only whether there is a parent, as "group" or null, and not which group it
    // is.
    dispatcher_.emit("addedAsset", Value::array({parent ? Value("group") : Value(), text, x, y, optionalNumber(width),
                                                 optionalNumber(height), font, optionalNumber(size), align}));
    return qvlib::display::newTextFixed(parent, text, x, y, width, height, font, size, align);
}

platform::display::Mask Assets::getMask(const std::string& path) {
    dispatcher_.emit("addedAsset", Value::array({path}));
    return qvlib::display::newMask(path);
}

platform::display::GroupPtr Assets::getWrappedText(const std::string& text, const std::string& font,
                                                   std::optional<double> size, const Value& color,
                                                   std::optional<double> lineHeight, const std::string& align) {
    dispatcher_.emit("addedAsset", Value::array({text, font, optionalNumber(size), color, optionalNumber(lineHeight),
                                                 align}));
    return autoWrappedTextInternal(text, font, size, color, lineHeight, align);
}

std::shared_ptr<AnimatedObject> Assets::getAnimation(const std::string& modulePath) {
    // Emitted before the lookup, so listeners also hear of a path without a descriptor, for which
    // the result is null.
    dispatcher_.emit("addedAsset", Value::array({modulePath}));
    return AnimatedObject::createAnimationFromData(modulePath);
}

std::shared_ptr<FrameAnimatedObject> Assets::getFrameAnimation(const std::string& modulePath) {
    dispatcher_.emit("addedAsset", Value::array({modulePath}));
    return FrameAnimatedObject::createAnimationFromData(modulePath);
}

// A missing size counts as 10. On models other than the two named here the size is divided by the
// vertical content scale, so 10 at a scale of 0.5 gives 20.
double Assets::getNativeFontSize(std::optional<double> size) const {
    const double fontSize = size.value_or(10);
    const std::string& model = platform::runtime::Runtime::getInstance().system().model;
    const double scaleY = platform::display::Stage::getInstance().contentScaleY();
    if (model == "iPhone") return fontSize;
    // The exact comparison works because 0.46875 is 15/32, which a double holds without rounding.
    // At that scale 12 becomes 24, where the division below would give 25.6.
    if (model == "iPad") return scaleY == 0.46875 ? fontSize * 2 : fontSize;
    return fontSize / scaleY;
}

void Assets::alignTxt(qvlib::display::FixedText& text) {
    using platform::display::ReferencePoint;
    // The position is saved and written back, so the new reference point ends up at the old
    // coordinates whatever the change does to x and y. A left-aligned text at x 100 then has the
    // middle of its left edge there; an alignment other than "left" or "right" is anchored at the
    // center.
    const double x = text.x;
    const double y = text.y;
    text.setReferencePoint(text.align == "left"    ? ReferencePoint::CenterLeft
                           : text.align == "right" ? ReferencePoint::CenterRight
                                                   : ReferencePoint::Center);
    text.x = x;
    text.y = y;
}

}  // namespace pellux::common
