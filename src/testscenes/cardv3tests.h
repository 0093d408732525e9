// The card widget bench: ten buttons over the backdrop, each showing the player's strongest card
// in a card widget with other options; a press replaces the card shown before.
#pragma once

#include <array>
#include <memory>

#include "testscenes/button_bench.h"
#include "ui/components/comp_card_v3.h"

namespace testscenes {

inline constexpr const char* cardv3testsPath = "testscenes.cardv3tests";

class CardV3Tests : public ButtonBench {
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

    CardV3Tests() : ButtonBench(buttons) {}
    // Presses the button at `index` of `buttons`.
    void press(std::size_t index) override;
    const std::shared_ptr<ui::components::CompCardV3>& card() const { return card_; }

private:
    std::shared_ptr<ui::components::CompCardV3> card_;
};

}  // namespace testscenes
