// The self-sizing popup frame. It stacks up to three parts from top to bottom, a header, a
// content widget the calling popup builds and a row of buttons, measures the parts present and
// sizes its background, nine-slice border and touch shield to them (never wider than `maxWidth`;
// a wider part overhangs), all centred on the popup's origin. A full-screen catcher dims the
// screen behind; a close X may sit at the top right corner.
//
// `update` merges a partial record into the stored options and rebuilds at once; see `Options`
// for how each field merges. The content belongs to the caller: the frame moves it in and never
// removes it itself. Callbacks are read at the tap and called only when set. While entered the
// HUD's help button is locked; `exit()` always unlocks both HUD bars. Owned by its view; removing
// the view runs `destroy()` (= `exit()`).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "factory/uifactory2.h"
#include "pellux-ui-lib/components/comp_slicedbox.h"
#include "pellux-ui-lib/widgets/widget.h"
#include "ui/components/comp_clickcatcher.h"
#include "ui/components/small/comp_button_bar.h"
#include "ui/components/small/comp_header.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components::popups {

// A padding as an update carries it: a given side replaces, an absent side keeps.
struct Padding {
    std::optional<double> top{}, bottom{}, left{}, right{};
};
struct Sides {
    double top = 0, bottom = 0, left = 0, right = 0;
    void merge(const Padding& given);
};

struct PartSize {
    double width = 0, height = 0;
};
// The frame's size from its measured parts; an absent part measures 0 × 0.
struct FrameParts {
    PartSize header{}, content{}, bar{};
    Sides paddingHeader{}, paddingContent{}, paddingButtons{};
};
PartSize frameSize(const FrameParts& parts);

class CompDynamicDefaultPopup {
public:
    static constexpr double maxWidth = 286;
    static constexpr const char* closeXId = "popup_close";
    static constexpr const char* headerGrey = "assets/gfx/hud/popupframe/promo/popup_header_grey.jpg";
    static constexpr const char* backgroundDefault = "assets/gfx/hud/popupframe/promo/popup_bg.jpg";

    // Absent fields keep the stored value unless noted.
    struct Options {
        std::optional<bool> header{};
        std::optional<std::string> headerTxt{};  // handed to the header, which keeps its text when absent
        std::optional<Value> headerTxtColor{};
        std::optional<double> headerFontSize{};
        std::optional<small::Background> headerBackground{};
        std::optional<Value> headerLabelLayout{};  // used when the header is made
        std::optional<bool> enableHeaderBorder{};  // once true stays true
        std::optional<double> headerBorderOffset{};
        std::optional<bool> enableResizeHeader{};  // once true stays true
        pellux::widgets::WidgetPtr content{};      // used when given
        std::vector<small::ButtonEntry> buttons{};  // used when non-empty
        std::optional<factory::uifactory2::ButtonFunction> buttonCreateFunction{};
        Padding paddingHeader{}, paddingContent{}, paddingButtons{};
        std::optional<std::string> backgroundImgSrc{};
        std::optional<bool> enableFullBackground{};  // once true stays true
        std::optional<Value> border{}, corner{};     // a given record replaces the whole record
        std::optional<double> borderOffset{};
        std::optional<double> offsetY{};
        std::optional<bool> showCloseXBtn{};  // once true stays true
        std::optional<std::function<void()>> closeXBtnCallback{};
        std::optional<std::function<void()>> clickCatcherCallback{};
        // Per update, not stored: false leaves background, border, foreground catcher and close X
        // as they are.
        std::optional<bool> resize{};
    };
    struct Create {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent{};
        bool transparentClickCatcher = false;
        Options options;
    };

    // nullptr when the container cannot be made.
    static std::shared_ptr<CompDynamicDefaultPopup> create(const Create& create);
    void update(const Options& options);
    void enter();
    void exit();
    void destroy() { exit(); }
    bool isEntered() const { return entered_; }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    // The frame's size at the last build.
    PartSize size() const { return size_; }
    std::shared_ptr<small::CompHeader> header() const { return header_.lock(); }
    std::shared_ptr<small::CompButtonBar> buttonBar() const { return bar_.lock(); }
    pellux::widgets::WidgetPtr content() const { return content_.lock(); }
    pellux::widgets::WidgetPtr background() const { return background_.lock(); }
    pellux::widgets::WidgetPtr headerStrip() const { return strip_.lock(); }
    std::shared_ptr<pellux::components::SlicedBox> border() const { return border_.lock(); }
    std::shared_ptr<widgets::DefaultButton> closeXButton() const { return closeX_.lock(); }
    std::shared_ptr<CompClickCatcher> backgroundCatcher() const { return backgroundCatcher_.lock(); }
    std::shared_ptr<CompClickCatcher> foregroundCatcher() const { return foregroundCatcher_.lock(); }

private:
    struct Stored {
        bool header = true;
        Value headerTxtColor;
        double headerFontSize = 25;
        small::Background headerBackground = std::string(headerGrey);
        Value headerLabelLayout = "compHeader.headlineLbl";
        bool enableHeaderBorder = false;
        double headerBorderOffset = 2;
        bool enableResizeHeader = false;
        std::optional<factory::uifactory2::ButtonFunction> buttonCreateFunction;
        Sides paddingHeader, paddingContent, paddingButtons;
        std::string backgroundImgSrc = backgroundDefault;
        bool enableFullBackground = false;
        Value border, corner;
        std::string stripImage;
        double borderOffset = 0;
        double offsetY = -5;
        bool showCloseXBtn = false;
        std::function<void()> closeXBtnCallback;
        std::function<void()> clickCatcherCallback = [] {};
    };

    void merge(const Options& options);
    void build(const Options& options);
    void buildHeader(const Options& options);
    void buildStrip();
    void buildButtons(const Options& options);
    void resizeFrame();
    void keepSize();
    void place();
    void restoreStacking();
    FrameParts measured() const;
    pellux::widgets::WidgetPtr headerView() const;
    pellux::widgets::WidgetPtr barView() const;

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> inner_;
    std::weak_ptr<CompDynamicDefaultPopup> self_;
    std::weak_ptr<CompClickCatcher> backgroundCatcher_;
    std::weak_ptr<CompClickCatcher> foregroundCatcher_;
    std::weak_ptr<small::CompHeader> header_;
    std::weak_ptr<small::CompButtonBar> bar_;
    std::weak_ptr<pellux::widgets::Widget> content_;
    std::weak_ptr<pellux::widgets::Widget> background_;
    std::weak_ptr<pellux::widgets::Widget> strip_;
    std::weak_ptr<pellux::components::SlicedBox> border_;
    std::weak_ptr<widgets::DefaultButton> closeX_;
    Stored stored_;
    PartSize size_;
    bool entered_ = false;
};

}  // namespace ui::components::popups
