// A label fitted onto a background image, for popup contents (counts, short values). The text
// record merges field by field; a given background rebuilds the label to the background's size.
// Owned by its view; it lives as long as its parent.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "ui/components/small/comp_header.h"

namespace ui::components::small {

class ViewTextWithBorder {
public:
    struct Text {
        std::optional<std::string> txt;
        std::optional<Value> txtColor{};
        std::optional<double> fontSize{};
    };
    struct Options {
        Text text;
        std::optional<Background> backgroundImg{};
    };
    struct Create {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        Options options;
    };

    // nullptr when the container cannot be made.
    static std::shared_ptr<ViewTextWithBorder> create(const Create& create);
    void update(const Options& options);
    void enter() {}
    void exit() {}
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    pellux::widgets::WidgetPtr background() const { return background_.lock(); }
    pellux::widgets::WidgetPtr label() const { return label_.lock(); }
    std::string text() const { return txt_; }

private:
    void apply(const Options& options);
    void remakeLabel(double width, double height);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> background_;
    std::weak_ptr<pellux::widgets::Widget> label_;
    std::string txt_;
    Value txtColor_;
    double fontSize_ = 15;
};

}  // namespace ui::components::small
