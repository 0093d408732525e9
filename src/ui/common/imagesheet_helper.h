// Image groups: a display group bound to one sprite sheet of the skin, whose children are all
// frames of that sheet. It refuses images of other sheets, places images by layout ids (also
// relative to another widget), reports a nominal size to layouts placed inside it, and can copy
// another object's alpha on every frame while entered.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "platform/display/display_object.h"
#include "platform/display/image.h"
#include "platform/runtime/lifetime.h"

namespace ui::common::imagesheet_helper {

class ImageGroup : public platform::display::Group, public pellux::layouts::SizeProvider {
public:
    explicit ImageGroup(platform::display::ImageSheetPtr sheet);

    // Whether the image of `path` lies on the group's sheet (debug builds log a warning if not).
    bool containsImage(const std::string& path) const;
    // Adds the image of `img`, placed by `layout` (inside `altParent` when given); nullptr when
    // the image is not on the group's sheet.
    platform::display::ObjectPtr addImg(const std::string& img, const Value& layout = Value(),
                                        const std::shared_ptr<platform::display::DisplayObject>& altParent = nullptr);

    void setWidth(double w) { width_ = w; }
    void setHeight(double h) { height_ = h; }
    std::optional<double> getWidth() const override { return width_; }
    std::optional<double> getHeight() const override { return height_; }

    void setAlphaHelper(const std::shared_ptr<platform::display::DisplayObject>& source);
    void enter();
    void exit();
    void destroy() { exit(); }

private:
    // Takes the source's opacity; whether it changed.
    bool followAlpha();

    platform::display::ImageSheetPtr sheet_;
    double width_ = 0;
    double height_ = 0;
    std::weak_ptr<platform::display::DisplayObject> alphaSource_;
    platform::runtime::Lifetime::Id alphaWatch_ = 0;
    platform::runtime::Lifetime lifetime_;
};

// A new image group bound to `sheet`; its removal runs `destroy`.
std::shared_ptr<ImageGroup> createImageGroup(platform::display::ImageSheetPtr sheet);

}  // namespace ui::common::imagesheet_helper
