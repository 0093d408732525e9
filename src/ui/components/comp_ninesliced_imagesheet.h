// A frame of any size whose pieces are all frames of one sprite sheet, drawn in one image group
// whose alpha follows the box: four corners that keep their size, four edges stretched between
// them and an inside stretched over the whole box. The sheet is that of the top edge, else of the
// top-left corner, else of the bottom-left corner; pieces of another sheet are left out. The box's
// origin is its centre. Owned by its view.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "ui/common/imagesheet_helper.h"

namespace ui::components {

class CompNineslicedImagesheet {
public:
    static constexpr const char* noSheetMessage =
        "ERROR, ninesliced frame didn't has set a top slice or top left corner slice!";
    static constexpr const char* corners[] = {"topLeft", "topRight", "bottomLeft", "bottomRight"};
    // The edges' settings keys with their layout names, top, bottom, right and left.
    static constexpr std::pair<const char*, const char*> edges[] = {
        {"horiTop", "top"}, {"horiBottom", "bottom"}, {"vertiRight", "right"}, {"vertiLeft", "left"}};

    // Settings as the data of `options`: `layout`, `x`, `y`, `width`, `height`, `background`,
    // `corner` {topLeft, ...} and `border` {horiTop, horiBottom, vertiRight, vertiLeft}.
    static std::shared_ptr<CompNineslicedImagesheet> create(const pellux::widgets::WidgetOptions& options);

    // `width` and `height` when present, then the layout pass.
    void update(const Value& settings);
    // The image group's following of the box's alpha.
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    std::shared_ptr<common::imagesheet_helper::ImageGroup> group() const { return group_.lock(); }
    // "inside", a corner's name or an edge's layout name ("top", ...); nullptr when absent.
    platform::display::ObjectPtr piece(const std::string& name) const;
    double width() const { return width_; }
    double height() const { return height_; }

private:
    void build(const Value& settings);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<common::imagesheet_helper::ImageGroup> group_;
    std::map<std::string, std::weak_ptr<platform::display::DisplayObject>> pieces_;
    double width_ = 0;
    double height_ = 0;
};

}  // namespace ui::components
