// The tutorial's message: a frame of 290 × 95 at the bottom of the screen (raised clear of the menu
// bar for the position "bottom_menu") with the step's text, the mentor on its left when the step
// names a character, and, for a step that waits for a tap, "Tap to continue" in the screen's
// bottom-right corner (both texts translated by the string tables) over a catcher that takes every touch. Owned by its view.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/tutorial/tutorialdefinition.h"
#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "ui/components/comp_nineslice_info.h"

namespace ui::components::tutorialv3 {

class ViewTutorialV3Text {
public:
    static constexpr const char* tapText = "Tap to continue";
    static constexpr const char* goodCharacterImage = "assets/gfx/hud/tutorial/tutorial_character_good.png";
    static constexpr const char* badCharacterImage = "assets/gfx/hud/tutorial/tutorial_character_bad.png";

    struct Options {
        std::weak_ptr<platform::display::Group> parent;
        game::tutorial::StepText text;
        // Set: the view waits for a tap and then calls it once.
        std::function<void()> onTap;
    };

    // The layout ids the view takes for its position and its text box.
    static std::string positionLayout(const std::string& position);
    static std::string textBoxLayout(bool withCharacter);

    // nullptr when the view cannot be made.
    static std::shared_ptr<ViewTutorialV3Text> create(const Options& options);
    void destroy() { lifetime_.cancelAll(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    std::shared_ptr<CompNinesliceInfo> frame() const { return frame_.lock(); }
    pellux::widgets::WidgetPtr textBox() const { return text_.lock(); }
    pellux::widgets::WidgetPtr character() const { return character_.lock(); }
    pellux::widgets::WidgetPtr tapLabel() const { return tapLabel_.lock(); }

private:
    void build(const Options& options);
    void buildTapCatcher();
    void tapped();

    std::weak_ptr<ViewTutorialV3Text> self_;
    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<CompNinesliceInfo> frame_;
    std::weak_ptr<pellux::widgets::Widget> text_;
    std::weak_ptr<pellux::widgets::Widget> character_;
    std::weak_ptr<pellux::widgets::Widget> tapLabel_;
    std::function<void()> onTap_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components::tutorialv3
