// The card enhance sequence: the enhanced card and the sacrifice cards play part one; the card
// then counts up to its new values (with a "LEVEL UP" banner when it gained levels) and glows;
// after a tap the sacrifice cards are gone and the card plays part two, which lands it on its own
// place again. At the end the container dispatches "enhanceAnimDone" {name}. The HUD bars are
// locked from `enter()` to `exit()`, and the start option `callback` runs at `exit()`.
#pragma once

#include <functional>
#include <vector>

#include "ui/effects/fx_card_sequence.h"
#include "util/gfxutil.h"

namespace ui::effects {

class FxEnhance2 : public FxCardSequence {
public:
    static constexpr const char* doneEvent = "enhanceAnimDone";
    static constexpr const char* closedEventId = "overlay_enanceanim_card_closed";

    struct Options {
        platform::display::GroupPtr parent;
    };
    struct StartOptions {
        CardPtr enhanceCard;
        std::vector<CardPtr> sacrificeCards;  // in stack order
        game::CardPtr newEnhanceData;
        int levelDiff = 0;
        std::function<void()> callback;
    };
    static std::shared_ptr<FxEnhance2> create(const Options& options = {});

    void start(StartOptions options);
    void enter();
    void exit() override;

    FxEnhance2() : FxCardSequence(script()) {}

private:
    static Script script();
    void showNewValues() override;
    void leavePartOne() override;
    components::CompAnimPlayer::Bindings partTwoBindings() override;

    CardPtr card_;
    std::vector<CardPtr> sacrifices_;
    game::CardPtr newData_;
    bool banner_ = false;
    std::optional<util::gfxutil::ContentArea> home_;
    std::function<void()> callback_;
};

}  // namespace ui::effects
