// The stage: the root of the display list on the 320 x 480 content (design) surface, its
// letterbox scaling onto the screen, hit testing and the touch focus.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/display/display_object.h"

namespace platform::display {

class Stage {
public:
    static constexpr double contentWidth = 320;
    static constexpr double contentHeight = 480;

    static Stage& getInstance();
    static void resetForTests();

    Group& root() { return *root_; }
    const GroupPtr& rootPtr() const { return root_; }

    // Fits the content surface into a screen of that many pixels, centred (letterbox).
    void setScreenSize(int pixelWidth, int pixelHeight);
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    // Content units per screen pixel.
    double contentScaleX() const { return 1 / scale_; }
    double contentScaleY() const { return 1 / scale_; }
    // The content coordinates of the screen's top-left corner (0 or negative).
    double screenOriginX() const { return originX_; }
    double screenOriginY() const { return originY_; }
    // The content area the screen shows, letterbox bands included.
    double viewableContentWidth() const { return pixelWidth_ / scale_; }
    double viewableContentHeight() const { return pixelHeight_ / scale_; }
    Affine contentToPixels() const;
    Point pixelsToContent(Point pixels) const { return contentToPixels().inverse().apply(pixels); }

    // Every object under a content point, top-most first; a group follows its hit children.
    // Invisible objects (hidden or fully transparent) are skipped unless they are hit-testable.
    std::vector<ObjectPtr> hitTest(Point content) const;

    // Sends every later event of the touch to the object; nullptr releases it.
    void setFocus(const ObjectPtr& object, int touchId = 1);
    // The object holding the touch, or nullptr (also once that object has been removed).
    ObjectPtr focus(int touchId) const;

    // Draws the display list (the back end's frame must have begun).
    void render(draw::Backend& backend) const;

private:
    Stage();

    GroupPtr root_;
    int pixelWidth_ = static_cast<int>(contentWidth);
    int pixelHeight_ = static_cast<int>(contentHeight);
    double scale_ = 1;  // pixels per content unit
    double originX_ = 0;
    double originY_ = 0;
    std::map<int, std::weak_ptr<DisplayObject>> focus_;
};

}  // namespace platform::display
