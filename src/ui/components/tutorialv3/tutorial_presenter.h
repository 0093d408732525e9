// How the tutorial steps look: the step's text (view_tutorialv3_text) and its arrow
// (fx_tutorial_arrow between the two widgets the step names), both in the HUD's tutorial layer.
// The arrow losing its start widget ends the step.
#pragma once

#include <functional>
#include <memory>

#include "game/tutorial/tutorialmanagerv3.h"
#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"

namespace ui::components::tutorialv3 {

class TutorialPresenter final : public game::tutorial::TutorialManagerV3::Presenter {
public:
    // The widget id of the shown step's text box.
    static constexpr const char* textId = "tutorial_text";

    void show(const game::tutorial::Step& step, std::function<void()> ended) override;
    void hide() override;

    platform::display::ObjectPtr textView() const { return text_.lock(); }
    platform::display::ObjectPtr arrowView() const { return arrow_.lock(); }

private:
    void showArrow(const game::tutorial::StepArrow& arrow, const std::function<void()>& ended);

    std::weak_ptr<platform::display::DisplayObject> text_;
    std::weak_ptr<platform::display::DisplayObject> arrow_;
    // Hears the arrow's "lostParent".
    qvlib::EventListener arrowListener_;
    platform::runtime::Lifetime lifetime_;
};

// Start-up installs the presenter with the tutorial manager.
void installTutorialPresenter();

}  // namespace ui::components::tutorialv3
