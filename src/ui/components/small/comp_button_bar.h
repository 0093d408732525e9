// A row of popup buttons, B / n apart for n buttons over the bar width B, each made by the bar's
// button function. A button calls its entry's callback as it stands at the press. Owned by its
// view; it lives as long as its parent.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "factory/uifactory2.h"
#include "pellux-ui-lib/widgets/widget.h"

namespace ui::components::small {

struct ButtonEntry {
    std::string txt;
    std::function<void()> callback;
};

class CompButtonBar {
public:
    static constexpr double defaultWidth = 300;

    struct Options {
        std::optional<factory::uifactory2::ButtonFunction> buttonCreateFunction;
        std::optional<double> buttonBarWidth;
        std::optional<std::vector<ButtonEntry>> buttons;
    };
    struct Create {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        Options options;
    };

    // nullptr when the container cannot be made.
    static std::shared_ptr<CompButtonBar> create(const Create& create);
    // Merges, then builds the row anew.
    void update(const Options& options);
    void enter() { entered_ = true; }
    void exit() { entered_ = false; }
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    std::vector<pellux::widgets::WidgetPtr> buttons() const;

private:
    void merge(const Options& options);
    void build();

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<CompButtonBar> self_;
    factory::uifactory2::ButtonFunction createButton_ = &factory::uifactory2::createOvalButton;
    double width_ = defaultWidth;
    std::vector<ButtonEntry> entries_;
    std::vector<std::weak_ptr<pellux::widgets::Widget>> made_;
    bool entered_ = false;
};

}  // namespace ui::components::small
