// A slideshow for long waits: each slide fades in a large picture with two slowly spinning
// decorative images near the screen's corners, then its text; when the slide's time is over text
// and picture fade out while the next slide fades in. Two picture holders take the slides in
// turn. Once tapping is enabled a tap skips ahead, and after the last slide the callback runs.
// The fade time is one value for every slideshow of the process: the first skip shortens it.
// With `loop` the show goes on at slide 1 after the last one and never ends, so the callback
// never runs. Owned by its view.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"

namespace ui::components {

class CompLoadingDiashow {
public:
    static constexpr double startFadeTime = 1000;
    static constexpr double skipFadeTime = 250;
    static constexpr double pictureScale = 1.25;
    static constexpr double spinTime = 48000;
    static constexpr double cornerOverhang = 80;

    struct Slide {
        std::string img;
        std::string text;
        double time = 0;                  // ms the slide stays once its text is shown
        std::array<int, 2> spellPos{};    // corner 1 to 4 of each decorative image
        std::array<double, 2> scalePos{1, 1};
    };
    struct Options {
        std::weak_ptr<platform::display::Group> parent;
        std::vector<Slide> diaShow;
        bool loop = false;
        std::string spellCycle;
        std::string textStyle = "defaultBold";
        std::function<void()> cb;
    };

    // The fade time every slideshow uses now.
    static double fadeTime();

    static std::shared_ptr<CompLoadingDiashow> create(const Options& options);

    // Shows slide 1.
    void start();
    // From now on a tap skips ahead; a show that has finished calls back at once.
    void enableTapping();
    // The decorative images start turning and taps are heard.
    void enter();
    // Stops hearing taps, every fade, spin and the slide timer; the current slide is forgotten.
    void exit();
    void destroy();

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    // 1 or 2; the holder that shows the current slide.
    int currentHolder() const { return currentHolder_; }
    // 1-based; 0 before the start and after `exit`.
    std::size_t currentSlide() const { return currentSlide_; }
    bool finished() const { return finished_; }
    platform::display::GroupPtr holder(int number) const;
    pellux::widgets::WidgetPtr textLabel() const { return text_.lock(); }

private:
    struct Holder {
        std::weak_ptr<pellux::widgets::Widget> group;
        std::weak_ptr<platform::display::DisplayObject> picture;
        std::array<std::weak_ptr<pellux::widgets::Widget>, 2> decorations;
    };

    void showSlide(std::size_t index);
    void onPictureShown();
    void onTextShown();
    void endSlide(bool skipped);
    void spin(const std::weak_ptr<pellux::widgets::Widget>& decoration);
    bool onTouch(const platform::display::TouchEvent& event);
    // Fades to `alpha` in the fade time, hides at 0, then runs `then`.
    void fade(const platform::display::ObjectPtr& object, double alpha, std::function<void()> then = nullptr);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> text_;
    std::array<Holder, 2> holders_;
    Options options_;
    int currentHolder_ = 1;
    std::size_t currentSlide_ = 0;
    bool tapping_ = false;
    bool advancing_ = false;
    bool finished_ = false;
    std::optional<platform::display::HandlerId> listener_;
    platform::runtime::Lifetime::Id slideTimer_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
