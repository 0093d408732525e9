// A popup on the self-sizing frame with a header on an iron plate and two iron-framed boxes side
// by side, each showing a widget the caller hands in, and a close X. The close X calls
// `closeXBtnCallback`, a tap beside the frame `clickCatcherCallback`; the popup never closes
// itself. Owned by its view.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "ui/components/popups/comp_dynamic_default_popup.h"

namespace ui::components::popups {

class ViewTwoContainerDefaultPopup {
public:
    // Handed to the frame at every apply; absent fields keep the frame's value.
    struct Options {
        std::optional<std::string> backgroundImgSrc{};
        std::optional<std::string> headerTxt;
        std::optional<Value> headerTxtColor{};
        std::optional<double> headerFontSize{};
        std::optional<std::function<void()>> closeXBtnCallback;
        std::optional<std::function<void()>> clickCatcherCallback{};
        std::vector<small::ButtonEntry> buttons{};
        Padding paddingButtons{};
        std::optional<factory::uifactory2::ButtonFunction> buttonCreateFunction{};
        // Moved into the boxes when given.
        pellux::widgets::WidgetPtr leftContainer{}, rightContainer{};
    };
    struct Create {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent{};
        std::optional<Value> headerLabelLayout{};  // the header's own inline box when absent
        bool transparentClickCatcher = false;      // for a host that dims the screen itself
        Options options;
    };

    // nullptr when the frame cannot be made.
    static std::shared_ptr<ViewTwoContainerDefaultPopup> create(const Create& create);
    void update(const Options& options) { apply(options); }
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const;
    std::shared_ptr<CompDynamicDefaultPopup> frame() const { return frame_.lock(); }
    pellux::widgets::WidgetPtr leftBox() const { return left_.lock(); }
    pellux::widgets::WidgetPtr rightBox() const { return right_.lock(); }

private:
    void apply(const Options& options);

    std::weak_ptr<CompDynamicDefaultPopup> frame_;
    std::weak_ptr<pellux::widgets::Widget> left_, right_;
    bool entered_ = false;
};

}  // namespace ui::components::popups
