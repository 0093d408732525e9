// A frame of any size from separate images: four corners that keep their size, four edges
// stretched between them, an inside image or plain colour stretched over the box less the corners
// (or the whole box with `fullBg`), and thorns sticking out of the middle of a side. The box's
// origin is its centre; it lives as a plain container, removed with its parent.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"

namespace ui::components {

class CompNinesliceInfo {
public:
    // Sides in building order; the corners in theirs.
    static constexpr const char* sides[] = {"topCenter", "bottomCenter", "centerRight", "centerLeft"};
    static constexpr const char* corners[] = {"topLeft", "topRight", "bottomLeft", "bottomRight"};

    // Settings as the data of `options`; the box is laid out once with them.
    static std::shared_ptr<CompNinesliceInfo> create(const pellux::widgets::WidgetOptions& options);

    // `width` and `height` when present, then the layout pass; `fullBg` is read from this call.
    void update(const Value& settings);

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    double width() const { return width_; }
    double height() const { return height_; }
    // "inside", a corner's name, "border.<side>" or "thorn.<side>"; nullptr when absent.
    platform::display::ObjectPtr piece(const std::string& name) const;

private:
    void addImage(const std::string& name, const Value& path);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::map<std::string, std::weak_ptr<platform::display::DisplayObject>> pieces_;
    double width_ = 0;
    double height_ = 0;
    double backgroundOffset_ = 0;
    double thornOffset_ = 0;
};

}  // namespace ui::components
