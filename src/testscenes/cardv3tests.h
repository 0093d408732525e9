// The card widget bench: ten buttons over the backdrop, each showing the player's strongest card
// in a card widget with other options; a press replaces the card shown before.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "pellux-ui-lib/widgets/button.h"
#include "platform/runtime/lifetime.h"
#include "platform/scenes/scene_manager.h"
#include "ui/components/comp_card_v3.h"
#include "ui/components/comp_clickcatcher.h"

namespace testscenes {

inline constexpr const char* cardv3testsPath = "testscenes.cardv3tests";

class CardV3Tests : public platform::scenes::Scene {
public:
    // What a press does after showing the card.
    enum class Then { enter, nothing, goldGlow, goldGlowAndSparkles, stats2000 };
    struct Button {
        const char* text;
        const char* layout;
        const char* options;  // the card widget's options as JSON
        Then then;
    };
    static const std::array<Button, 10> buttons;

    void handle(const platform::scenes::SceneEvent& event) override;

    // Presses the button at `index` of `buttons`.
    void press(std::size_t index);
    const std::shared_ptr<ui::components::CompCardV3>& card() const { return card_; }
    const std::vector<pellux::widgets::ButtonPtr>& buttonWidgets() const { return buttonWidgets_; }

private:
    void build();

    platform::display::GroupPtr content_;
    pellux::widgets::WidgetPtr backdrop_;
    std::shared_ptr<ui::components::CompClickCatcher> catcher_;
    std::vector<pellux::widgets::ButtonPtr> buttonWidgets_;
    std::shared_ptr<ui::components::CompCardV3> card_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace testscenes
