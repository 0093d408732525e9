// A popup header: a background (an image path, or a widget moved in) with a fitted bold label
// over it. Each update keeps what it does not carry. Owned by its view; it lives as long as its
// parent.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "pellux-ui-lib/widgets/widget.h"

namespace ui::components::small {

// An image path, or a widget that becomes the background.
using Background = std::variant<std::string, pellux::widgets::WidgetPtr>;

class CompHeader {
public:
    struct Options {
        std::optional<Background> headerBackground;
        std::optional<std::string> headerTxt;
        std::optional<Value> headerTxtColor;
        std::optional<double> headerFontSize;
    };
    struct Create {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        Value headerLabelLayout = "compHeader.headlineLbl";
        Options options;
    };

    // nullptr when the container cannot be made.
    static std::shared_ptr<CompHeader> create(const Create& create);
    void update(const Options& options);
    void enter() { entered_ = true; }
    void exit() { entered_ = false; }
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    pellux::widgets::WidgetPtr label() const { return label_.lock(); }
    std::string text() const { return txt_; }

private:
    void apply(const Options& options);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> background_;
    std::weak_ptr<pellux::widgets::Widget> label_;
    std::string txt_;
    Value txtColor_;
    double fontSize_ = 24;
    bool entered_ = false;
};

}  // namespace ui::components::small
