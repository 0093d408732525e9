// The friend picker's view on the self-sizing frame: the reward text, the progress bar below it
// and the two-column list of the friend items in an iron frame below that, each overlapping the
// one above by 10; a close X, the invite button and a clear backdrop that reports taps outside.
// The progress bar's text is the progress text with every "#count#" replaced by the current value.
// `update` merges a partial record: a new reward text or item list rebuilds the content (the items
// move into the new list), the progress takes its fields one by one, the frame then shows the
// header, button and callbacks given. Owned by its view (the frame's).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qvlib/value.h"
#include "ui/components/comp_progress_bar.h"
#include "ui/components/popups/comp_dynamic_default_popup.h"
#include "ui/components/small/view_two_row_fixedlist.h"

namespace ui::components::facebook::popups {

class ViewInviteFacebookFriendsPopup {
public:
    static constexpr const char* inviteText = "Invite Friends!";
    static constexpr const char* backgroundImage = "assets/gfx/nosheet_backgrounds/top_background.jpg";
    static constexpr double itemWidth = 135;
    static constexpr double itemHeight = 40;
    static constexpr double frameWidthOffset = 15, frameHeightOffset = 10, frameMinWidth = 100, frameMinHeight = 40;
    static constexpr double overlap = 10;

    struct Header {
        std::string txt;
        Value txtColor;
        double fontSize = 18;
    };
    struct Progress {
        std::optional<double> current;
        std::optional<double> max{};
        std::optional<std::string> progressText{};
    };
    struct Button {
        std::string txt = inviteText;
        std::function<void()> callback{};
    };
    // Absent fields keep what is shown.
    struct Update {
        std::optional<std::string> rewardTxt{};
        struct {
            std::optional<std::string> txt{};
            std::optional<Value> txtColor{};  // a value that is not a colour record counts as absent
            std::optional<double> fontSize{};
        } header{};
        std::optional<std::vector<small::ViewTwoRowFixedlist::Item>> friendItems{};
        Progress progressBar{};
        struct {
            std::optional<std::string> txt{};
            std::optional<std::function<void()>> callback{};
        } button{};
        std::optional<std::function<void()>> closeXBtnCallback{};
        std::optional<std::function<void()>> clickCatcherCallback{};
    };
    struct Create {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        std::string rewardTxt;
        Header header;
        std::vector<small::ViewTwoRowFixedlist::Item> friendItems;
        Progress progressBar;
        std::function<void()> inviteCallback;
        std::function<void()> closeXBtnCallback;
        std::function<void()> clickCatcherCallback;
    };
    static std::shared_ptr<ViewInviteFacebookFriendsPopup> create(const Create& create);

    void update(const Update& params);
    // The bar's text for a progress text and a current value.
    static std::string progressLabel(const std::string& progressText, double current);
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const;
    std::shared_ptr<components::popups::CompDynamicDefaultPopup> frame() const { return frame_.lock(); }
    std::shared_ptr<CompProgressBar> progressBar() const { return bar_.lock(); }
    std::shared_ptr<small::ViewTwoRowFixedlist> list() const { return list_.lock(); }

private:
    pellux::widgets::WidgetPtr buildContent();
    // Builds the content anew from the reward text and items held, removing the old one.
    pellux::widgets::WidgetPtr rebuildContent();
    void updateProgressFields(const Progress& progress);
    void showProgress();
    small::ButtonEntry buttonEntry() const;

    std::weak_ptr<components::popups::CompDynamicDefaultPopup> frame_;
    std::weak_ptr<CompProgressBar> bar_;
    std::weak_ptr<small::ViewTwoRowFixedlist> list_;
    std::weak_ptr<pellux::widgets::Widget> content_;
    std::string rewardTxt_;
    std::vector<small::ViewTwoRowFixedlist::Item> items_;
    Button button_;
    Progress progress_{.current = 0, .max = 1, .progressText = ""};
    bool entered_ = false;
};

}  // namespace ui::components::facebook::popups
