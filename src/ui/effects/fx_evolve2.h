// The card evolve sequence: the two fused cards and the result card play part one, the result
// card showing the old card's values; it then counts up to its new values and glows; after a tap
// the fused cards are gone, the result card plays part two and is removed. At the end the
// container dispatches "evolveAnimDone" {name}.
#pragma once

#include "ui/effects/fx_card_sequence.h"

namespace ui::effects {

class FxEvolve2 : public FxCardSequence {
public:
    static constexpr const char* doneEvent = "evolveAnimDone";

    struct Options {
        Value layout{};
        platform::display::GroupPtr parent;
    };
    struct StartOptions {
        CardPtr fusionCard1, fusionCard2;
        CardPtr resultCard;  // hidden, with a large decoration and its evolution step shown
    };
    // The click catcher is made and listens from here on.
    static std::shared_ptr<FxEvolve2> create(const Options& options);
    static std::shared_ptr<FxEvolve2> create() { return create(Options{}); }

    // Takes the three cards into the container, keeping their places on the screen.
    void start(const StartOptions& options);
    void enter() {}

    FxEvolve2() : FxCardSequence(script()) {}

private:
    static Script script();
    void showValues(const game::CardPtr& record, bool animated);
    void showNewValues() override;
    void leavePartOne() override;
    components::CompAnimPlayer::Bindings partTwoBindings() override;
    void afterPartTwo() override;

    CardPtr fused1_, fused2_, result_;
};

}  // namespace ui::effects
