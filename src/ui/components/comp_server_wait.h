// The server-wait banner: a dark strip with a turning loading icon and a text that unfolds while
// the game waits for the backend, and folds away again. Its background can grow to show a
// progress bar ("Updating:" and a percentage) or a custom text line below the text. Owned by its
// view, hidden at first.
#pragma once

#include <memory>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "ui/components/comp_progress_bar.h"

namespace ui::components {

class CompServerWait {
public:
    static constexpr const char* iconPath = "assets/gfx/hud/icons/loading.png";
    static constexpr const char* barImg = "assets/gfx/hud/progressbar/hud_progressbarviolet02.png";
    static constexpr double turnTime = 5000;
    static constexpr double unfoldHeightTime = 200;
    static constexpr double unfoldWidthTime = 300;
    static constexpr double growTime = 300;
    static constexpr double barFadeTime = 200;
    static constexpr double customTextFadeInTime = 1000;
    static constexpr double customTextFadeOutTime = 200;
    static constexpr double closedScale = 0.001;
    static constexpr double foldedHeight = 0.05;
    static constexpr double grownScale = 1.5;
    static constexpr double grownY = 15;

    struct Options {
        std::weak_ptr<platform::display::Group> parent;  // none: the stage root
    };

    static std::shared_ptr<CompServerWait> create(const Options& options = {});

    // Active from the moment the banner opens until its fold has ended.
    bool isActive() const { return active_; }
    // Opens with the text after the delay (0: at once, at full size); nothing while active.
    void scheduleTimer(double delay, const std::string& text);
    // Drops a pending opening and folds; an unfold or fold under way finishes first.
    void abort();
    void activateProgress();
    void deactivateProgress();
    void activateCustomText(const std::string& text);
    void deactivateCustomText();
    // Both do nothing before the progress bar exists.
    void setMaxProgress(double max);
    void setProgress(double value);
    void destroy() { lifetime_.cancelAll(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    pellux::widgets::WidgetPtr background() const { return bg_.lock(); }
    pellux::widgets::WidgetPtr label() const { return label_.lock(); }
    pellux::widgets::WidgetPtr customLabel() const { return customLabel_.lock(); }
    platform::display::ObjectPtr icon() const { return icon_.lock(); }
    const std::shared_ptr<CompProgressBar>& progressBar() const { return bar_; }
    const std::string& text() const { return text_; }
    // The lines on screen, joined by blanks: the text, the custom text and the progress label while
    // they are visible and not faded out; empty while the banner is hidden.
    std::string shownText() const;

private:
    void placeText(const std::string& text);
    void open(bool animated);
    void turn();
    void fold();
    void reset();
    void unfoldWidth();
    void foldWidth();
    void finishOpening();
    void createProgressBar();
    void createCustomLabel();
    // Grows the background, then runs `then`; or shrinks it back.
    void growBackground(std::function<void()> then);
    void shrinkBackground();
    void fadeIn(const platform::display::ObjectPtr& object, double time);
    void tweenBanner(platform::transition::Property property, double value, double time);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> bg_;
    std::weak_ptr<pellux::widgets::Widget> label_;
    std::weak_ptr<pellux::widgets::Widget> customLabel_;
    std::weak_ptr<platform::display::DisplayObject> icon_;
    std::shared_ptr<CompProgressBar> bar_;
    std::string text_;
    std::string customText_;
    bool active_ = false;
    bool abortPending_ = false;
    platform::runtime::Lifetime::Id turnTween_ = 0;
    platform::runtime::Lifetime::Id bannerTween_ = 0;
    platform::runtime::Lifetime::Id bgTween_ = 0;
    platform::runtime::Lifetime::Id delayTimer_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
